// The feed-driven updater's binding, compiled only for Windows, where its library is linked.
// The updater's callbacks are plain functions without a context, so the binding keeps the
// process's one set of callbacks itself.
#include "updates/host_updater_parts.h"

#include <mutex>
#include <string>

// The functions of the updater's library that the host calls.
extern "C" {
void __cdecl win_sparkle_set_appcast_url(const char *url);
int __cdecl win_sparkle_set_eddsa_public_key(const char *pubkey);
void __cdecl win_sparkle_set_app_build_version(const wchar_t *build);
void __cdecl win_sparkle_set_automatic_check_for_updates(int state);
void __cdecl win_sparkle_set_update_dismissed_callback(void(__cdecl *callback)());
void __cdecl win_sparkle_set_can_shutdown_callback(int(__cdecl *callback)());
void __cdecl win_sparkle_set_shutdown_request_callback(void(__cdecl *callback)());
void __cdecl win_sparkle_set_user_run_installer_callback(int(__cdecl *callback)(const wchar_t *));
void __cdecl win_sparkle_init();
void __cdecl win_sparkle_check_update_with_ui();
void __cdecl win_sparkle_cleanup();
}

namespace melodeck::host {

namespace {

// Holds the functions that the library's context-free callbacks forward to. The mutex guards all
// four, because the library may call from its own threads while the host replaces one.
struct UpdaterCallbacks
{
    std::mutex mutex;
    std::function<void()> dismissed;
    std::function<int()> canShutdown;
    std::function<void()> shutdownRequest;
    std::function<int(const QString &)> runInstaller;
};

// A local static is constructed on first use, and C++ makes that construction thread-safe, so a
// callback on another thread can be the first caller.
UpdaterCallbacks &callbacks()
{
    static UpdaterCallbacks instance;
    return instance;
}

// Returns a copy taken under the lock. The caller runs it after the lock is released, so a
// function may itself set a callback without deadlocking, and a replacement does not destroy the
// copy that is running.
template <typename Function> Function callback(Function UpdaterCallbacks::*member)
{
    UpdaterCallbacks &all = callbacks();
    const std::lock_guard lock(all.mutex);
    return all.*member;
}

void __cdecl onDismissed()
{
    if (const auto run = callback(&UpdaterCallbacks::dismissed))
        run();
}

// With no function kept the answer is 0, which tells the library that the host cannot shut down
// now.
int __cdecl onCanShutdown()
{
    const auto run = callback(&UpdaterCallbacks::canShutdown);
    return run ? run() : 0;
}

void __cdecl onShutdownRequest()
{
    if (const auto run = callback(&UpdaterCallbacks::shutdownRequest))
        run();
}

// -1 reports an error to the library, here when no function is kept or no file is given. Otherwise
// the kept function's own result is passed on.
int __cdecl onRunInstaller(const wchar_t *file)
{
    const auto run = callback(&UpdaterCallbacks::runInstaller);
    return run && file ? run(QString::fromWCharArray(file)) : -1;
}

// Replaces the kept function under the same lock that callback() takes, so a reader gets either
// the old function or the new one, whole.
template <typename Function> void keep(Function UpdaterCallbacks::*member, Function function)
{
    UpdaterCallbacks &all = callbacks();
    const std::lock_guard lock(all.mutex);
    all.*member = std::move(function);
}

// Forwards each call to the library. The object has no state of its own: the callbacks live in the
// process-wide set, so a second instance would replace the first one's functions.
class WinSparkleUpdater final : public FeedUpdater
{
public:
    void setFeedUrl(const QByteArray &url) override
    {
        win_sparkle_set_appcast_url(url.constData());
    }
    bool setPublicKey(const QByteArray &base64Key) override
    {
        // The library answers 0 for a key it does not accept, which becomes false here.
        return win_sparkle_set_eddsa_public_key(base64Key.constData()) != 0;
    }
    void setBuildVersion(const QString &build) override
    {
        const std::wstring text = build.toStdWString();
        win_sparkle_set_app_build_version(text.c_str());
    }
    void setAutomaticChecks(bool enabled) override
    {
        win_sparkle_set_automatic_check_for_updates(enabled ? 1 : 0);
    }
    void setDismissedCallback(std::function<void()> function) override
    {
        // The function is stored before its forwarder is registered, so a call that arrives at
        // once already finds it. The other three setters keep the same order.
        keep(&UpdaterCallbacks::dismissed, std::move(function));
        win_sparkle_set_update_dismissed_callback(&onDismissed);
    }
    void setCanShutdownCallback(std::function<int()> function) override
    {
        keep(&UpdaterCallbacks::canShutdown, std::move(function));
        win_sparkle_set_can_shutdown_callback(&onCanShutdown);
    }
    void setShutdownRequestCallback(std::function<void()> function) override
    {
        keep(&UpdaterCallbacks::shutdownRequest, std::move(function));
        win_sparkle_set_shutdown_request_callback(&onShutdownRequest);
    }
    void setRunInstallerCallback(std::function<int(const QString &)> function) override
    {
        keep(&UpdaterCallbacks::runInstaller, std::move(function));
        win_sparkle_set_user_run_installer_callback(&onRunInstaller);
    }
    void start() override { win_sparkle_init(); }
    void checkWithWindow() override { win_sparkle_check_update_with_ui(); }
    void cleanUp() override { win_sparkle_cleanup(); }
};

} // namespace

std::unique_ptr<FeedUpdater> systemFeedUpdater()
{
    return std::make_unique<WinSparkleUpdater>();
}

} // namespace melodeck::host
