/*
 * Declares the QML-facing state of a single result card. Properties set from outside notify
 * through inputsChanged, while what the card shows notifies through changed. Most shown values
 * come straight from m_view, but keyText() also reads the registry and canEdit() the watched
 * policy. Actions invoked from QML start private coroutines, each guarded by its own busy flag.
 */
#pragma once

#include "components/screen_state.h"
#include "features/song_import/presentation/import_result_card_rules.h"
#include "registry/subscription.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// A forward declaration is enough for the pointer here; the dynamic_cast in cardHost() needs the
// full type, which the .cpp includes.
class ImportResultCardHost;
class ProviderContainer;

// One song an import created, as its result card shows it: the derived texts and review
// state, the edit right, and the card's own actions, each running once at a time.
class ImportResultCardState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant result READ resultValue WRITE setResultValue NOTIFY inputsChanged)
    Q_PROPERTY(QVariant song READ songValue WRITE setSongValue NOTIFY inputsChanged)
    Q_PROPERTY(QString badgeType READ badgeType WRITE setBadgeType NOTIFY inputsChanged)
    Q_PROPERTY(QVariant organizationId READ organizationIdValue WRITE setOrganizationIdValue NOTIFY
                   inputsChanged)
    Q_PROPERTY(bool initiallyExpanded MEMBER m_initiallyExpanded NOTIFY inputsChanged)
    // The screen that lists the card (an ImportResultCardHost); none: the card acts alone.
    Q_PROPERTY(QObject *host READ host WRITE setHost NOTIFY inputsChanged)
    // Whether the song awaited review when its card was built, handed back to the host.
    Q_PROPERTY(bool neededReview MEMBER m_neededReview NOTIFY inputsChanged)

    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY changed)
    Q_PROPERTY(bool isOpening READ isOpening NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    Q_PROPERTY(bool isNotationBusy READ isNotationBusy NOTIFY changed)
    Q_PROPERTY(bool isMarkingReviewed READ isMarkingReviewed NOTIFY changed)
    Q_PROPERTY(qint64 songId READ songId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString author READ author NOTIFY changed)
    // The song's key in the user's notation; empty without one.
    Q_PROPERTY(QString keyText READ keyText NOTIFY changed)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)
    Q_PROPERTY(QVariant currentSong READ currentSongValue NOTIFY changed)
    Q_PROPERTY(QVariant validation READ validationValue NOTIFY changed)
    Q_PROPERTY(QVariantList segments READ segmentsValue NOTIFY changed)
    Q_PROPERTY(bool hasConfidence READ hasConfidence NOTIFY changed)
    Q_PROPERTY(QString confidenceText READ confidenceText NOTIFY changed)
    Q_PROPERTY(int confidencePercent READ confidencePercent NOTIFY changed)
    Q_PROPERTY(QColor confidenceColor READ confidenceColor NOTIFY changed)
    // Each {chord, line (empty without one)}.
    Q_PROPERTY(QVariantList unmappedChords READ unmappedChords NOTIFY changed)
    Q_PROPERTY(bool hasNotes READ hasNotes NOTIFY changed)
    Q_PROPERTY(bool chordReviewPending READ chordReviewPending NOTIFY changed)
    Q_PROPERTY(QString shownBadge READ shownBadge NOTIFY changed)
    Q_PROPERTY(bool canMarkReviewed READ canMarkReviewed NOTIFY changed)
    Q_PROPERTY(bool expandable READ expandable NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)

public:
    explicit ImportResultCardState(QObject *parent = nullptr);
    ~ImportResultCardState() override;

    // Applies initiallyExpanded, which can only be judged once QML has set all the initial
    // properties.
    void componentComplete() override;

    // An absent value reaches QML as an invalid QVariant, here and in the other getters that
    // return QVariant.
    QVariant resultValue() const;
    void setResultValue(const QVariant &value);
    QVariant songValue() const;
    void setSongValue(const QVariant &value);
    QString badgeType() const;
    void setBadgeType(const QString &type);
    QVariant organizationIdValue() const;
    void setOrganizationIdValue(const QVariant &value);
    // Null once the host object has been destroyed.
    QObject *host() const { return m_host; }
    void setHost(QObject *host);

    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    bool isOpening() const { return m_isOpening; }
    bool isEditing() const { return m_isEditing; }
    bool isNotationBusy() const { return m_isNotationBusy; }
    bool isMarkingReviewed() const { return m_isMarkingReviewed; }
    qint64 songId() const { return m_view.songId; }
    QString title() const { return m_view.title; }
    QString author() const { return m_view.author; }
    QString keyText() const;
    // Asks keyText() rather than the view, so it formats the key whenever there is no author.
    bool hasDetails() const { return !m_view.author.isEmpty() || !keyText().isEmpty(); }
    QVariant currentSongValue() const;
    QVariant validationValue() const;
    QVariantList segmentsValue() const;
    bool hasConfidence() const { return m_view.confidence.has_value(); }
    QString confidenceText() const
    {
        return m_view.confidence ? m_view.confidence->text : QString();
    }
    // 0 also stands for no confidence at all; hasConfidence() tells the two apart.
    int confidencePercent() const { return m_view.confidence ? m_view.confidence->percent : 0; }
    QColor confidenceColor() const;
    QVariantList unmappedChords() const;
    bool hasNotes() const { return m_view.hasNotes; }
    bool chordReviewPending() const { return m_view.chordReviewPending; }
    QString shownBadge() const;
    bool canMarkReviewed() const { return m_view.canMarkReviewed; }
    bool expandable() const { return m_view.expandable; }
    bool canEdit() const;

    // A header tap: toggles only an expandable card.
    Q_INVOKABLE void toggle();
    // Ignored while an opening or a notation action is running; goes to the host if there is one.
    Q_INVOKABLE void openSong();
    // The card opens the editor itself even with a host, which is told only after a save.
    Q_INVOKABLE void editSong();
    // Does nothing without a host or while an earlier marking is running.
    Q_INVOKABLE void markReviewed();
    // The notation review's callbacks.
    Q_INVOKABLE void notationSongUpdated(const QVariant &song, bool decision);
    Q_INVOKABLE void setNotationBusy(bool busy);
    // Counts as an explicit choice, just as setExpanded(false) does.
    Q_INVOKABLE void collapse() { setExpanded(false); }

Q_SIGNALS:
    void inputsChanged();
    // One signal serves all shown properties, so each emission makes QML read every bound one
    // again.
    void changed();

private:
    // Starts the listeners, which need the registry.
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    QCoro::Task<> runOpen();
    QCoro::Task<> runEdit();
    QCoro::Task<> runMarkReviewed();
    // Throws if the load fails, so the caller has to handle it.
    QCoro::Task<> reloadSavedSong(qint64 songId);
    QCoro::Task<> tellEdited(qint64 songId);
    void recompute();
    void watchPolicy();
    ImportResultCardHost *cardHost() const;
    void showFailure(std::exception_ptr failure);

    std::optional<SongImportResultItem> m_result;
    std::optional<SongResponse> m_song;
    // The latest song from a reload or a notation update. It goes into the view beside m_song, and
    // another result or song input clears it.
    std::optional<SongResponse> m_savedSong;
    SongImportBadgeType m_badgeType = SongImportBadgeType::none;
    std::optional<qint64> m_organizationId;
    bool m_initiallyExpanded = false;
    // Set by any setExpanded() call and keeps componentComplete() from overwriting m_expanded.
    bool m_expandedSet = false;
    // Not owned; the pointer clears itself when the host is destroyed.
    QPointer<QObject> m_host;
    // Handed to the host as it was set; the card doesn't update it after a review.
    bool m_neededReview = false;

    bool m_expanded = false;
    // Raised before a coroutine first suspends and lowered when it ends, on failure too.
    bool m_isOpening = false;
    bool m_isEditing = false;
    bool m_isNotationBusy = false;
    bool m_isMarkingReviewed = false;
    // Once a notation decision has left valid chords, this stays set for the life of the card.
    bool m_reviewedByNotationDecision = false;
    // Empty while the right is unknown: not yet answered, loading or failed.
    std::optional<bool> m_policyCanEdit;
    // The organization m_policy belongs to, compared by watchPolicy() to avoid listening again.
    std::optional<qint64> m_policyOrganization;
    // Derived data, written only by recompute(); a change made elsewhere would be lost at the next
    // rebuild.
    ImportResultCardView m_view;
    Subscription m_policy;
};

} // namespace melodeck
