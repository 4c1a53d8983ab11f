#include "audio/audio_player.h"

#include "audio/media_backend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoroSignal>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace melodeck {

namespace {

AudioProcessingState processingStateOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::LoadingMedia:
        return AudioProcessingState::loading;
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
        return AudioProcessingState::buffering;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        return AudioProcessingState::ready;
    case QMediaPlayer::EndOfMedia:
        return AudioProcessingState::completed;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::InvalidMedia:
        break;
    }
    return AudioProcessingState::idle;
}

// A load has settled once the source can play, or cannot be read.
bool loadSettled(QMediaPlayer::MediaStatus status)
{
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
           status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::EndOfMedia ||
           status == QMediaPlayer::InvalidMedia;
}

// A playing source has moved this far by the time it is looked at, unless it is stuck.
constexpr qint64 kStartedMs = 20;
constexpr int kStartCheckMs = 250;

} // namespace

QtAudioPlayer::QtAudioPlayer(QObject *parent)
    : AudioPlayer(parent), m_output((selectMediaBackend(), std::make_unique<QAudioOutput>())),
      m_player(std::make_unique<QMediaPlayer>())
{
    m_player->setAudioOutput(m_output.get());
    m_startCheck.setInterval(kStartCheckMs);
    connect(&m_startCheck, &QTimer::timeout, this, &QtAudioPlayer::checkStarted);
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        // The FFmpeg back end can report a frame from before the end after the end: once the
        // end was reported, only a seek, stop, load or new play moves the position back.
        const qint64 end = m_player->duration();
        if (m_reachedEnd && position < end)
            return;
        m_reachedEnd = end > 0 && position >= end;
        Q_EMIT positionChanged(Milliseconds(position));
    });
    connect(m_player.get(), &QMediaPlayer::durationChanged, this,
            [this] { Q_EMIT durationChanged(duration()); });
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this] {
        updateState();
        Q_EMIT loadProgressed();
    });
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &QtAudioPlayer::updateState);
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &message) {
                Q_EMIT loadProgressed();
                if (error != QMediaPlayer::NoError &&
                    m_player->mediaStatus() != QMediaPlayer::LoadingMedia)
                    Q_EMIT failed(message);
            });
}

QtAudioPlayer::~QtAudioPlayer()
{
    *m_alive = false;
    // A load still waiting wakes up, sees the player gone and throws.
    Q_EMIT loadProgressed();
    m_player->disconnect(this);
}

QCoro::Task<std::optional<Milliseconds>> QtAudioPlayer::loadFile(QString path)
{
    auto loaded = load(QUrl::fromLocalFile(path));
    co_return co_await loaded;
}

QCoro::Task<std::optional<Milliseconds>> QtAudioPlayer::loadUrl(QUrl url)
{
    auto loaded = load(std::move(url));
    co_return co_await loaded;
}

QCoro::Task<std::optional<Milliseconds>> QtAudioPlayer::load(QUrl source)
{
    const std::shared_ptr<bool> alive = m_alive;
    const quint64 generation = ++m_loadGeneration;
    if (!m_player->isAvailable())
        throw AudioPlayerError("No audio back end is available.");
    m_loaded = false;
    m_reachedEnd = false;
    m_startCheck.stop();
    m_player->stop();
    m_player->setSource(source);
    while (true) {
        if (!*alive)
            throw AudioPlayerError("The player was closed while loading.");
        if (generation != m_loadGeneration)
            throw AudioPlayerError("Loading was interrupted by another source.");
        if (m_player->error() != QMediaPlayer::NoError)
            throw AudioPlayerError(m_player->errorString().toStdString());
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        if (status == QMediaPlayer::InvalidMedia)
            throw AudioPlayerError("The audio source cannot be played.");
        if (loadSettled(status)) {
            m_loaded = true;
            co_return duration();
        }
        co_await qCoro(this, &QtAudioPlayer::loadProgressed);
    }
}

QCoro::Task<> QtAudioPlayer::play()
{
    m_reachedEnd = false;
    if (!m_loaded || m_player->mediaStatus() == QMediaPlayer::InvalidMedia)
        throw AudioPlayerError("No playable source is loaded.");
    // Qt's FFmpeg back end crashes in its audio thread when it plays without any output
    // device (a machine without a sound server), so nothing plays then.
    if (QMediaDevices::audioOutputs().isEmpty())
        throw AudioPlayerError("No audio output device is available.");
    m_player->play();
    // Qt 6.4's FFmpeg back end sets its reading thread going without holding that thread's
    // lock, so a thread just about to sleep misses it and the source never moves (seen on a
    // loaded machine). A seek would wake it for sure but throws away what the thread already
    // read, and the end of a short sound with it. Only a local source is watched: an address
    // can rightly wait on the network.
    const QUrl source = m_player->source();
    if (source.isLocalFile() || source.scheme() == QLatin1String("qrc")) {
        m_startCheckFrom = m_player->position();
        m_startCheck.start();
    }
    if (m_player->error() != QMediaPlayer::NoError)
        throw AudioPlayerError(m_player->errorString().toStdString());
    co_return;
}

QCoro::Task<> QtAudioPlayer::pause()
{
    m_startCheck.stop();
    m_player->pause();
    co_return;
}

QCoro::Task<> QtAudioPlayer::seek(Milliseconds position)
{
    m_reachedEnd = false;
    m_player->setPosition(position.count());
    co_return;
}

QCoro::Task<> QtAudioPlayer::stop()
{
    m_startCheck.stop();
    m_reachedEnd = false;
    m_player->stop();
    co_return;
}

Milliseconds QtAudioPlayer::position() const
{
    return Milliseconds(m_player->position());
}

std::optional<Milliseconds> QtAudioPlayer::duration() const
{
    const qint64 duration = m_player->duration();
    return duration > 0 ? std::optional(Milliseconds(duration)) : std::nullopt;
}

void QtAudioPlayer::checkStarted()
{
    if (m_player->playbackState() != QMediaPlayer::PlayingState ||
        m_player->mediaStatus() == QMediaPlayer::EndOfMedia ||
        m_player->position() - m_startCheckFrom >= kStartedMs) {
        m_startCheck.stop();
        return;
    }
    // Still where it started: the reading thread has long been asleep, so the wake-up that
    // pausing and playing again sends reaches it. It reads on from where it stopped.
    m_restarting = true;
    m_player->pause();
    m_player->play();
    m_restarting = false;
    updateState();
}

void QtAudioPlayer::updateState()
{
    // A restart of a source that did not move is no change of state to the caller.
    if (m_restarting)
        return;
    const AudioPlayerState next{processingStateOf(m_player->mediaStatus()),
                                m_player->playbackState() == QMediaPlayer::PlayingState};
    if (next == m_state)
        return;
    m_state = next;
    Q_EMIT stateChanged(m_state);
}

} // namespace melodeck
