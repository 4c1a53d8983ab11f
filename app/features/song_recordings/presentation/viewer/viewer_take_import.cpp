/*
 * Turns an audio file chosen by the user into the recorder's current take. The source is checked
 * for existence and size, the old take's file is deleted, and m_takePath moves to a fresh
 * temporary path while the state goes from idle to preparing. After the next frame a second
 * coroutine fills that path block by block, primes the player with it and moves to preview. Both
 * coroutines hold a copy of m_alive to learn after a suspension whether the object still exists,
 * and the copy's path serves as the import's identity.
 */
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "file_chooser/file_chooser.h"
#include "localization/translator.h"
#include "platform_providers.h"

#include <QCoroTimer>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The block of a streamed read, and how many are written between two turns of the loop.
constexpr qint64 kCopyBlock = 64 * 1024;
// 8 blocks of 64 KiB make 512 KiB per turn, so a 50 MiB file is 800 blocks and yields 100 times.
constexpr int kBlocksPerTurn = 8;

// Copies in blocks and lets the event loop run after every 8th, so a 50 MiB file never holds
// the interface; a failure removes what was written.
QCoro::Task<> copyCompactAudioFileCooperatively(QString target, QString source)
{
    QFile input(source);
    QFile output(target);
    try {
        if (!input.open(QIODevice::ReadOnly))
            throw std::runtime_error("The audio file cannot be read.");
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("The audio file's copy cannot be written.");
        int blocks = 0;
        while (!input.atEnd()) {
            const QByteArray block = input.read(kCopyBlock);
            // An empty block without an error passes: write() then returns 0, which equals its
            // size, and atEnd() decides whether the loop goes on.
            if (block.isEmpty() && input.error() != QFileDevice::NoError)
                throw std::runtime_error("The audio file cannot be read.");
            if (output.write(block) != block.size())
                throw std::runtime_error("The audio file's copy cannot be written.");
            if (++blocks % kBlocksPerTurn == 0) {
                output.flush();
                co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            }
        }
        // QFile buffers its writes, so a full disk may show up here rather than in write().
        if (!output.flush())
            throw std::runtime_error("The audio file's copy cannot be written.");
        output.close();
    } catch (...) {
        // Closed before the removal, because some platforms refuse to delete an open file.
        output.close();
        if (QFile::exists(target))
            QFile::remove(target);
        throw;
    }
}

} // namespace

// Both conditions count: a newer import has another path, and a finished one keeps its path but
// has left preparing.
bool ViewerRecordings::isCurrentCompactPreparingImport(const QString &path) const
{
    return mounted() && m_state == CompactRecordingState::preparing && m_takePath == path;
}

void ViewerRecordings::pickCompactAudioFile()
{
    pickCompactAudioFileAsync();
}

QCoro::Task<> ViewerRecordings::pickCompactAudioFileAsync()
{
    if (m_state != CompactRecordingState::idle)
        co_return;
    auto alive = m_alive;
    try {
        auto chooser = m_container->read(fileChooserProvider);
        auto choosing =
            chooser->chooseFile({Tr::t(u"song_recording.import_title"_s),
                                 Tr::t(u"song_recording.import_filter"_s),
                                 {u"m4a"_s, u"mp3"_s, u"ogg"_s, u"opus"_s, u"wav"_s, u"webm"_s}});
        const std::optional<QString> source = co_await choosing;
        // A chooser closed without a choice ends quietly, with the state still idle.
        if (!*alive || !source || source->isEmpty())
            co_return;
        const QFileInfo info(*source);
        if (!info.exists() || info.size() <= 0) {
            showError(Tr::t(u"api_errors.recording_empty"_s));
            co_return;
        }
        if (info.size() > CompactTakeRules::maxBytesForFilename(*source)) {
            showError(Tr::t(u"api_errors.too_large"_s));
            co_return;
        }
        // One clock reading goes into the copy's name and also starts the minimum preparing
        // display, so the time spent copying counts towards that minimum.
        const qint64 start = m_container->clock().nowMicroseconds();
        const QString copy = temporaryPath(CompactTakeRules::importedFileName(
            m_host ? m_host->mediaCurrentSongId() : 0, start, *source));
        if (!mounted())
            co_return;
        // The old file goes before m_takePath changes. If its deletion throws, the catch below
        // reports it and the recorder still points at the old take.
        const std::optional<QString> previous = m_takePath;
        stopCompactPlaybackSilently();
        deleteCompactTakeFile(previous);
        // The path is set before its file exists. The preparing state covers that gap, since
        // hasPlayableCompactTake() is false until preview.
        m_takePath = copy;
        m_takeIsImported = true;
        m_duration = Microseconds(0);
        m_position = Microseconds(0);
        m_playbackCompleted = false;
        m_waveform = CompactTakeRules::placeholderWaveform(copy, Microseconds(0));
        m_state = CompactRecordingState::preparing;
        rebuild();
        const QString sourcePath = *source;
        m_container->scheduler().afterFrame([this, alive, copy, start, sourcePath] {
            if (*alive)
                finishCompactAudioFileImport(copy, start, sourcePath);
        });
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (*alive)
            showError(buildApiErrorMessage(failure, Tr::t(u"song_recording.play_failed"_s),
                                           appTextLookup()));
    }
}

// The strings are taken by value because the calling lambda does not wait for this coroutine, so
// references to its captures could dangle after the first suspension.
QCoro::Task<> ViewerRecordings::finishCompactAudioFileImport(QString copyPath, qint64 startMicros,
                                                             QString source)
{
    auto alive = m_alive;
    try {
        co_await m_container->clock().sleep(kImportPause);
        if (!*alive)
            co_return;
        auto copying = copyCompactAudioFileCooperatively(copyPath, source);
        co_await copying;
        // The copy took many turns of the event loop, so the recorder may have been given another
        // take since.
        if (!*alive || !isCurrentCompactPreparingImport(copyPath))
            co_return;
        const QList<double> bars = CompactTakeRules::placeholderWaveform(copyPath, Microseconds(0));
        auto waiting = waitForMinimumCompactPreparingDisplay(startMicros);
        co_await waiting;
        if (!*alive || !mounted())
            co_return;
        if (m_state == CompactRecordingState::preparing && m_takePath == copyPath) {
            m_duration = Microseconds(0);
            m_position = Microseconds(0);
            m_playbackCompleted = false;
            m_waveform = bars;
            rebuild();
            auto priming = primeCompactPlayer(copyPath);
            const std::optional<Milliseconds> duration = co_await priming;
            if (!*alive || !isCurrentCompactPreparingImport(copyPath))
                co_return;
            // An unknown or zero length leaves m_duration at zero, which keeps
            // compactSeekEnabled() false. handleCompactDuration() passes over imported takes, so
            // it does not fill the length in later.
            if (duration && duration->count() > 0)
                m_duration = Microseconds(*duration);
            m_state = CompactRecordingState::preview;
            rebuild();
            co_return;
        }
        // The recorder moved on meanwhile: the copy is nobody's.
        if (QFile::exists(copyPath))
            QFile::remove(copyPath);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive || !mounted())
            co_return;
        // An import given up meanwhile fails for nobody: a newer import, or the reset that
        // dropped it, keeps the recorder; only its own copy goes.
        if (!isCurrentCompactPreparingImport(copyPath)) {
            if (QFile::exists(copyPath))
                QFile::remove(copyPath);
            co_return;
        }
        // A failed deletion is swallowed so that the take is still cleared and the user sees the
        // import's own failure.
        try {
            deleteCompactTakeFile();
        } catch (...) {
        }
        clearTake();
        rebuild();
        showError(
            buildApiErrorMessage(failure, Tr::t(u"song_recording.play_failed"_s), appTextLookup()));
    }
}

} // namespace melodeck
