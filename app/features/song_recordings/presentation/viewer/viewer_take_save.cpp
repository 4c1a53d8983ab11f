/*
 * Names, trims and hands a finished take over to the upload queue. The dialog returns a label and
 * two trim fractions; the save then pauses the player, checks the take, produces a separate upload
 * file, checks that too and enqueues it. Until the file is queued, a failure returns the recorder
 * to preview with the take still there. After that the take is cleared and the panel closed, and
 * errors are only logged.
 */
#include "audio/audio_player.h"
#include "core/api_error_message.h"
#include "core/failure_summary.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/song_providers.h"
#include "features/song_recordings/audio_tools/audio_tools_channel.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/data/song_recording_repository.h"
#include "features/song_recordings/domain/recording_time.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "features/song_recordings/presentation/song_recordings_screens.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/recording_log.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"
#include "localization/translator.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A file's size, or none when it is missing or empty.
std::optional<qint64> presentSize(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= 0)
        return std::nullopt;
    return info.size();
}

} // namespace

QString ViewerRecordings::defaultCompactRecordingLabel() const
{
    const std::optional<SongResponse> song = panelSong();
    if (!song)
        return QString();
    std::optional<qint64> loaded;
    // The list is read only if its provider already exists, so asking for a label does not set one
    // up. Otherwise loaded stays empty and the song's own count is what the label rule has to go
    // on.
    if (m_container->exists(songRecordingsProvider(song->id())))
        if (const auto list = loadedValue(m_container->read(songRecordingsProvider(song->id()))))
            loaded = list->size();
    return CompactTakeRules::defaultLabel(song->title(), loaded, song->recordingsCount());
}

void ViewerRecordings::showCompactRecordingSaveDialog()
{
    showCompactRecordingSaveDialogAsync();
}

QCoro::Task<> ViewerRecordings::showCompactRecordingSaveDialogAsync()
{
    if (!m_takePath)
        co_return;
    auto alive = m_alive;
    const bool sheet = phone();
    // An alpha of 138 out of 255 darkens the background by about 54 percent.
    QVariantMap options{{u"barrierColor"_s, QColor(0, 0, 0, 138)}};
    auto asking = m_dialogs->showDialog(songRecordingsScreenUrl(u"CompactRecordingSaveDialog"_s),
                                        {{u"initialLabel"_s, defaultCompactRecordingLabel()},
                                         {u"filePath"_s, *m_takePath},
                                         {u"durationMs"_s, compactDurationMs()},
                                         {u"waveform"_s, compactWaveformValue()},
                                         {u"accentColor"_s, accent()},
                                         {u"asBottomSheet"_s, sheet}},
                                        options);
    const QVariantMap result = (co_await asking).toMap();
    // A result without a label means the dialog was closed without saving, and the take stays as
    // it was.
    if (!*alive || !result.contains(u"label"_s))
        co_return;
    auto saving = saveCompactRecording({result.value(u"label"_s).toString().trimmed(),
                                        result.value(u"trimStartFraction"_s).toDouble(),
                                        result.value(u"trimEndFraction"_s).toDouble()});
    co_await saving;
}

QCoro::Task<> ViewerRecordings::saveCompactRecording(CompactRecordingSaveResult result)
{
    if (!m_takePath)
        co_return;
    auto alive = m_alive;
    // Copied, since m_takePath may change during the suspensions below while this save must keep
    // to one file.
    const QString take = *m_takePath;
    bool queued = false;
    try {
        auto pausing = m_compactPlayer->pause();
        co_await pausing;
        if (!*alive)
            co_return;
        // These checks come before the saving state is entered, so their early returns have no
        // state to put back.
        const std::optional<qint64> takeSize = presentSize(take);
        if (!takeSize) {
            showError(Tr::t(u"api_errors.recording_empty"_s));
            co_return;
        }
        if (*takeSize > CompactTakeRules::maxBytesForFilename(take)) {
            showError(Tr::t(u"api_errors.too_large"_s));
            co_return;
        }
        // In this state hasPlayableCompactTake() and compactSeekEnabled() are false, so play and
        // scrub requests are turned away while the upload file is made.
        m_state = CompactRecordingState::saving;
        rebuild();
        auto preparing =
            prepareCompactUploadPath(take, result.trimStartFraction, result.trimEndFraction);
        QString upload = co_await preparing;
        if (!*alive)
            co_return;
        // An untrimmed take comes back under its own path. The queue needs a file of its own,
        // because the take itself is cleared once the upload is queued.
        if (upload == take) {
            const QString copy = temporaryPath(CompactTakeRules::uploadFileName(
                m_host ? m_host->mediaCurrentSongId() : 0, m_container->clock().nowMicroseconds(),
                u"upload"_s, CompactTakeRules::uploadCopyExtension(take)));
            // QFile::copy() does not overwrite and returns false if the target exists, so the name
            // carries the current time.
            if (!QFile::copy(take, copy))
                throw std::runtime_error("The take could not be copied for its upload.");
            upload = copy;
        }
        const std::optional<qint64> uploadSize = presentSize(upload);
        if (!uploadSize) {
            showError(Tr::t(u"api_errors.recording_empty"_s));
            if (mounted()) {
                m_state = CompactRecordingState::preview;
                rebuild();
            }
            co_return;
        }
        // Checked again for the file that is really sent: trimming changes the size, and the limit
        // depends on the file name.
        if (*uploadSize > CompactTakeRules::maxBytesForFilename(upload)) {
            // At this point upload is never the take itself, so removing it leaves the take for
            // another, shorter trim.
            QFile::remove(upload);
            showError(Tr::t(u"api_errors.too_large"_s));
            if (mounted()) {
                m_state = CompactRecordingState::preview;
                rebuild();
            }
            co_return;
        }
        const qint64 seconds = CompactTakeRules::uploadSeconds(m_duration, result.trimStartFraction,
                                                               result.trimEndFraction);
        qCInfo(lcRecording).noquote()
            << u"Uploading compact recording: file=%1 size=%2 bytes duration=%3s trimmed=%4"_s
                   .arg(QFileInfo(upload).fileName())
                   .arg(*uploadSize)
                   .arg(seconds)
                   .arg(upload != take ? u"true"_s : u"false"_s);
        const std::optional<SongResponse> song = panelSong();
        const qint64 songId = song ? song->id() : m_host->mediaCurrentSongId();
        m_container->notifier(songRecordingUploadProvider)
            .enqueueFile(seconds, upload, CompactTakeRules::filenameIsWav(upload), result.label,
                         songId, song ? song->title() : QString());
        // Set after enqueueFile() has returned, so an exception thrown by it counts as not queued
        // and leads back to preview.
        queued = true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return;
        qCWarning(lcRecording) << "Could not prepare compact recording upload."
                               << failureSummary(failure);
        // The take's file and path are left alone here, so the user can try to save again.
        if (mounted()) {
            m_state = CompactRecordingState::preview;
            rebuild();
            showError(buildApiErrorMessage(failure, Tr::t(u"song_recording.save_failed"_s),
                                           appTextLookup()));
        }
        co_return;
    }
    if (!queued)
        co_return;
    // The queue owns the upload now: what fails from here is only logged, so the take is
    // never offered for a second upload.
    try {
        auto resetting = resetCompactRecordingAsync();
        co_await resetting;
    } catch (const std::exception &error) {
        if (*alive)
            qCWarning(lcRecording) << "Could not clear the saved take:" << error.what();
    }
    if (!*alive || !mounted())
        co_return;
    // The reset may have failed or stopped halfway. Clearing the take here keeps an already queued
    // recording from staying on offer.
    if (m_state != CompactRecordingState::idle) {
        clearTake();
        rebuild();
    }
    m_host->setMediaBottomPanel(std::nullopt);
}

// Returns the path of the file to upload: the take itself when nothing is cut or its length is
// unknown, otherwise a new trimmed file. WAV is cut in this process, other formats by the native
// channel. Failures are thrown, and saveCompactRecording() reports them.
QCoro::Task<QString> ViewerRecordings::prepareCompactUploadPath(QString take, double start,
                                                                double end)
{
    if (CompactTakeRules::coversWholeTake(start, end) || m_duration.count() <= 0)
        co_return take;
    const Milliseconds startPosition = trimPosition(m_duration, start);
    const Milliseconds endPosition = trimPosition(m_duration, end);
    const qint64 songId = m_host ? m_host->mediaCurrentSongId() : 0;
    const qint64 now = m_container->clock().nowMicroseconds();
    if (CompactTakeRules::filenameIsWav(take)) {
        const QString output =
            temporaryPath(CompactTakeRules::uploadFileName(songId, now, u"trimmed"_s, u"wav"_s));
        QFile source(take);
        if (!source.open(QIODevice::ReadOnly))
            throw std::runtime_error("WAV file is empty.");
        const QByteArray bytes = source.readAll();
        if (bytes.isEmpty())
            throw std::runtime_error("WAV file is empty.");
        // The positions are turned back into fractions of the whole in milliseconds: 5000 and
        // 15000 in a 20 s take give 0.25 and 0.75. The lower bound of 1 prevents a division by
        // zero for a take shorter than a millisecond.
        const double total = double(std::max<qint64>(m_duration.count() / 1000, 1));
        const QByteArray cut = WavEncoder::trimPcm16Wav(
            bytes, double(startPosition.count()) / total, double(endPosition.count()) / total);
        if (cut.isEmpty())
            throw std::runtime_error("WAV trim produced an empty file.");
        // QSaveFile writes to a temporary file and renames it on commit(), so a failed write
        // leaves no partial WAV under the output name.
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(cut) != cut.size() || !file.commit())
            throw std::runtime_error("The trimmed take could not be written.");
        co_return output;
    }
    const QString output =
        temporaryPath(CompactTakeRules::uploadFileName(songId, now, u"trimmed"_s));
    QVariant reply;
    try {
        auto channel = m_container->read(audioToolsChannelProvider);
        auto trimming =
            channel->invoke(u"trimM4a"_s, {{u"inputPath"_s, take},
                                           {u"outputPath"_s, output},
                                           {u"startMs"_s, qint64(startPosition.count())},
                                           {u"endMs"_s, qint64(endPosition.count())}});
        reply = co_await trimming;
    } catch (const std::exception &error) {
        qCWarning(lcRecording) << "Native compact audio trim failed." << error.what();
        throw;
    }
    // The path in the reply is the one used, not the one that was asked for. A reply that holds no
    // string converts to an empty one and is treated as a failure.
    const QString path = reply.toString();
    if (path.isEmpty())
        throw std::runtime_error("Audio trim did not return an output path.");
    qCInfo(lcRecording).noquote()
        << u"Trimmed compact recording for upload: start=%1ms end=%2ms size=%3 bytes"_s
               .arg(startPosition.count())
               .arg(endPosition.count())
               .arg(QFileInfo(path).exists() ? QFileInfo(path).size() : 0);
    co_return path;
}

} // namespace melodeck
