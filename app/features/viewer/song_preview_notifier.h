/*
 * Holds what a song viewer shows and turns edits to it into delayed writes. The getters read from
 * the one shared state(), and new values come back in through publishState, which restoreState
 * calls directly. Display edits gather in a pending json patch tied to a song id, while
 * transposition has its own pending fields tied to a set-list entry. A last confirmed state is
 * kept beside the shown one, so the two can differ while a write is outstanding.
 */
#pragma once

#include "features/viewer/setlist_apply_run.h"
#include "features/viewer/song_preview_notifier_args.h"
#include "features/viewer/song_preview_state.h"
#include "models/api/setlist_detail_response.h"
#include "models/api/song_settings_query.h"
#include "models/api/song_settings_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace melodeck {

// Forward declarations are enough for the smart pointer members below, but std::unique_ptr needs
// the complete ClockTimer wherever it is destroyed.
class ClockTimer;
class SerialStage;
class SetlistApplyRun;

// One viewer's state: which song and set-list entry it shows, the transposition and
// the display settings, kept in step with the service. Changes show at once and are
// written 700 ms after the last one, one write at a time. The holder stays alive
// while writes are queued or running, so a closed viewer's changes still arrive.
class SongPreviewNotifier : public Notifier<SongPreviewState>
{
    Q_OBJECT
    Q_PROPERTY(qint64 currentSongId READ currentSongId NOTIFY stateChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY stateChanged)
    Q_PROPERTY(int transposeSteps READ transposeSteps NOTIFY stateChanged)
    Q_PROPERTY(bool showLyrics READ showLyrics NOTIFY stateChanged)
    Q_PROPERTY(bool showChords READ showChords NOTIFY stateChanged)
    Q_PROPERTY(int columns READ columns NOTIFY stateChanged)

public:
    // In milliseconds, counted from the latest change: edits at 0, 300 and 600 ms give one write
    // that is due at 1300 ms, not three.
    static constexpr int debounceMs = 700;

    SongPreviewNotifier(Ref &ref, SongPreviewNotifierArgs args);
    // Defined out of line because destroying m_patchDebounceTimer needs the full ClockTimer type,
    // which this header only declares.
    ~SongPreviewNotifier() override;

    // The properties share one stateChanged signal, so a change to one field makes QML bindings on
    // the others read again too.
    qint64 currentSongId() const { return state().currentSongId; }
    double fontSize() const { return state().fontSize; }
    int transposeSteps() const { return state().transposeSteps; }
    bool showLyrics() const { return state().showLyrics; }
    bool showChords() const { return state().showChords; }
    int columns() const { return state().columns; }
    const SongPreviewNotifierArgs &args() const { return m_args; }
    // Returns a copy, so a caller's snapshot does not move with later confirmations; empty as long
    // as nothing has been confirmed.
    std::optional<SongPreviewState> confirmedState() const { return m_confirmedState; }

    // Moving through the context list.
    Q_INVOKABLE void goToContextIndex(int index);
    Q_INVOKABLE void goToContextIndexWithTranspose(int index, int transposeSteps);
    void replaceContext(const QList<qint64> &setlistSongIds, const QList<qint64> &songIds);
    SongPreviewState clearSelectionMode();

    // Display settings: set, toggle and commit queue a write; preview only shows.
    Q_INVOKABLE void setFontSize(double value);
    Q_INVOKABLE void previewFontSize(double value);
    Q_INVOKABLE void setDiagramZoom(double value);
    Q_INVOKABLE void previewDiagramZoom(double value);
    Q_INVOKABLE void setGuitarDifficulty(int value);
    Q_INVOKABLE void setChordSizeLevel(int value);
    Q_INVOKABLE void setColumns(int value);
    void setTextAlign(PreviewTextAlign align);
    Q_INVOKABLE void toggleChords();
    Q_INVOKABLE void toggleUppercaseLyrics();
    Q_INVOKABLE void toggleDimLyrics();
    Q_INVOKABLE void previewChordColorHue(double hue);
    Q_INVOKABLE void commitChordColorHue();
    Q_INVOKABLE void setChordColorWhite();
    Q_INVOKABLE void previewChordOpacity(double opacity);
    Q_INVOKABLE void commitChordOpacity();
    void previewDisplaySettings(const SongPreviewState &next);
    void applyDisplaySettings(const SongPreviewState &next);
    Q_INVOKABLE void resetDisplaySettings();
    // The state is taken by value because a coroutine outlives the call: a reference could dangle
    // once it suspends.
    QCoro::Task<SetlistApplyResult>
    applyDisplaySettingsToSetlist(SongPreviewState state,
                                  std::function<void(int done, int total)> progress);

    // Transposition: preview shows; apply also stores it on the set-list entry.
    void previewTranspose(int steps, std::optional<bool> preferFlats = std::nullopt,
                          std::optional<QString> targetKey = std::nullopt);
    void applyTranspose(int steps, std::optional<bool> preferFlats = std::nullopt,
                        std::optional<QString> targetKey = std::nullopt);

    // Puts back a state taken earlier (a panel's snapshot) as it was.
    void restoreState(SongPreviewState snapshot) { publishState(std::move(snapshot)); }

    // Sends the queued changes now.
    void flushDisplaySettingsPatch();

private:
    SongSettingsQuery settingsQueryFor(qint64 songId);
    void loadDisplaySettingsForCurrentContext(qint64 songId);
    // Generation is the number this load started with. m_settingsLoadGeneration can move on while
    // the reply is awaited, and the two then differ.
    QCoro::Task<> loadDisplaySettings(SongSettingsQuery query, qint64 songId, int generation);
    SongPreviewState applyCachedOrGlobalDisplaySettings(const SongPreviewState &state);
    void queueDisplaySettingsPatch(const nlohmann::ordered_json &patch);
    // The song id travels with the patch, so the target does not depend on currentSongId, which
    // may already be another song.
    void sendDisplaySettingsPatch(nlohmann::ordered_json patch, qint64 songId);
    QCoro::Task<> writeDisplaySettingsPatch(qint64 songId, nlohmann::ordered_json patch);
    // Taking an exception_ptr lets the failure be examined after the catch block has ended, which
    // matters in coroutines because co_await is not allowed inside a handler.
    bool restoreRejectedDiagramSettings(std::exception_ptr error, qint64 songId,
                                        const nlohmann::ordered_json &patch);
    QCoro::Task<> deleteDisplaySettingsOverride(qint64 songId);
    QCoro::Task<SetlistApplyResult>
    runSetlistApply(SongPreviewState state, std::function<void(int, int)> progress, QString scope);
    void onSetlistDetail(const SetlistDetailResponse &detail);
    std::optional<SetlistSongResponse>
    findSetlistSong(const std::optional<SetlistDetailResponse> &detail,
                    std::optional<qint64> setlistSongId = std::nullopt,
                    std::optional<qint64> songId = std::nullopt) const;
    std::optional<SetlistDetailResponse> currentSetlistDetail();
    std::optional<qint64> contextSetlistSongIdAt(int index) const;
    // An empty transposeSteps is distinct from 0, which is a real transposition value.
    void moveTo(int index, std::optional<int> transposeSteps);
    QCoro::Task<> persistSetlistTranspose(int steps);
    void clearPendingTranspose();
    void publishState(SongPreviewState next);
    void publishConfirmed(SongPreviewState next);
    // Keeps the holder alive while work is queued or running.
    void beginWork();
    // Must balance beginWork: a missing call would leave the count above zero.
    void endWork();

    SongPreviewNotifierArgs m_args;
    QList<qint64> m_songIdsContext;
    QList<qint64> m_setlistSongIdsContext;
    std::optional<qint64> m_pendingTransposeSetlistSongId;
    // Optional because 0 steps is a valid pending value and cannot stand for "nothing pending".
    std::optional<int> m_pendingTransposeSteps;
    std::unique_ptr<ClockTimer> m_patchDebounceTimer;
    // Starts as an empty object because default-constructed json is null; ordered_json keeps keys
    // in insertion order.
    nlohmann::ordered_json m_pendingPatch = nlohmann::ordered_json::object();
    std::optional<qint64> m_pendingPatchSongId;
    // Keyed by the whole query, so SongSettingsQuery needs equality and a qHash overload that
    // agree with each other.
    QHash<SongSettingsQuery, SongSettingsResponse> m_settingsCache;
    int m_settingsLoadGeneration = 0;
    std::shared_ptr<SerialStage> m_patchChain;
    std::shared_ptr<SetlistApplyRun> m_setlistApplyInFlight;
    std::optional<SongPreviewState> m_confirmedState;
    // A count rather than a flag because jobs can overlap: with two running, the first to end
    // leaves 1, and the holder is still needed.
    int m_work = 0;
    std::optional<KeepAliveLink> m_keepAlive;
};

// Without extern, a const at namespace scope would be local to each source file; this way all
// includers refer to the same family object.
extern const NotifierFamily<SongPreviewNotifierArgs, SongPreviewNotifier>
    songPreviewNotifierProvider;

} // namespace melodeck
