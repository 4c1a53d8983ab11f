/*
 * Puts fakes in place of the ports the main screen talks to, so a test can drive and inspect it
 * without the real neighbours. FakeNeighbours::overrides() builds the ports for a registry, and
 * what the shell does through them lands in `calls`, `dispatched` or the navigator's `pushes` and
 * `pops`. In the other direction, a test sets a value on one of the channel providers, and the
 * overridden command provider that watches it passes the value on as a command. The callbacks
 * capture the FakeNeighbours by pointer, so it must stay at its address and outlive the registries
 * built from it.
 */
#pragma once

#include "fake_app_lifecycle.h"
#include "registry/notifier.h"
#include "registry/provider.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/account_port.h"
#include "shell/ports/chat_port.h"
#include "shell/ports/chat_screens_port.h"
#include "shell/ports/import_port.h"
#include "shell/ports/live_sessions_port.h"
#include "shell/ports/notifications_port.h"
#include "shell/ports/organization_screens_port.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/song_library_port.h"
#include "shell/ports/song_screens_port.h"
#include "shell/ports/song_viewer_port.h"
#include "shell/ports/songbook_screens_port.h"
#include "test_registry.h"

#include <QStringList>

namespace melodeck::test {

// A channel of numbered values the test publishes, standing in for a neighbour's holder.
template <typename T> class Channel : public Notifier<std::optional<T>>
{
public:
    // Starts empty: nullopt stands for no command waiting.
    explicit Channel(Ref &ref) : Notifier<std::optional<T>>(ref, std::nullopt) {}
    // The base class depends on T, so setState is found only through `this->`.
    void set(std::optional<T> value) { this->setState(std::move(value)); }
};

// Pushes recorded instead of shown: "<screen file name> key=value ...".
class RecordingNavigator final : public ShellNavigator
{
public:
    // Returns null because no screen is created; the recorded text is the whole effect.
    QObject *push(const QUrl &screen, const QVariantMap &properties) override
    {
        // "SettingsPlaceholder.qml" becomes "SettingsPlaceholder": the name is cut at its first
        // dot.
        QString entry = screen.fileName().section(u'.', 0, 0);
        // A QVariantMap iterates in key order, so an entry with several properties reads the same
        // on each run.
        for (auto it = properties.begin(); it != properties.end(); ++it)
            entry += u' ' + it.key() + u'=' + it.value().toString();
        pushes.append(entry);
        return nullptr;
    }
    void popToFirst() override { ++pops; }

    QStringList pushes;
    int pops = 0;
};

inline const NotifierProvider<Channel<NotificationTapCommand>> testNotificationChannel{
    QStringLiteral("testNotificationChannel")};
inline const NotifierProvider<Channel<ChatAttachmentCommand>> testAttachmentChannel{
    QStringLiteral("testAttachmentChannel")};
inline const NotifierProvider<Channel<ChatWorkspaceCommand>> testChatWorkspaceChannel{
    QStringLiteral("testChatWorkspaceChannel")};

// Every neighbour of the shell faked: calls are recorded by name in `calls`, commands come
// from the test's channels, and the notification channel's consume follows its holder.
struct FakeNeighbours
{
    // Tests compare the whole list, order included, so clear it before the step under test.
    QStringList calls;
    // Read when markRead runs, so a test may still set it after the registry is built.
    bool markReadFails = false;
    QList<NotificationTapDestination> dispatched;
    // Shared with the registry, so a test can move the state while the screen is attached.
    std::shared_ptr<FakeAppLifecycle> lifecycle = std::make_shared<FakeAppLifecycle>();
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();

    std::function<void(ProviderContainer &)> record(const QString &name)
    {
        // The name is copied into the callback, which runs long after the argument is gone.
        return [this, name](ProviderContainer &) { calls.append(name); };
    }

    std::vector<Override> overrides()
    {
        SongLibraryPort library;
        library.discardRecentlyOpenedSongs = record(u"recentSongs.discard"_qs);
        library.refreshSongbooksSilently = record(u"songbooks.refresh"_qs);
        library.refreshLoadedSongPagesSilently = record(u"songs.refresh"_qs);
        SetlistsPort setlists;
        // The coroutine never suspends, so the call is recorded before the caller gets its task.
        setlists.refreshSilently = [this](ProviderContainer &) -> QCoro::Task<> {
            calls.append(u"setlists.refresh"_qs);
            co_return;
        };
        LiveSessionsPort live;
        live.startLifecycleCoordinator = record(u"live.coordinator"_qs);
        live.connectForeground = record(u"live.connect"_qs);
        live.disconnectForeground = record(u"live.disconnect"_qs);
        live.discardLiveSessions = record(u"live.reload"_qs);
        ChatPort chat;
        chat.refreshThreads = record(u"chat.threads"_qs);
        chat.refreshUnreadSummary = record(u"chat.unread"_qs);
        NotificationsPort notifications;
        notifications.refreshNotifications = record(u"notifications.refresh"_qs);
        notifications.refreshAnnouncements = record(u"announcements.refresh"_qs);
        notifications.consumeTapCommand = [](ProviderContainer &container, int id) {
            auto &channel = container.notifier(testNotificationChannel);
            // Compared before the channel is emptied, which would lose the id. With id 3 held,
            // consuming 3 returns true and a second try returns false.
            const bool held = channel.state() && channel.state()->id == id;
            channel.set(std::nullopt);
            return held;
        };
        notifications.markRead = [this](ProviderContainer &, qint64 id) -> QCoro::Task<void> {
            calls.append(u"notifications.markRead %1"_qs.arg(id));
            // Thrown after the call is recorded, so a refused markRead still shows in `calls`. The
            // exception is kept in the task and reaches the caller when it awaits.
            if (markReadFails)
                throw std::runtime_error("refused");
            co_return;
        };
        notifications.dispatch = [this](ProviderContainer &, NotificationTapDestination d) {
            dispatched.append(d);
        };
        ImportPort imports;
        imports.refreshHistory = record(u"imports.refresh"_qs);
        return {
            appLifecycleProvider.overrideWithValue(lifecycle),
            shellNavigatorProvider.overrideWithValue(navigator),
            songLibraryPortProvider.overrideWithValue(library),
            setlistsPortProvider.overrideWithValue(setlists),
            liveSessionsPortProvider.overrideWithValue(live),
            chatPortProvider.overrideWithValue(chat),
            notificationsPortProvider.overrideWithValue(notifications),
            importPortProvider.overrideWithValue(imports),
            notificationTapCommandProvider.overrideWith(
                [](Ref &ref) { return ref.watch(testNotificationChannel); }),
            chatAttachmentCommandProvider.overrideWith(
                [](Ref &ref) { return ref.watch(testAttachmentChannel); }),
            chatWorkspaceCommandProvider.overrideWith(
                [](Ref &ref) { return ref.watch(testChatWorkspaceChannel); }),
        };
    }
};

} // namespace melodeck::test
