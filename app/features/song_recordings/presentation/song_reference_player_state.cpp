/*
 * Streams one reference address through an audio player and keeps the state its view shows.
 * Attaching, a new address or a retry starts initializeDirectAudio, a coroutine that creates the
 * player, prepares the audio session, loads and plays; the player's signals then update duration
 * and position. Replacing m_player is what cancels an earlier run: after its waits, a run compares
 * its own player with the current one and stops if they differ.
 */
#include "features/song_recordings/presentation/song_reference_player_state.h"

#include "audio/audio_player.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/recording_log.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

SongReferencePlayerState::SongReferencePlayerState(QObject *parent) : ScreenState(parent) {}

SongReferencePlayerState::~SongReferencePlayerState()
{
    // The player goes while the members are still intact, so its teardown cannot signal into a
    // half-destroyed object.
    endOfLife();
    release();
}

void SongReferencePlayerState::attached()
{
    if (m_directAudio)
        initializeDirectAudio();
}

QObject *SongReferencePlayerState::media() const
{
    return m_media;
}

void SongReferencePlayerState::setMedia(QObject *media)
{
    // An object of another type is stored as null, and playback then skips the audio session step.
    m_media = qobject_cast<ViewerRecordings *>(media);
    Q_EMIT changed();
}

void SongReferencePlayerState::setPlaybackUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT changed();
    // Before attachment the address is just stored, and attached() starts with it.
    if (isAttached())
        resetForMedia();
}

// m_loading covers the session and load steps; after them the player's own state decides, so a
// stall in mid-stream counts as busy too.
bool SongReferencePlayerState::busy() const
{
    if (m_loading || !m_player)
        return m_loading;
    const AudioProcessingState state = m_player->state().processingState;
    return state == AudioProcessingState::loading || state == AudioProcessingState::buffering;
}

bool SongReferencePlayerState::playing() const
{
    return m_player && m_player->state().playing;
}

// A duration of 0 means unknown and sets no limit. With 60000 known, a reported 61000 is shown as
// 60000.
double SongReferencePlayerState::positionMs() const
{
    const Milliseconds shown =
        m_duration.count() > 0 ? std::min(m_position, m_duration) : m_position;
    return double(shown.count());
}

QString SongReferencePlayerState::positionText() const
{
    return CompactTakeRules::formatPlayerDuration(Milliseconds(qint64(positionMs())));
}

QString SongReferencePlayerState::durationText() const
{
    return CompactTakeRules::formatPlayerDuration(m_duration);
}

void SongReferencePlayerState::release()
{
    if (!m_player)
        return;
    m_player->disconnect(this);
    m_player.reset();
}

QCoro::Task<> SongReferencePlayerState::initializeDirectAudio()
{
    if (!registry())
        co_return;
    auto alive = aliveGuard();
    m_player = registry()->read(audioPlayerFactoryProvider)();
    // Kept to recognise this run's player after a wait, when m_player may hold another one or
    // none.
    AudioPlayer *player = m_player.get();
    m_loading = true;
    m_failed = false;
    m_duration = Milliseconds(0);
    m_position = Milliseconds(0);
    Q_EMIT changed();
    // The end is handled once per playback: a streamed source that the seek back puts at its
    // end again reports the end again, and seeking once more would loop for ever.
    auto endHandled = std::make_shared<bool>(false);
    connect(player, &AudioPlayer::stateChanged, this,
            [this, player, endHandled](AudioPlayerState state) {
                const bool atEnd = state.processingState == AudioProcessingState::completed;
                if (state.playing && !atEnd) {
                    *endHandled = false;
                    m_heldAtStart = false;
                } else if (atEnd && !*endHandled && m_player.get() == player) {
                    // An ended reference waits at its start.
                    *endHandled = true;
                    m_heldAtStart = true;
                    // Set by hand, because the position handler ignores reports while
                    // m_heldAtStart is set.
                    m_position = Milliseconds(0);
                    player->pause();
                    player->seek(Milliseconds(0));
                }
                Q_EMIT changed();
            });
    connect(player, &AudioPlayer::durationChanged, this,
            [this](std::optional<Milliseconds> duration) {
                const Milliseconds next = duration.value_or(Milliseconds(0));
                if (next == m_duration)
                    return;
                m_duration = next;
                Q_EMIT changed();
            });
    connect(player, &AudioPlayer::positionChanged, this, [this](Milliseconds position) {
        // After its end the reference shows its start until it plays or is moved.
        if (m_heldAtStart)
            return;
        m_position = position;
        Q_EMIT changed();
    });
    try {
        if (m_media) {
            auto preparing = m_media->ensurePlaybackAudioSession();
            co_await preparing;
            // The view may have gone or the player been replaced during the wait. The guard is
            // tested first, since m_player must not be read once this object is destroyed.
            if (!alive || m_player.get() != player)
                co_return;
        }
        auto loading = player->loadUrl(QUrl(m_url));
        co_await loading;
        if (!alive || m_player.get() != player)
            co_return;
        // Cleared before play is awaited, so toggle() works however long that wait lasts.
        m_loading = false;
        Q_EMIT changed();
        auto playing = player->play();
        co_await playing;
    } catch (const std::exception &error) {
        if (!alive)
            co_return;
        qCDebug(lcRecording) << "Failed to play song reference audio: " << error.what();
        // A late failure of a replaced player must not mark its successor as failed.
        if (m_player.get() != player)
            co_return;
        m_loading = false;
        m_failed = true;
        Q_EMIT changed();
    }
}

void SongReferencePlayerState::resetForMedia()
{
    // This makes a run still waiting give up. Such a run returns without clearing m_loading, so
    // that is done here.
    release();
    m_loading = false;
    m_failed = false;
    Q_EMIT changed();
    if (m_directAudio)
        initializeDirectAudio();
}

void SongReferencePlayerState::toggle()
{
    if (!m_player || m_loading)
        return;
    // A failed player is still held but has nothing to resume, so the button loads the address
    // again.
    if (m_failed) {
        resetForMedia();
        return;
    }
    if (playing())
        m_player->pause();
    else
        m_player->play();
}

void SongReferencePlayerState::seek(double milliseconds)
{
    if (!m_player)
        return;
    // Lifted before the seek, so the position it reports is shown again.
    m_heldAtStart = false;
    m_player->seek(Milliseconds(std::llround(milliseconds)));
}

} // namespace melodeck
