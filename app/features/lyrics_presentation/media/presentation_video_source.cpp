/*
 * Feeds a QMediaPlayer from a path or web address, passes commands on to it and reports its
 * status. A new source resets the state, is resolved to a local file, through the media cache if
 * it is a web address, and only then is the pending command applied. A command runs once per
 * nonce, so its text has to be set before the nonce that releases it. File and player may arrive
 * in either order.
 */
#include "features/lyrics_presentation/media/presentation_video_source.h"

#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

PresentationVideoSource::PresentationVideoSource(QObject *parent) : QObject(parent) {}

PresentationVideoSource::~PresentationVideoSource() = default;

void PresentationVideoSource::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    reload();
}

void PresentationVideoSource::reload()
{
    // Raising the number first makes a lookup still running for the previous source stale.
    const quint64 generation = ++m_generation;
    // Forgetting the applied nonce lets the current command run again on the new file.
    m_appliedNonce = -1;
    setFailed(false);
    if (m_reported) {
        m_reported.reset();
        Q_EMIT playbackStatusChanged();
    }
    if (!m_localFile.isEmpty()) {
        m_localFile.clear();
        // The player is updated before the signal, so listeners find the two in step.
        syncPlayerSource();
        Q_EMIT localFileChanged();
    }
    if (m_source.isEmpty())
        return;
    // Anything without a web prefix is taken as a local path and needs no waiting.
    if (!m_source.startsWith("https://"_L1) && !m_source.startsWith("http://"_L1)) {
        m_localFile = QUrl::fromLocalFile(m_source);
        syncPlayerSource();
        Q_EMIT localFileChanged();
        applyCommand();
        return;
    }
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    if (container == nullptr) {
        setFailed(true);
        return;
    }
    auto cache = container->read(presentationMediaCacheProvider);
    // The lambda captures nothing and takes all it needs as parameters: a coroutine copies those
    // into its frame, while captures would die with the lambda when reload returns.
    auto resolve = [](PresentationVideoSource *self, QPointer<PresentationVideoSource> alive,
                      quint64 generation, std::shared_ptr<PresentationMediaCache> cache,
                      QString address) -> QCoro::Task<> {
        QString path;
        try {
            auto finding = cache->videoPath(address);
            path = co_await finding;
        } catch (const std::exception &) {
            // The failure is only noted as an empty path here, so that the stale check runs before
            // it and an old source cannot mark the new one as failed.
            path.clear();
        }
        // A newer source, or a view that went, takes no late answer.
        if (!alive || self->m_generation != generation)
            co_return;
        if (path.isEmpty()) {
            self->setFailed(true);
            co_return;
        }
        self->m_localFile = QUrl::fromLocalFile(path);
        self->syncPlayerSource();
        Q_EMIT self->localFileChanged();
        self->applyCommand();
    };
    const QPointer<PresentationVideoSource> alive(this);
    // A QCoro task starts at once and carries on after the returned task is dropped, so nothing
    // here waits for it.
    resolve(this, alive, generation, cache, m_source);
}

void PresentationVideoSource::setCommand(const QString &command)
{
    if (command == m_command)
        return;
    m_command = command;
    Q_EMIT commandChanged();
    applyCommand();
}

// A new nonce runs the command even if its text is unchanged, which is how the same command can be
// given twice.
void PresentationVideoSource::setCommandNonce(qint64 nonce)
{
    if (nonce == m_nonce)
        return;
    m_nonce = nonce;
    Q_EMIT commandChanged();
    applyCommand();
}

void PresentationVideoSource::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}

void PresentationVideoSource::applyCommand()
{
    if (m_localFile.isEmpty() || m_nonce == m_appliedNonce)
        return;
    // Marked before the command is examined, so an empty or unknown one uses up its nonce too.
    // Without a file the nonce is not used, and the command waits.
    m_appliedNonce = m_nonce;
    if (m_command.isEmpty())
        return;
    const qsizetype colon = m_command.indexOf(u':');
    const QString kind = colon < 0 ? m_command : m_command.left(colon);
    // "seek_to:1500" gives the kind seek_to and 1500; "play" has no colon and gives 0, as does
    // text that is not a number.
    const double value = colon < 0 ? 0 : m_command.mid(colon + 1).toDouble();
    double argument = 0;
    if (kind == "set_volume"_L1)
        argument = std::clamp(value, 0.0, 1.0);
    else if (kind == "seek_to"_L1)
        argument = std::max(0.0, value);
    else if (kind != "play"_L1 && kind != "pause"_L1 && kind != "stop"_L1 &&
             kind != "toggle_mute"_L1)
        return;
    Q_EMIT commandReady(kind, argument);
    carryOut(kind, argument);
}

void PresentationVideoSource::carryOut(const QString &kind, double value)
{
    // Nothing is queued here for a missing player; setPlayer replays the current command when one
    // arrives.
    if (!m_player)
        return;
    QAudioOutput *sound = m_player->audioOutput();
    if (kind == "play"_L1)
        m_player->play();
    else if (kind == "pause"_L1)
        m_player->pause();
    else if (kind == "stop"_L1)
        m_player->stop();
    else if (kind == "toggle_mute"_L1 && sound)
        sound->setMuted(!sound->isMuted());
    else if (kind == "set_volume"_L1 && sound)
        sound->setVolume(float(value));
    else if (kind == "seek_to"_L1)
        m_player->setPosition(qint64(value));
}

QObject *PresentationVideoSource::player() const
{
    return m_player;
}

void PresentationVideoSource::setPlayer(QObject *player)
{
    // An object that is not a QMediaPlayer becomes null and so detaches the current player.
    auto *mediaPlayer = qobject_cast<QMediaPlayer *>(player);
    if (mediaPlayer == m_player)
        return;
    // Without this, the previous player's signals would go on triggering reports and failures
    // here.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = mediaPlayer;
    if (m_player) {
        connect(m_player, &QMediaPlayer::positionChanged, this, [this] { syncStatus(); });
        connect(m_player, &QMediaPlayer::durationChanged, this, [this] { syncStatus(); });
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] { syncStatus(); });
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this] { syncStatus(); });
        connect(m_player, &QMediaPlayer::audioOutputChanged, this, [this] { watchSound(); });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError)
                setFailed(true);
        });
        watchSound();
        syncPlayerSource();
    }
    Q_EMIT playerChanged();
    // A file that is already there plays its pending command on the new player.
    if (m_player && !m_localFile.isEmpty()) {
        m_appliedNonce = -1;
        applyCommand();
    }
}

QVariant PresentationVideoSource::playbackStatus() const
{
    return m_reported ? QVariant::fromValue(*m_reported) : QVariant();
}

void PresentationVideoSource::syncPlayerSource()
{
    // A player already on this file is left alone, so repeated calls do not set its source again.
    if (m_player && m_player->source() != m_localFile)
        m_player->setSource(m_localFile);
}

void PresentationVideoSource::watchSound()
{
    // The watches on the previous output go first; otherwise an output no longer in use would
    // still trigger reports, and a repeated call would connect twice.
    disconnect(m_volumeWatch);
    disconnect(m_muteWatch);
    if (QAudioOutput *sound = m_player ? m_player->audioOutput() : nullptr) {
        m_volumeWatch =
            connect(sound, &QAudioOutput::volumeChanged, this, [this] { syncStatus(); });
        m_muteWatch = connect(sound, &QAudioOutput::mutedChanged, this, [this] { syncStatus(); });
    }
    syncStatus();
}

void PresentationVideoSource::syncStatus()
{
    if (!m_player || m_localFile.isEmpty())
        return;
    const QAudioOutput *sound = m_player->audioOutput();
    const LyricsPresentationVideoPlaybackStatus now({
        .position = std::chrono::milliseconds(m_player->position()),
        .duration = std::chrono::milliseconds(m_player->duration()),
        .isPlaying = m_player->playbackState() == QMediaPlayer::PlayingState,
        .isCompleted = m_player->mediaStatus() == QMediaPlayer::EndOfMedia,
        .volume = sound ? double(sound->volume()) : 1.0,
        .isMuted = sound && sound->isMuted(),
    });
    if (m_reported) {
        // This is the last report with only its position brought up to date, so equality with the
        // current fields means that nothing but the position has moved.
        LyricsPresentationVideoPlaybackStatus::Fields moved = m_reported->fields();
        moved.position = now.position();
        // While it plays, the position alone is reported in steps; a seek back at once.
        const qint64 step = (now.position() - m_reported->position()).count();
        // The step is measured from the last report, not the last signal, so small moves add up
        // until they reach kPositionStepMs. From 1000 ms back to 900 the step is -100, which is
        // reported at once.
        if (moved == now.fields() && (step == 0 || (step > 0 && step < kPositionStepMs)))
            return;
    }
    m_reported = now;
    Q_EMIT playbackStatusChanged();
}

} // namespace melodeck
