/*
 * Exposes the notation review to QML as one state object with two notifications: inputsChanged for
 * what the host sets and changed for what is derived from it. The plain invokables start
 * coroutines and drop the task, while the Async forms can be awaited. Host values and loaded
 * values are kept in separate members, and the getters decide which of them counts. A profile
 * choice by menu goes out as profileMenuRequested and returns through chooseProfile with the same
 * generation.
 */
#pragma once

#include "components/screen_state.h"
#include "features/chords/catalog_chord_parser.h"
#include "models/api/song_chord_validation.h"
#include "models/api/song_notation.h"
#include "models/api/song_response.h"

#include <QColor>
#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The review of an imported song's notation segments: their sources, the choice of a
// segment's notation profile and the service's reinterpretation under it. The host gives
// the parameters and takes the updated song; every answer of an older song state is
// dropped (`generation`).
class SongNotationReviewState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qint64 songId READ songId WRITE setSongId NOTIFY inputsChanged)
    Q_PROPERTY(bool editorMode MEMBER m_editorMode NOTIFY inputsChanged)
    Q_PROPERTY(bool importMode MEMBER m_importMode NOTIFY inputsChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY inputsChanged)
    Q_PROPERTY(QVariant song READ songValue WRITE setSongValue NOTIFY inputsChanged)
    Q_PROPERTY(QVariant chordValidation READ chordValidationValue WRITE setChordValidationValue
                   NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList segments READ segmentsValue WRITE setSegmentsValue NOTIFY inputsChanged)
    Q_PROPERTY(bool canEdit MEMBER m_canEdit NOTIFY inputsChanged)
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges WRITE setHasUnsavedChanges NOTIFY
                   inputsChanged)
    Q_PROPERTY(QColor chordColor MEMBER m_chordColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor mutedColor MEMBER m_mutedColor NOTIFY inputsChanged)

    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool needsRefresh READ needsRefresh NOTIFY changed)
    Q_PROPERTY(bool segmentChanged READ segmentChanged NOTIFY changed)
    Q_PROPERTY(bool choiceSaved READ choiceSaved NOTIFY changed)
    Q_PROPERTY(QString shownMessage READ shownMessage NOTIFY changed)
    Q_PROPERTY(QVariant shownValidation READ shownValidationValue NOTIFY changed)
    Q_PROPERTY(QVariantList currentSegments READ currentSegmentsValue NOTIFY changed)
    Q_PROPERTY(bool reasonApplies READ reasonApplies NOTIFY changed)
    Q_PROPERTY(bool editorCardVisible READ editorCardVisible NOTIFY changed)
    Q_PROPERTY(QString editorTitleKey READ editorTitleKey NOTIFY changed)
    Q_PROPERTY(QString editorNote READ editorNote NOTIFY changed)
    Q_PROPERTY(bool refreshEnabled READ refreshEnabled NOTIFY changed)
    Q_PROPERTY(bool importSaved READ importSaved NOTIFY changed)
    Q_PROPERTY(bool showsManualEdit READ showsManualEdit NOTIFY changed)
    // One map per segment, with everything its card and decision panel show.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    explicit SongNotationReviewState(QObject *parent = nullptr);
    ~SongNotationReviewState() override;

    qint64 songId() const { return m_songId; }
    void setSongId(qint64 id);
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QVariant songValue() const;
    void setSongValue(const QVariant &song);
    // Typed form of the property setter, for callers in C++; an empty optional means no song.
    void setSong(std::optional<SongResponse> song);
    QVariant chordValidationValue() const;
    void setChordValidationValue(const QVariant &value);
    void setChordValidation(std::optional<SongChordValidation> validation);
    QVariantList segmentsValue() const;
    void setSegmentsValue(const QVariantList &segments);
    void setSegments(QList<SongNotationSegment> segments);
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    void setHasUnsavedChanges(bool unsaved);
    void setModes(bool editorMode, bool importMode, bool canEdit);

    bool busy() const { return m_busy; }
    bool needsRefresh() const { return m_needsRefresh; }
    bool segmentChanged() const { return m_segmentChanged; }
    bool choiceSaved() const { return m_choiceSaved; }
    QString shownMessage() const;
    // Follows the host's validation while there are unsaved changes, and the current song's
    // otherwise.
    std::optional<SongChordValidation> shownValidation() const;
    QVariant shownValidationValue() const;
    std::optional<SongResponse> currentSong() const;
    QList<SongNotationSegment> currentSegments() const;
    QVariantList currentSegmentsValue() const;
    bool reasonApplies() const;
    bool editorCardVisible() const;
    QString editorTitleKey() const;
    QString editorNote() const;
    // Does not depend on needsRefresh: the user may refresh at any time when idle with nothing
    // unsaved.
    bool refreshEnabled() const { return !m_busy && !m_hasUnsavedChanges; }
    bool importSaved() const;
    bool showsManualEdit() const;
    QVariantList cards() const;
    QString profileLabel(const std::optional<QString> &profileId) const;

    // The source preview opens and closes; the first one loads every source text.
    Q_INVOKABLE void showSource(int segmentIndex) { showSourceAsync(segmentIndex, true); }
    // With expand false the texts are loaded but no preview opens or closes.
    QCoro::Task<> showSourceAsync(int segmentIndex, bool expand);
    Q_INVOKABLE void pickOption(int segmentIndex, const QString &profileId);
    // Asks the screen for the profile menu of a segment (`profileMenuRequested`).
    Q_INVOKABLE void openProfileMenu(int segmentIndex);
    QCoro::Task<> openProfileMenuAsync(int segmentIndex);
    // The menu's answer; `generation` is the one the request carried.
    Q_INVOKABLE void chooseProfile(int segmentIndex, const QString &profileId, int generation);
    QCoro::Task<> chooseProfileAsync(int segmentIndex, QString profileId, int generation);
    Q_INVOKABLE void confirm(int segmentIndex) { confirmAsync(segmentIndex); }
    QCoro::Task<> confirmAsync(int segmentIndex);
    Q_INVOKABLE void refresh() { refreshAsync(); }
    QCoro::Task<> refreshAsync();
    Q_INVOKABLE void editSong() { emit editSongRequested(); }
    Q_INVOKABLE void finish() { emit done(); }

    // The host takes a new song state; awaited before the review goes on.
    std::function<QCoro::Task<>(SongResponse, bool)> onSongUpdated;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // notationSaved is true after a profile choice was stored and false after a plain refresh.
    void songUpdated(const QVariant &song, bool notationSaved);
    // Sent only by operations that lock the editor, saving and refreshing; loading sources changes
    // busy without it.
    void busyChanged(bool busy);
    void editSongRequested();
    void done();
    // The current profile id is an empty string while the segment has none.
    void profileMenuRequested(int segmentIndex, const QString &currentProfileId, int generation);

private:
    void attached() override;
    // Notes, labels and cards hold translated text, so they have to be read again.
    void languageSwitched() override { emit changed(); }
    // Resolves to false if another operation is running, the operation threw, or this object was
    // destroyed meanwhile; exceptions are not passed on.
    QCoro::Task<bool> run(std::function<QCoro::Task<>()> operation, bool lockEditor);
    QCoro::Task<> loadSources();
    // Loads the source texts a choice needs; false when the choice may not go on.
    QCoro::Task<bool> sourcesReadyToChoose(int segmentIndex);
    // Takes its strings by value, as a coroutine's reference parameters could dangle after the
    // first suspension.
    QCoro::Task<> saveProfile(qint64 segmentIndex, QString profileId, int generation);
    bool mayChoose(const SongNotationSegment &segment) const;
    std::optional<SongNotationSegment> segmentAt(qint64 segmentIndex) const;
    std::optional<CatalogChordParser> catalogParser() const;
    void updateEditorReviewPending();
    void preload();
    void resetReview();
    void hostUpdated(std::optional<SongResponse> previousSong, qint64 previousSongId,
                     bool segmentsReplaced, bool wasExpanded);

    // Stays -1 until the host gives an id.
    qint64 m_songId = -1;
    bool m_editorMode = false;
    bool m_importMode = false;
    bool m_expanded = false;
    // What the host passed; m_loadedSong takes precedence over it when set.
    std::optional<SongResponse> m_song;
    std::optional<SongChordValidation> m_validation;
    // Used only when neither loaded segments nor a song with notation is there.
    QList<SongNotationSegment> m_segments;
    bool m_canEdit = false;
    bool m_hasUnsavedChanges = false;
    QColor m_chordColor{0x8B, 0x5C, 0xF6};
    QColor m_mutedColor{0x9A, 0x9A, 0xB0};

    std::optional<SongResponse> m_loadedSong;
    // Empty optional: nothing fetched, look further. Empty list: the service has no segments for
    // this song.
    std::optional<QList<SongNotationSegment>> m_loadedSegments;
    // Raw text by segmentIndex, loaded for all segments at once; being set is what marks the
    // sources as loaded.
    std::optional<QHash<qint64, QString>> m_sourceTexts;
    // Holds segmentIndex values, not list positions, as does the key of m_selectedProfiles.
    QSet<qint64> m_expandedSources;
    QHash<qint64, QString> m_selectedProfiles;
    bool m_busy = false;
    // Rises by one with each resetReview and never falls. Work begun at 3 is recognised as
    // outdated once it reads 4.
    int m_generation = 0;
    bool m_choiceSaved = false;
    // The local state lags behind the service; blocks choices until a refresh or a reset.
    bool m_needsRefresh = false;
    // The service reported that a segment's text changed; cards then only inform, and no profile
    // can be chosen.
    bool m_segmentChanged = false;
    // Keeps the editor's review reason up while the user types, and outlives resetReview; a new
    // song id clears it.
    bool m_reviewPending = false;
    // Already translated text, cleared when the next operation starts; read it through
    // shownMessage, which may hold it back.
    std::optional<QString> m_errorMessage;
};

} // namespace melodeck
