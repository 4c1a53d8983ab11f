/*
 * Builds and tears down the recordings object of a viewer, answers the viewer's questions about it
 * and works out what the recorder row and its time labels show. The constructor links it to the
 * recording session, the uploads, the microphone status and two players, and their changes come
 * back through handlers or as a rebuild that has the views read again. The row and the labels are
 * derived on each call from m_state, the take and the session, so no second copy can fall out of
 * step. dispose cuts these links before it deletes files, and clears the host pointer last.
 */
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"

#include "components/app_toast_notifier.h"
#include "core/max_contrast.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/data/song_recording_repository.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "features/song_recordings/presentation/song_recordings_screens.h"
#include "features/song_recordings/recording_log.h"
#include "features/song_recordings/session/playback_audio_session.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "features/song_recordings/session/song_recording_session_provider.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"
#include "localization/translator.h"
#include "platform_providers.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace melodeck {

QString compactRecordingStateName(CompactRecordingState state)
{
    switch (state) {
    case CompactRecordingState::idle:
        return u"idle"_s;
    case CompactRecordingState::starting:
        return u"starting"_s;
    case CompactRecordingState::preparing:
        return u"preparing"_s;
    case CompactRecordingState::recording:
        return u"recording"_s;
    case CompactRecordingState::stopping:
        return u"stopping"_s;
    case CompactRecordingState::preview:
        return u"preview"_s;
    case CompactRecordingState::playing:
        return u"playing"_s;
    case CompactRecordingState::saving:
        return u"saving"_s;
    }
    // Reached only by a value outside the enum, since each state returns above.
    return u"idle"_s;
}

// Keeps a plain pointer to `host`, so the host has to stay alive until dispose has run. The
// dialogs object is a child of this one and is deleted with it.
ViewerRecordings::ViewerRecordings(ProviderContainer &container, SongPreviewMediaHost &host)
    : m_container(&container), m_host(&host), m_dialogs(new LibraryViewHost(this))
{
    Clock &clock = container.clock();
    m_preparingTimer = std::make_unique<ClockTimer>(clock);
    m_loadingTimer = std::make_unique<ClockTimer>(clock);

    // The one session of the program, read once; the viewer follows it while it lives.
    m_session = &container.notifier(songRecordingSessionProvider);
    // The callbacks capture `this`, which is why the subscriptions are kept in a member that
    // dispose clears.
    m_subscriptions.push_back(container.listen(
        songRecordingSessionProvider,
        [this](const std::optional<RecordingSessionState> &, const RecordingSessionState &) {
            handleRecordingSessionChanged();
        }));
    m_subscriptions.push_back(container.listen(
        songRecordingUploadProvider, [this](const std::optional<QList<SongRecordingUploadJob>> &,
                                            const QList<SongRecordingUploadJob> &) { rebuild(); }));
    m_subscriptions.push_back(container.listen(
        microphonePermissionStatusProvider,
        [this](const std::optional<AsyncValue<MicrophonePermissionStatus>> &,
               const AsyncValue<MicrophonePermissionStatus> &) { rebuild(); },
        true));

    // The provider holds a factory and the second pair of parentheses calls it, so this player is
    // separate from the one made for saved recordings below.
    m_compactPlayer = container.read(audioPlayerFactoryProvider)();
    connect(m_compactPlayer.get(), &AudioPlayer::stateChanged, this,
            [this](AudioPlayerState) { handleCompactPlayerState(); });
    connect(m_compactPlayer.get(), &AudioPlayer::durationChanged, this,
            &ViewerRecordings::handleCompactDuration);
    connect(m_compactPlayer.get(), &AudioPlayer::positionChanged, this,
            &ViewerRecordings::handleCompactPosition);

    // The controller is handed this function to call later, so it holds a QPointer and does
    // nothing once the viewer is gone.
    QPointer<ViewerRecordings> self(this);
    RecordingPlayerController::PreparePlayback prepare = [self]() -> QCoro::Task<> {
        if (self)
            co_await self->ensurePlaybackAudioSession();
    };
    m_savedPlayer = std::make_unique<RecordingPlayerController>(
        prepare, container.read(audioPlayerFactoryProvider)());
    m_savedPlayer->initialize();
    connect(m_savedPlayer.get(), &RecordingPlayerController::stateChanged, this,
            &ViewerRecordings::handleSavedRecordingPlayerChanged);
    // One signal feeds the other, so a moving position is passed on without a rebuild.
    connect(m_savedPlayer.get(), &RecordingPlayerController::positionChanged, this,
            &ViewerRecordings::positionChanged);
}

ViewerRecordings::~ViewerRecordings()
{
    // dispose may have run already; its guard then makes this call do nothing.
    dispose();
}

// The viewer is closing: nothing it started touches it again, and its files go.
void ViewerRecordings::dispose()
{
    if (m_disposed)
        return;
    // Both flags change before anything is taken down, so a task that wakes later stops at its
    // next test.
    m_disposed = true;
    *m_alive = false;
    // Dropped before the players and files go, so no provider change calls a handler on a
    // half-closed viewer.
    m_subscriptions.clear();
    m_panelSongSubscription = Subscription();
    m_panelListSubscription = Subscription();
    m_panelPolicySubscription = Subscription();
    m_preparingTimer->stop();
    m_loadingTimer->stop();
    // Disconnected before the file is deleted, so a late player signal reaches no handler here.
    if (m_compactPlayer)
        m_compactPlayer->disconnect(this);
    // dispose also runs from the destructor, where an escaping exception would end the program.
    try {
        deleteCompactTakeFile();
    } catch (const std::exception &error) {
        qCWarning(lcRecording) << "Could not delete the compact take:" << error.what();
    }
    m_savedPlayer->disconnect(this);
    m_savedPlayer->dispose();
    deleteCachedSavedRecordingFiles();
    // From here on accent gives an invalid colour and phone gives false, as both test the pointer.
    m_host = nullptr;
}

void ViewerRecordings::showError(const QString &message)
{
    // m_container is a QPointer and turns null when the container is destroyed; the message is
    // then dropped.
    if (m_container)
        m_container->notifier(appToastProvider).showErrorToast(message);
}

void ViewerRecordings::showSuccess(const QString &message)
{
    if (m_container)
        m_container->notifier(appToastProvider).showSuccessToast(message);
}

QColor ViewerRecordings::accent() const
{
    return m_host ? m_host->mediaAccentColor() : QColor();
}

bool ViewerRecordings::phone() const
{
    return m_host && m_host->isMediaPhoneSized();
}

QString ViewerRecordings::temporaryPath(const QString &name) const
{
    // Joins the folder and the name and creates nothing on disk. The container must still exist,
    // as it is not tested here.
    return QDir(m_container->read(recordingTakeFolderProvider)).filePath(name);
}

QCoro::Task<> ViewerRecordings::ensurePlaybackAudioSession()
{
    if (!m_container)
        co_return;
    // The namespace has to be written out: inside the class the bare name finds this method, not
    // the free function.
    auto preparing = melodeck::ensurePlaybackAudioSession(m_container->read(audioSessionProvider));
    co_await preparing;
}

bool ViewerRecordings::hasActiveMediaPlayer() const
{
    // A player counts only while the recordings panel holds the bottom area.
    if (!m_host || m_host->mediaBottomPanel() != BottomControlsPanel::recordings)
        return false;
    return activeSavedRecording().has_value() || m_activeReferenceMedia.has_value();
}

bool ViewerRecordings::hasActiveCompactRecording() const
{
    // Session and view state are both asked because they do not change together: after a tap
    // m_state is already starting while the session has not been started yet.
    const RecordingSessionPhase phase = m_session->state().phase;
    if (phase == RecordingSessionPhase::preparing || phase == RecordingSessionPhase::recording)
        return true;
    switch (m_state) {
    case CompactRecordingState::starting:
    case CompactRecordingState::preparing:
    case CompactRecordingState::recording:
    case CompactRecordingState::stopping:
        return true;
    default:
        return false;
    }
}

// Answers true once the recorder has been reset and the panel may close, and false when the user
// declines or the viewer has gone.
QCoro::Task<bool> ViewerRecordings::cancelCompactRecordingPanel()
{
    // The question is asked only when there is a running recording or a take to lose.
    if (hasActiveCompactRecording() || m_takePath) {
        auto alive = m_alive;
        auto asking =
            m_dialogs->showDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                                  {{u"title"_s, Tr::t(u"song_recording.discard_title"_s)},
                                   {u"message"_s, Tr::t(u"song_recording.discard_desc"_s)},
                                   {u"confirmLabel"_s, Tr::t(u"song_recording.discard_button"_s)},
                                   {u"destructive"_s, true}});
        const QVariant answer = co_await asking;
        if (!*alive || answer.toBool() != true)
            co_return false;
    }
    if (!mounted())
        co_return false;
    // Runs without a question too, so leftovers such as a session draft are cleared in that case
    // as well.
    auto resetting = resetCompactRecordingAsync();
    co_await resetting;
    co_return true;
}

void ViewerRecordings::resetCompactRecording()
{
    resetCompactRecordingAsync();
}

void ViewerRecordings::cancelCompactRecordingPanelFromRow()
{
    // A take being saved must not be dropped under the save, so the row cannot close the panel
    // then.
    if (m_state == CompactRecordingState::saving || !m_host)
        return;
    // The viewer's toggle asks and then clears its bottom area.
    m_host->toggleBottomPanel();
}

void ViewerRecordings::bottomPlayerClosing()
{
    // The viewer clears its bottom area itself.
    if (!m_activeReferenceMedia)
        m_savedPlayer->close();
    // Reset after the test above, which needs to know whether a reference was open: in that case
    // the saved player is not closed here.
    m_activeReferenceMedia.reset();
    rebuild();
}

void ViewerRecordings::recordingsToolRequested(qint64 songId)
{
    if (!m_container)
        return;
    // A list already read loads again, starting now: left to the panel's first read, the
    // reload would tell the panel of its start while the panel is reading its status. A new
    // list loads as it is first watched.
    const bool known = m_container->exists(songRecordingsProvider(songId));
    // `known` is taken before this call, because watching the song may itself bring its list into
    // existence.
    watchPanelSong(songId);
    if (known)
        m_container->refresh(songRecordingsProvider(songId));
}

// At phone width the bottom bars stand above the upload strip: higher for a failed upload,
// whose strip holds its actions.
qreal ViewerRecordings::uploadLift() const
{
    // Asking `exists` first means that measuring the lift does not create the upload provider.
    if (!phone() || !m_container || !m_container->exists(songRecordingUploadProvider))
        return 0;
    const QList<SongRecordingUploadJob> jobs =
        m_container->notifier(songRecordingUploadProvider).state();
    if (jobs.isEmpty())
        return 0;
    // Only the last job counts: a failed job followed by one still uploading gives 80, the reverse
    // order gives 170.
    return jobs.last().status == SongRecordingUploadStatus::failed ? 170 : 80;
}

QUrl ViewerRecordings::recorderRow() const
{
    return songRecordingsScreenUrl(u"CompactRecorderRow"_s);
}

QUrl ViewerRecordings::recordingsToolContent() const
{
    return songRecordingsScreenUrl(u"RecordingsPanelContent"_s);
}

QUrl ViewerRecordings::bottomSlot() const
{
    return songRecordingsScreenUrl(u"RecordingsBottomSlot"_s);
}

bool ViewerRecordings::sourceAvailable() const
{
    if (!m_container)
        return false;
    const auto status = loadedValue(m_container->read(microphonePermissionStatusProvider));
    if (!status)
        return false;
    // No chosen device means the system default, which counts as available; a chosen one has to be
    // available itself.
    return status->selectedDeviceId.value_or(QString()).isEmpty() ||
           status->selectedDeviceIsAvailable();
}

QVariantMap ViewerRecordings::rowModel() const
{
    using S = CompactRecordingState;
    // An imported file being copied also has the state preparing, so it makes the row busy just
    // like a recording.
    const bool busy = m_state == S::starting || m_state == S::preparing ||
                      m_state == S::recording || m_state == S::stopping;
    const bool playable = hasPlayableCompactTake();
    // Saving keeps the take's controls in place, disabled, instead of jumping back to the record
    // button.
    const bool showsTake = playable || m_state == S::saving;
    const bool controlsEnabled = m_state == S::idle || m_state == S::recording ||
                                 m_state == S::preview || m_state == S::playing;
    // recording is not in this list, because the same button has to stay enabled to stop it.
    const bool recordEnabled = !(m_state == S::saving || m_state == S::starting ||
                                 m_state == S::stopping || m_state == S::preparing);
    QString companion;
    bool companionEnabled = false;
    QString right;
    bool rightEnabled = false;
    // A busy row without a take matches neither branch, so both side entries stay empty.
    if (showsTake) {
        companion = u"reset"_s;
        companionEnabled = m_state != S::saving;
        right = u"save"_s;
        rightEnabled = playable && controlsEnabled;
    } else if (!busy) {
        companion = u"source"_s;
        companionEnabled = controlsEnabled;
        right = u"upload"_s;
        rightEnabled = controlsEnabled;
    }
    QString time;
    // The recording time goes first, so it wins even if a playable take were still held.
    if (m_state == S::recording || m_state == S::stopping)
        time = u"recording"_s;
    else if (playable)
        time = u"position"_s;
    // In preview with a playable take, main is play, enabled and inactive, the companion is reset
    // and the right entry is save. While recording without one, main is record, enabled and active
    // with the stop key, and both side entries are empty.
    return {{u"main"_s, showsTake ? u"play"_s : u"record"_s},
            {u"mainEnabled"_s, showsTake ? controlsEnabled && playable : recordEnabled},
            {u"mainActive"_s, showsTake ? m_state == S::playing : busy},
            {u"mainKey"_s, showsTake ? u"compact-playback-button"_s
                           : busy    ? u"compact-record-stop-button"_s
                                     : u"compact-record-start-button"_s},
            {u"companion"_s, companion},
            {u"companionEnabled"_s, companionEnabled},
            {u"right"_s, right},
            {u"rightEnabled"_s, rightEnabled},
            {u"closeEnabled"_s, m_state != S::saving},
            {u"labels"_s, !phone()},
            {u"time"_s, time},
            {u"sourceOk"_s, sourceAvailable()},
            {u"saveForeground"_s, maxContrast({accent()})},
            {u"showsTrack"_s, playable}};
}

QString ViewerRecordings::timeText() const
{
    if (m_state == CompactRecordingState::recording || m_state == CompactRecordingState::stopping) {
        // The session's duration may still be 0 just after the start; m_duration then stands in,
        // which the start has set to 0 as well.
        const Microseconds recorded = m_session->state().recordingDuration;
        return CompactTakeRules::formatCompactDuration(recorded.count() > 0 ? recorded
                                                                            : m_duration);
    }
    // During a scrub the held position is shown in place of the player's, so the label follows the
    // finger.
    if (hasPlayableCompactTake())
        return CompactTakeRules::formatCompactDuration(m_scrubPosition.value_or(m_position));
    return QString();
}

// Beside a take's position, its length once known, as the saved recording's player shows it.
QString ViewerRecordings::takeLengthText() const
{
    // A length of 0 means not known yet, and showing it would read as an empty take.
    if (!hasPlayableCompactTake() || m_duration.count() <= 0)
        return QString();
    return CompactTakeRules::formatCompactDuration(m_duration);
}

std::vector<Override> viewerRecordingsProviderOverrides()
{
    // The factory gives each call its own object. The host is passed by reference and kept as a
    // pointer, so whoever supplies it must keep it alive until the controls are disposed of.
    return {songPreviewMediaControlsProvider.overrideWithValue(SongPreviewMediaControlsFactory(
        [](ProviderContainer &container, const SongPreviewNotifierArgs &,
           SongPreviewMediaHost &host) -> std::shared_ptr<SongPreviewMediaControls> {
            return std::make_shared<ViewerRecordings>(container, host);
        }))};
}

} // namespace melodeck
