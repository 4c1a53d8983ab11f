/*
 * Holds the state of a viewer's recorder, take, recordings panel and bottom players, and exposes
 * it to QML as read-only properties over getters. QML acts through the invokable methods, and
 * several of these only start a task of the same name with Async at its end. Tasks and handlers
 * change the members and then call rebuild, or send positionChanged alone when only a time has
 * moved. Because a task can outlive the object, m_alive is shared with it and tested after its
 * waits, while mounted also asks whether the host is still there.
 */
#pragma once

#include "async/clock_timer.h"
#include "features/library/library_view_host.h"
#include "features/song_recordings/reference/song_reference_media.h"
#include "features/song_recordings/session/recording_player_controller.h"
#include "features/viewer/ports/song_preview_media_controls.h"
#include "models/api/recording_response.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace melodeck {

// Declared only, to keep their headers out of this one. AudioPlayer sits in a unique_ptr, so the
// destructor has to be defined in a source file that sees the full type.
class AudioPlayer;
class RecordingSessionController;
struct MicrophonePermissionStatus;
struct RecordingDraft;
struct RecordingInputDevice;

// A recording goes idle, starting, recording, stopping, preview, with preparing in between when
// the start is slow. Starting through stopping count as active, and the viewer then asks before it
// discards them.
enum class CompactRecordingState {
    idle,
    starting,
    // A start took longer than 1 s, or an imported file is being copied.
    preparing,
    // The one state from which stopCompactRecording acts.
    recording,
    stopping,
    preview,
    playing,
    // The row keeps the take's controls but disables them, and closing is refused.
    saving,
};
// These names reach QML through compactState, so renaming one breaks the bindings that compare it.
QString compactRecordingStateName(CompactRecordingState state);

// What the recordings panel's save dialog answers.
struct CompactRecordingSaveResult
{
    QString label;
    // Trim points are fractions of the take, not times; the defaults 0 and 1 keep it whole.
    double trimStartFraction = 0;
    double trimEndFraction = 1;
};

// The recordings of one viewer: the compact recorder with its take player, save and import,
// the recordings panel, the saved-recording player and the reference link's player. The
// viewer makes it with the screen and drops it with the screen; its views bind to it as
// `media`. Every operation runs on the UI thread and, after each wait, stops quietly once the
// viewer is gone (`mounted`). Dialogs open through `dialogs` (a LibraryViewHost).
// Its members are defined by concern: viewer_recordings (life, the port, what the views
// read), _recorder, _take_player, _take_save, _take_import, _panel and _saved_player.
class ViewerRecordings : public QObject, public SongPreviewMediaControls
{
    Q_OBJECT
    Q_PROPERTY(QObject *dialogs READ dialogsObject CONSTANT)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(bool phone READ phone NOTIFY changed)

    // The recorder.
    Q_PROPERTY(QString compactState READ compactStateName NOTIFY changed)
    Q_PROPERTY(bool hasPlayableTake READ hasPlayableCompactTake NOTIFY changed)
    Q_PROPERTY(double compactDurationMs READ compactDurationMs NOTIFY changed)
    Q_PROPERTY(double compactPositionMs READ compactPositionMs NOTIFY positionChanged)
    Q_PROPERTY(bool holdsScrubPosition READ holdsScrubPosition NOTIFY changed)
    Q_PROPERTY(QVariantList compactWaveform READ compactWaveformValue NOTIFY changed)
    Q_PROPERTY(bool compactSeekEnabled READ compactSeekEnabled NOTIFY changed)
    // Which control stands where in the row and whether it acts (see rowModel).
    Q_PROPERTY(QVariantMap row READ rowModel NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY positionChanged)
    Q_PROPERTY(QString takeLengthText READ takeLengthText NOTIFY changed)

    // The recordings panel.
    Q_PROPERTY(QString recordingsStatus READ recordingsStatus NOTIFY changed)
    Q_PROPERTY(QVariantList recordings READ recordingsValue NOTIFY changed)
    Q_PROPERTY(int skeletonRows READ skeletonRows NOTIFY changed)
    Q_PROPERTY(bool canEditSong READ canEditSong NOTIFY changed)
    Q_PROPERTY(qint64 panelSongId READ panelSongId NOTIFY changed)
    Q_PROPERTY(QString referenceLink READ referenceLink NOTIFY changed)
    Q_PROPERTY(bool showsReferenceSection READ showsReferenceSection NOTIFY changed)
    Q_PROPERTY(QVariantMap referenceTile READ referenceTile NOTIFY changed)

    // The bottom area's players.
    Q_PROPERTY(QVariantMap savedStrip READ savedStrip NOTIFY changed)
    Q_PROPERTY(double savedPositionMs READ savedPositionMs NOTIFY positionChanged)
    Q_PROPERTY(QString savedCurrentText READ savedCurrentText NOTIFY positionChanged)
    Q_PROPERTY(QVariantMap activeReference READ activeReferenceValue NOTIFY changed)

public:
    // Measured from just before the session is started, so a start of 800 ms goes from starting to
    // recording without showing preparing.
    static constexpr Milliseconds kPreparingAfter{1000};
    static constexpr Milliseconds kPlayDelay{64};
    static constexpr Milliseconds kScrubTolerance{500};
    static constexpr Milliseconds kDurationWait{900};
    static constexpr Milliseconds kMinimumPreparing{450};
    static constexpr Milliseconds kImportPause{80};
    static constexpr Milliseconds kAfterSheet{280};
    static constexpr Milliseconds kLoadingRingAfter{3000};

    // Both arguments are kept by pointer, so neither is owned here.
    ViewerRecordings(ProviderContainer &container, SongPreviewMediaHost &host);
    ~ViewerRecordings() override;

    // The port.
    bool hasActiveMediaPlayer() const override;
    // Reports no embedded height, so the viewer has no space to reserve for the reference.
    qreal embeddedReferenceHeight() const override { return 0; }
    bool hasRecordingsTool() const override { return true; }
    bool hasActiveCompactRecording() const override;
    // Tests the path alone: a recording still running has no take yet and is reported by
    // hasActiveCompactRecording.
    bool hasUnsavedTake() const override { return m_takePath.has_value(); }
    // The answer is true when the panel may close; until the user has replied, nothing is reset.
    QCoro::Task<bool> cancelCompactRecordingPanel() override;
    // Starts the reset and returns at once, without a question; use resetCompactRecordingAsync to
    // wait for the end.
    void resetCompactRecording() override;
    void bottomPlayerClosing() override;
    void recordingsToolRequested(qint64 songId) override;
    // Closes the reference player, which belongs to the old song; the recorder and its take are
    // left alone here.
    void songChanged() override { closeSongReferencePlayer(); }
    qreal uploadLift() const override;
    // QML gets this very object, so its properties and invokable methods are what the views bind
    // to.
    QObject *qmlObject() override { return this; }
    QUrl recorderRow() const override;
    QUrl recordingsToolContent() const override;
    QUrl bottomSlot() const override;

    LibraryViewHost &dialogs() { return *m_dialogs; }
    QObject *dialogsObject() const { return m_dialogs; }
    QColor accent() const;
    bool phone() const;
    // Reads members, so it may be called only while this object exists. After a wait, test the
    // copied m_alive first and this second.
    bool mounted() const { return !m_disposed && m_host && m_host->isMediaHostMounted(); }
    // The container must still exist, as the pointer is followed without a test.
    ProviderContainer &container() { return *m_container; }

    // The recorder (22.110).
    CompactRecordingState compactState() const { return m_state; }
    QString compactStateName() const { return compactRecordingStateName(m_state); }
    const std::optional<QString> &compactTakePath() const { return m_takePath; }
    Microseconds compactDuration() const { return m_duration; }
    Microseconds compactPosition() const { return m_position; }
    // Empty unless a scrub position is held; timeText then prefers it to the player's position.
    std::optional<Microseconds> compactScrubPosition() const { return m_scrubPosition; }
    const QList<double> &compactWaveform() const { return m_waveform; }
    bool compactTakeIsImported() const { return m_takeIsImported; }
    bool compactPlaybackCompleted() const { return m_playbackCompleted; }
    bool compactAutoStopPending() const { return m_autoStopPending; }
    bool hasPlayableCompactTake() const;
    // Whole microseconds divided into fractional milliseconds: 1234567 µs gives 1234.567.
    double compactDurationMs() const { return double(m_duration.count()) / 1000.0; }
    double compactPositionMs() const;
    bool holdsScrubPosition() const { return m_scrubPosition.has_value(); }
    QVariantList compactWaveformValue() const;
    bool compactSeekEnabled() const;
    // {main: "play"|"record", mainEnabled, mainActive, mainKey, companion: ""|"reset"|"source",
    //  companionEnabled, right: ""|"save"|"upload", rightEnabled, closeEnabled, labels,
    //  time: ""|"recording"|"position", sourceOk, saveForeground, showsTrack}
    QVariantMap rowModel() const;
    // The time label's text; empty when the row shows none.
    QString timeText() const;
    // Empty without a playable take, and also while its length is still 0.
    QString takeLengthText() const;
    // The source control's look: false while the status is not loaded or the chosen input
    // is not listed.
    bool sourceAvailable() const;

    // Starts a recording or stops the running one, depending on the state; in the states between
    // it does nothing.
    Q_INVOKABLE void toggleCompactRecording();
    Q_INVOKABLE void confirmResetCompactRecording();
    // Leaves the question to the viewer's toggle, so the row and the viewer close the panel in the
    // same way.
    Q_INVOKABLE void cancelCompactRecordingPanelFromRow();
    Q_INVOKABLE void showCompactMicrophoneInputDialog();
    QCoro::Task<> openCompactRecordingPanel();
    QCoro::Task<> openCompactRecordingFromWidePanel();
    // Asks nothing; confirmResetCompactRecordingAsync puts the question in front of it.
    QCoro::Task<> resetCompactRecordingAsync();
    QCoro::Task<> confirmResetCompactRecordingAsync();
    QCoro::Task<> startCompactRecording();
    // `reachedMaxLimit` is set by the session handler when the take is full. It has the stop clear
    // m_autoStopPending and tell the user why the recording ended.
    QCoro::Task<> stopCompactRecording(bool reachedMaxLimit = false);
    QCoro::Task<> microphoneInputDialog();
    // Static because the result depends on the status alone; it always gives an input, the system
    // default if nothing is chosen.
    static RecordingInputDevice
    recordingInputDeviceFromStatus(const MicrophonePermissionStatus &status);
    // `failure` must not be null. The fallback key is used when the exception has no message key
    // of its own.
    void showRecordingErrorToast(std::exception_ptr failure, const QString &fallbackKey);

    // The take player (22.120).
    Q_INVOKABLE void toggleCompactPlayback();
    Q_INVOKABLE void beginCompactWaveformScrub(double fraction);
    Q_INVOKABLE void updateCompactPlaybackScrub(double fraction);
    Q_INVOKABLE void endCompactWaveformScrub(double fraction);
    QCoro::Task<> toggleCompactPlaybackAsync();
    QCoro::Task<> playCompactTake();
    QCoro::Task<> seekCompactPlaybackFraction(double fraction);
    QCoro::Task<> beginCompactWaveformScrubAsync(double fraction);
    QCoro::Task<> endCompactWaveformScrubAsync(double fraction);
    // Tasks here take their arguments by value, because a reference could be left dangling once
    // the task waits and its caller has moved on.
    QCoro::Task<std::optional<Milliseconds>> primeCompactPlayer(QString path);
    QCoro::Task<> stopCompactPlaybackSilently();
    // A reset passes the path it has copied, because m_takePath may be empty by then; the start
    // and dispose pass none.
    void deleteCompactTakeFile(std::optional<QString> path = std::nullopt);
    QCoro::Task<QList<double>> extractCompactWaveformFromFile(QString path, Microseconds duration);
    // Used before a finished take is loaded, and handed to the saved player to run before its own
    // playback.
    QCoro::Task<> ensurePlaybackAudioSession();
    AudioPlayer &compactPlayer() { return *m_compactPlayer; }

    // Save (22.111).
    Q_INVOKABLE void showCompactRecordingSaveDialog();
    QCoro::Task<> showCompactRecordingSaveDialogAsync();
    QString defaultCompactRecordingLabel() const;
    QCoro::Task<> saveCompactRecording(CompactRecordingSaveResult result);
    QCoro::Task<QString> prepareCompactUploadPath(QString take, double start, double end);

    // Import (22.112).
    Q_INVOKABLE void pickCompactAudioFile();
    QCoro::Task<> pickCompactAudioFileAsync();
    bool isCurrentCompactPreparingImport(const QString &path) const;

    // The recordings panel (22.130) and the reference link (22.131).
    std::optional<SongResponse> panelSong() const;
    qint64 panelSongId() const;
    QString recordingsStatus() const;
    QList<RecordingResponse> loadedRecordings() const;
    QVariantList recordingsValue() const;
    int skeletonRows() const;
    bool canEditSong() const;
    QString referenceLink() const;
    bool showsReferenceSection() const;
    QVariantMap referenceTile() const;
    const QSet<qint64> &deletingRecordingIds() const { return m_deletingRecordingIds; }
    // The panel's actions; `fromDialog` when the panel stands in a dialog (closed by QML).
    Q_INVOKABLE void openReference(const QString &link, bool fromDialog);
    Q_INVOKABLE void playRecording(qint64 recordingId, bool fromDialog);
    Q_INVOKABLE void record(bool fromDialog);
    Q_INVOKABLE void confirmDeleteRecording(qint64 recordingId);
    // The reference editor's save: a promise-like task the QML awaits through its handler.
    QCoro::Task<> saveReferenceLink(std::optional<QString> link);
    // Makes the panel's link editor store through saveReferenceLink.
    Q_INVOKABLE void attachReferenceEditor(QObject *editorState);
    QCoro::Task<> deleteRecording(qint64 recordingId);
    QCoro::Task<> confirmDeleteRecordingAsync(qint64 recordingId);
    QCoro::Task<> showSongReferencePlayerAfterSheetDismiss(QString link);
    QCoro::Task<> openSongReferenceMedia(SongReferenceMedia media);
    QCoro::Task<> showSongReferencePlayer(SongReferenceMedia media);
    Q_INVOKABLE void closeSongReferencePlayer();
    const std::optional<SongReferenceMedia> &activeReferenceMedia() const
    {
        return m_activeReferenceMedia;
    }
    QVariantMap activeReferenceValue() const;

    // The saved-recording player (22.132).
    RecordingPlayerController &savedRecordingPlayer() { return *m_savedPlayer; }
    std::optional<RecordingResponse> activeSavedRecording() const;
    std::optional<qint64> loadingSavedRecordingId() const;
    bool showsSavedRecordingLoadingRing() const { return m_showsLoadingRing; }
    QVariantMap savedStrip() const;
    double savedPositionMs() const;
    // Builds the whole strip and takes one entry from it; a missing entry gives an empty string.
    // It is bound to positionChanged, so the text can move without the strip being read again by
    // the views.
    QString savedCurrentText() const
    {
        return savedStrip().value(QStringLiteral("currentText")).toString();
    }
    QCoro::Task<> showSavedRecordingPlayerAfterSheetDismiss(RecordingResponse recording);
    QCoro::Task<> showSavedRecordingPlayer(RecordingResponse recording);
    QCoro::Task<> startSavedRecordingPlayback(RecordingResponse recording);
    QCoro::Task<std::optional<QString>> ensureSavedRecordingCached(RecordingResponse recording);
    void deleteCachedSavedRecordingFile(qint64 recordingId);
    void deleteCachedSavedRecordingFiles();
    const QHash<qint64, QString> &savedRecordingCachePaths() const { return m_cachePaths; }
    Q_INVOKABLE void toggleSavedRecordingPlayback();
    Q_INVOKABLE void beginSavedRecordingScrub(double fraction);
    Q_INVOKABLE void updateSavedRecordingScrub(double fraction);
    Q_INVOKABLE void endSavedRecordingScrub(double fraction);
    Q_INVOKABLE void closeSavedRecordingPlayer();
    QCoro::Task<> closeSavedRecordingPlayerAsync();

    // Ends everything at once (the viewer is closing): players, timers and files.
    void dispose();

Q_SIGNALS:
    // Tells the views to read everything again except the values bound to positionChanged.
    void changed();
    // Positions move without a rebuild of the rest.
    void positionChanged();

private:
    struct Alive;
    // Sends both signals, because values bound to positionChanged, such as timeText, depend on the
    // state as well.
    void rebuild()
    {
        Q_EMIT changed();
        Q_EMIT positionChanged();
    }
    // Does nothing once the container has gone, so it may be called late.
    void showError(const QString &message);
    void showSuccess(const QString &message);
    // Forgets the take without deleting its file or telling the views; the caller does both.
    void clearTake();
    void handleRecordingSessionChanged();
    // Copies path, length and waveform from the draft, but does not move m_state.
    void applyRecordingDraftToCompactState(const RecordingDraft &draft);
    void handleCompactPlayerState();
    void handleCompactDuration(std::optional<Milliseconds> duration);
    void handleCompactPosition(Milliseconds position);
    void handleSavedRecordingPlayerChanged();
    QCoro::Task<std::optional<Milliseconds>> setCompactPlayerSource(QString path);
    QCoro::Task<> ensureCompactPlayerPrimed(QString path);
    QCoro::Task<> reloadCompactPlayerFromStart(QString path);
    QCoro::Task<Milliseconds> resolveCompactPlayerDuration(std::optional<Milliseconds> given);
    QCoro::Task<> seekCompactPlayerSafely(Milliseconds position);
    QCoro::Task<> refreshCompactWaveformForDuration(Milliseconds duration);
    QCoro::Task<> replaceCompactWaveformWithExtracted(QString path, Milliseconds duration);
    QCoro::Task<std::optional<Milliseconds>> runPriming(QString path);
    QCoro::Task<> waitForMinimumCompactPreparingDisplay(qint64 startMicros);
    QCoro::Task<> finishCompactAudioFileImport(QString copyPath, qint64 startMicros,
                                               QString source);
    QCoro::Task<> saveTask(CompactRecordingSaveResult result);
    QCoro::Task<std::optional<QString>> downloadSavedRecording(RecordingResponse recording);
    QString temporaryPath(const QString &name) const;
    void watchPanelSong(qint64 songId);
    QCoro::Task<> recordFrom(bool fromDialog);
    QCoro::Task<> playRecordingFrom(qint64 recordingId, bool fromDialog);
    QCoro::Task<> openReferenceFrom(QString link, bool fromDialog);

    // Turns null by itself when the container is destroyed, hence the tests before its use.
    QPointer<ProviderContainer> m_container;
    // Not owned, and not cleared by itself: dispose sets it to null, and later getters rely on
    // that test.
    SongPreviewMediaHost *m_host;
    // Owned through the QObject parent, not through this pointer.
    QPointer<LibraryViewHost> m_dialogs;
    // Shared with each task that waits, so the bool stays readable after this object is gone.
    // dispose sets it to false, and it never goes back to true.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Lets dispose run once, though the destructor calls it again.
    bool m_disposed = false;
    // Holding these keeps the provider callbacks coming; clearing them ends the callbacks.
    std::vector<Subscription> m_subscriptions;

    // Recorder and take.
    RecordingSessionController *m_session = nullptr;
    std::unique_ptr<AudioPlayer> m_compactPlayer;
    // Decides what the row offers and which taps count, so change it together with the take's
    // fields and call rebuild afterwards.
    CompactRecordingState m_state = CompactRecordingState::idle;
    // The take's file. While this is set, closing the panel asks before the take is discarded.
    std::optional<QString> m_takePath;
    // Length in microseconds, where 0 stands for not known or no take.
    Microseconds m_duration{0};
    Microseconds m_position{0};
    // Kept apart from m_position, so player updates and the dragged position do not overwrite each
    // other.
    std::optional<Microseconds> m_scrubPosition;
    QList<double> m_waveform;
    bool m_takeIsImported = false;
    bool m_playbackCompleted = false;
    // True from the moment the length limit is met until that stop has ended, so that further
    // session updates do not start another.
    bool m_autoStopPending = false;
    bool m_resumeAfterScrub = false;
    std::optional<Milliseconds> m_lastReportedDuration;
    // The file the compact player has loaded without an error. Reset and each new take clear it,
    // which forces a fresh load.
    std::optional<QString> m_primedPath;
    // The priming in flight: every caller waits for the same one.
    struct Priming;
    // Dropped together with m_primedPath when the take changes.
    std::shared_ptr<Priming> m_priming;
    // Moves a slow start from starting to preparing. It is stopped when the start succeeds or
    // fails, and in dispose, as its callback uses this object.
    std::unique_ptr<ClockTimer> m_preparingTimer;

    // Panel.
    std::optional<qint64> m_panelSongId;
    // The panel's subscriptions stay out of m_subscriptions so they can be replaced one by one
    // when another song is watched.
    Subscription m_panelSongSubscription;
    Subscription m_panelListSubscription;
    Subscription m_panelPolicySubscription;
    QSet<qint64> m_deletingRecordingIds;
    bool m_lastListFailed = false;

    // Players of the bottom area.
    std::optional<SongReferenceMedia> m_activeReferenceMedia;
    // Has its own audio player, so a saved recording and the take never share a source.
    std::unique_ptr<RecordingPlayerController> m_savedPlayer;
    QHash<qint64, QString> m_cachePaths;
    struct Download;
    QHash<qint64, std::shared_ptr<Download>> m_downloads;
    // Stopped in dispose along with the other timer, so it cannot fire into a closed viewer.
    std::unique_ptr<ClockTimer> m_loadingTimer;
    bool m_showsLoadingRing = false;
};

// Fills the viewer's media port with a ViewerRecordings per viewer.
std::vector<Override> viewerRecordingsProviderOverrides();

} // namespace melodeck
