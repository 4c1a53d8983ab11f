/*
 * Plays bundled sounds without making the caller wait. Each sound keeps its asset path, player,
 * session and current load in one shared block, and a play is a coroutine that holds this block
 * for as long as it runs. Its steps depend on their order: configure the session, activate it,
 * wait for the asset, seek to zero, play. An exception from a step skips the rest and ends in a
 * single warning.
 */
#include "notifications/application/app_sound_effects.h"

#include "async/shared_run.h"
#include "core/failure_summary.h"
#include "platform_providers.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSoundEffects, "melodeck.sound_effects", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

SoundEffectPlayer::SoundEffectPlayer(QString assetPath, std::unique_ptr<AudioPlayer> player,
                                     std::shared_ptr<AudioSession> session)
    : m_shared(std::make_shared<Shared>(
          Shared{std::move(assetPath), std::move(player), std::move(session), nullptr}))
{
}

void SoundEffectPlayer::play()
{
    // The task is dropped on purpose: a QCoro task starts at once and runs on without its handle.
    playOnce(m_shared);
}

QCoro::Task<void> SoundEffectPlayer::load(std::shared_ptr<Shared> shared)
{
    auto loading = shared->player->loadUrl(QUrl(u"qrc:/"_s + shared->assetPath));
    co_await loading;
}

QCoro::Task<> SoundEffectPlayer::playOnce(std::shared_ptr<Shared> shared)
{
    try {
        auto configuring = shared->session->configure(AudioSessionConfiguration::interfaceSounds());
        co_await configuring;
        auto activating = shared->session->activate();
        co_await activating;
        // The run is stored before the wait below, so a second play that arrives during the load
        // joins it. After a success it stays set and later plays load nothing.
        if (!shared->load) {
            shared->load = std::make_shared<SharedRun>();
            const std::function<QCoro::Task<void>()> work = [shared] { return load(shared); };
            const std::function<void()> finished = [] {};
            shared->load->start(work, finished);
        }
        // This copy keeps the run alive if another play fails and resets the shared pointer
        // meanwhile.
        const std::shared_ptr<SharedRun> loading = shared->load;
        auto loaded = loading->wait();
        co_await loaded;
        // A sound still playing starts again from the beginning.
        auto seeking = shared->player->seek(Milliseconds(0));
        co_await seeking;
        auto playing = shared->player->play();
        co_await playing;
    } catch (...) {
        qCWarning(lcSoundEffects).noquote()
            << u"Sound effect playback failed for "_s + shared->assetPath << "-"
            << failureSummary(std::current_exception());
        // A failure of any step clears the load, so even a refused activation makes the next play
        // load the asset again.
        shared->load.reset();
    }
}

AppSoundEffects::AppSoundEffects(const AudioPlayerFactory &players,
                                 std::shared_ptr<AudioSession> session)
    : m_messageSent(u"assets/sounds/message_sent.mp3"_s, players(), session),
      m_messageReceived(u"assets/sounds/message_received.mp3"_s, players(), session),
      m_messageReceivedInChat(u"assets/sounds/message_received_in_chat.mp3"_s, players(), session),
      m_notificationReceived(u"assets/sounds/notification_received.mp3"_s, players(), session)
{
}

const Provider<std::shared_ptr<AppSoundEffects>> appSoundEffectsProvider{
    u"appSoundEffectsProvider"_s, [](Ref &ref) {
        return std::make_shared<AppSoundEffects>(ref.watch(audioPlayerFactoryProvider),
                                                 ref.watch(audioSessionProvider));
    }};

} // namespace melodeck
