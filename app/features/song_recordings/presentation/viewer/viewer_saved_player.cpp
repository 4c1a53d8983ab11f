/*
 * Plays saved recordings through m_savedPlayer: it gets the audio into a temporary file, hands the
 * pending path to the player and turns the player's state into the values of the playback strip.
 * m_cachePaths remembers finished files and m_downloads the running downloads, both by recording
 * id, so callers asking for the same take share one download. handleSavedRecordingPlayerChanged
 * follows the player's status, times the loading ring and rebuilds the view.
 */
#include "async/shared_run.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/song_recordings/domain/recording_time.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/recording_log.h"
#include "features/song_recordings/saved/saved_recording_download.h"
#include "localization/translator.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace melodeck {

// One download shared by its callers. The map and each waiting coroutine hold it by shared
// pointer, so the result can still be read after the map entry is removed.
struct ViewerRecordings::Download
{
    std::shared_ptr<SharedRun> run = std::make_shared<SharedRun>();
    std::optional<QString> result;
};

namespace {

bool filePresent(const QString &path)
{
    const QFileInfo info(path);
    // An empty file counts as absent, so a download that left nothing behind is not taken for a
    // cached take.
    return info.exists() && info.size() > 0;
}

} // namespace

std::optional<RecordingResponse> ViewerRecordings::activeSavedRecording() const
{
    return m_savedPlayer->state().recording;
}

std::optional<qint64> ViewerRecordings::loadingSavedRecordingId() const
{
    const RecordingPlayerState &state = m_savedPlayer->state();
    if (state.status != RecordingPlayerStatus::loading || !state.recording)
        return std::nullopt;
    return state.recording->id();
}

double ViewerRecordings::savedPositionMs() const
{
    // The player's count is divided by 1000 as a floating-point number, so the fraction survives:
    // 1234567 gives 1234.567. savedStrip uses whole-number division instead.
    return double(m_savedPlayer->state().position.count()) / 1000.0;
}

// What the strip shows of the controller: its duration, else the service's; the ring after
// 3 s of loading.
QVariantMap ViewerRecordings::savedStrip() const
{
    const auto recording = activeSavedRecording();
    if (!recording)
        return {{u"visible"_s, false}};
    const RecordingPlayerState &state = m_savedPlayer->state();
    const bool loading = loadingSavedRecordingId() == recording->id();
    const bool ring = loading && m_showsLoadingRing;
    // Whole-number division: a count of 999 becomes 0 and falls through to the service's duration.
    // With 95 seconds from the service the strip then uses 95000 ms; with none it stays 0 and the
    // total reads "--:--".
    Milliseconds duration(state.duration.count() / 1000);
    if (duration.count() <= 0)
        duration = Milliseconds(recording->durationSeconds().value_or(0) * 1000);
    const Milliseconds position(state.position.count() / 1000);
    const QString label = recording->label().trimmed();
    const QString total = duration.count() == 0 ? u"--:--"_s : formatRecordingDuration(duration);
    // The placeholder replaces the current time only when the ring shows and neither a length nor
    // a position is known; otherwise a position of 0 is formatted as usual.
    const QString current = ring && duration.count() == 0 && position.count() == 0
                                ? u"--:--"_s
                                : formatRecordingDuration(position);
    return {{u"visible"_s, true},
            {u"id"_s, recording->id()},
            {u"label"_s, label.isEmpty() ? Tr::t(u"song_recording.default_label"_s) : label},
            {u"loading"_s, loading},
            {u"ring"_s, ring},
            {u"playing"_s, state.status == RecordingPlayerStatus::playing},
            {u"durationMs"_s, double(duration.count())},
            {u"seekEnabled"_s, !ring && duration.count() > 0},
            {u"buttonEnabled"_s, !loading},
            {u"keepsEnabledLook"_s, loading && !ring},
            {u"currentText"_s, current},
            {u"totalText"_s, total}};
}

QCoro::Task<>
ViewerRecordings::showSavedRecordingPlayerAfterSheetDismiss(RecordingResponse recording)
{
    auto alive = m_alive;
    co_await m_container->clock().sleep(kAfterSheet);
    if (!*alive || !mounted())
        co_return;
    auto showing = showSavedRecordingPlayer(recording);
    co_await showing;
}

QCoro::Task<> ViewerRecordings::showSavedRecordingPlayer(RecordingResponse recording)
{
    if (!mounted())
        co_return;
    // The reference is cleared before the panel opens, so the rebuild cannot show it beside the
    // saved take.
    m_activeReferenceMedia.reset();
    m_host->setMediaBottomPanel(BottomControlsPanel::recordings);
    rebuild();
    auto starting = startSavedRecordingPlayback(recording);
    co_await starting;
}

QCoro::Task<> ViewerRecordings::startSavedRecordingPlayback(RecordingResponse recording)
{
    if (recording.playbackUrl().isEmpty())
        co_return;
    auto alive = m_alive;
    std::exception_ptr failure;
    try {
        auto cached = ensureSavedRecordingCached(recording);
        // The path is passed as an unfinished task, so the player is handed the take while the
        // file may still be downloading.
        auto playing = m_savedPlayer->playSavedRecording(recording, std::move(cached));
        co_await playing;
    } catch (...) {
        // C++ does not allow co_await inside a catch handler, so the failure is stored and the
        // player is closed further down.
        failure = std::current_exception();
    }
    if (!failure || !*alive)
        co_return;
    if (mounted()) {
        const auto active = activeSavedRecording();
        // While this start was failing the user may have chosen another take, so the player is
        // closed only if it still holds this one.
        if (active && active->id() == recording.id()) {
            auto closing = m_savedPlayer->close();
            co_await closing;
            if (!*alive)
                co_return;
        }
    }
    showError(
        buildApiErrorMessage(failure, Tr::t(u"song_recording.play_failed"_s), appTextLookup()));
}

QCoro::Task<std::optional<QString>>
ViewerRecordings::ensureSavedRecordingCached(RecordingResponse recording)
{
    const qint64 id = recording.id();
    // A remembered path is trusted only while its file still exists, since temporary files can be
    // removed from outside. Otherwise the take is downloaded again.
    if (const auto known = m_cachePaths.constFind(id);
        known != m_cachePaths.constEnd() && filePresent(*known))
        co_return *known;
    std::shared_ptr<Download> download = m_downloads.value(id);
    if (!download) {
        download = std::make_shared<Download>();
        m_downloads.insert(id, download);
        QPointer<ViewerRecordings> self(this);
        // The run keeps these callbacks and the download owns the run, so a strong pointer here
        // would form a cycle and neither would be freed.
        std::weak_ptr<Download> weak = download;
        download->run->start(
            [self, weak, recording]() -> QCoro::Task<> {
                if (!self)
                    co_return;
                auto downloading = self->downloadSavedRecording(recording);
                const std::optional<QString> path = co_await downloading;
                if (auto held = weak.lock())
                    held->result = path;
            },
            [self, weak, id] {
                // The entry is removed only if it is still this download, so a newer one under the
                // same id is left in place.
                if (self && self->m_downloads.value(id) == weak.lock())
                    self->m_downloads.remove(id);
            });
    }
    auto waiting = download->run->wait();
    co_await waiting;
    // A copy: every caller that joined reads the same download's result.
    co_return std::optional<QString>(download->result);
}

QCoro::Task<std::optional<QString>>
ViewerRecordings::downloadSavedRecording(RecordingResponse recording)
{
    const QString path =
        temporaryPath(savedRecordingCacheFileName(recording.id(), recording.playbackUrl()));
    // A file already present under this name is adopted without a download and merely entered in
    // m_cachePaths below.
    if (!filePresent(path)) {
        auto alive = m_alive;
        auto downloading = downloadRecordingFile(QUrl(recording.playbackUrl()), path);
        co_await downloading;
        if (!*alive)
            co_return std::nullopt;
    }
    // Checked again after the download; with no usable file the path is not remembered and the
    // caller gets no value.
    if (!filePresent(path))
        co_return std::nullopt;
    m_cachePaths.insert(recording.id(), path);
    co_return path;
}

void ViewerRecordings::deleteCachedSavedRecordingFile(qint64 recordingId)
{
    // take() forgets the path as it returns it, and gives an empty string for a take that was
    // never cached.
    const QString path = m_cachePaths.take(recordingId);
    if (!path.isEmpty())
        QFile::remove(path);
}

void ViewerRecordings::deleteCachedSavedRecordingFiles()
{
    // The map is emptied before the files are removed, so no entry points at a deleted file.
    const QHash<qint64, QString> paths = std::exchange(m_cachePaths, {});
    for (const QString &path : paths)
        QFile::remove(path);
}

void ViewerRecordings::handleSavedRecordingPlayerChanged()
{
    if (!mounted())
        return;
    if (m_savedPlayer->state().status == RecordingPlayerStatus::loading) {
        // Further changes during the wait do not restart the timer; otherwise frequent updates
        // could put the ring off for ever.
        if (!m_loadingTimer->isActive())
            m_loadingTimer->start(kLoadingRingAfter, [this] {
                // The status is read again when the timer fires, as loading may have ended
                // meanwhile.
                if (mounted() && m_savedPlayer->state().status == RecordingPlayerStatus::loading) {
                    m_showsLoadingRing = true;
                    rebuild();
                }
            });
    } else {
        m_loadingTimer->stop();
        m_showsLoadingRing = false;
    }
    rebuild();
}

void ViewerRecordings::toggleSavedRecordingPlayback()
{
    if (!activeSavedRecording())
        return;
    // The values are parameters and not captures: the lambda object is gone after this statement,
    // while parameters are copied into the coroutine and last through its waits.
    [](ViewerRecordings *self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        try {
            auto toggling = self->m_savedPlayer->togglePlayback();
            co_await toggling;
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            if (*alive && self->mounted())
                self->showError(buildApiErrorMessage(
                    failure, Tr::t(u"song_recording.play_failed"_s), appTextLookup()));
        }
    }(this, m_alive);
}

void ViewerRecordings::beginSavedRecordingScrub(double fraction)
{
    [](ViewerRecordings *self, std::shared_ptr<bool> alive, double f) -> QCoro::Task<> {
        auto beginning = self->m_savedPlayer->beginScrub(f);
        co_await beginning;
        // The fraction is applied only after beginScrub has finished, and only if the viewer still
        // exists.
        if (*alive)
            self->m_savedPlayer->updateScrubFraction(f);
    }(this, m_alive, fraction);
}

void ViewerRecordings::updateSavedRecordingScrub(double fraction)
{
    m_savedPlayer->updateScrubFraction(fraction);
}

void ViewerRecordings::endSavedRecordingScrub(double fraction)
{
    m_savedPlayer->endScrub(fraction);
}

void ViewerRecordings::closeSavedRecordingPlayer()
{
    closeSavedRecordingPlayerAsync();
}

QCoro::Task<> ViewerRecordings::closeSavedRecordingPlayerAsync()
{
    auto alive = m_alive;
    auto closing = m_savedPlayer->close();
    co_await closing;
    if (!*alive || !mounted())
        co_return;
    // The panel is closed only if it still shows recordings and no reference has taken it over
    // during the wait.
    if (m_host->mediaBottomPanel() == BottomControlsPanel::recordings && !m_activeReferenceMedia)
        m_host->setMediaBottomPanel(std::nullopt);
    rebuild();
}

} // namespace melodeck
