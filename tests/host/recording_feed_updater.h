#pragma once

#include "updates/feed_updater.h"
#include "updates/install_location.h"

#include <QStringList>

#include <mutex>
#include <optional>

namespace melodeck::test {

// The feed-driven updater as a test sees it: every call the host makes, in order, and the
// callbacks it was given, for the test to call from a thread of its own.
class RecordingFeedUpdater final : public host::FeedUpdater
{
public:
    bool acceptsKey = true;
    std::function<void()> onCleanUp;

    QStringList calls() const
    {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }
    std::function<void()> dismissed() const { return locked(m_dismissed); }
    std::function<int()> canShutdown() const { return locked(m_canShutdown); }
    std::function<void()> shutdownRequest() const { return locked(m_shutdownRequest); }
    std::function<int(const QString &)> runInstaller() const { return locked(m_runInstaller); }

    void setFeedUrl(const QByteArray &url) override
    {
        record(QStringLiteral("feed ") + QString::fromUtf8(url));
    }
    bool setPublicKey(const QByteArray &key) override
    {
        record(QStringLiteral("key ") + QString::fromLatin1(key));
        return acceptsKey;
    }
    void setBuildVersion(const QString &build) override
    {
        record(QStringLiteral("build ") + build);
    }
    void setAutomaticChecks(bool enabled) override
    {
        record(enabled ? QStringLiteral("automatic checks on")
                       : QStringLiteral("automatic checks off"));
    }
    void setDismissedCallback(std::function<void()> callback) override
    {
        keep(m_dismissed, std::move(callback), QStringLiteral("dismissed callback"));
    }
    void setCanShutdownCallback(std::function<int()> callback) override
    {
        keep(m_canShutdown, std::move(callback), QStringLiteral("can-shutdown callback"));
    }
    void setShutdownRequestCallback(std::function<void()> callback) override
    {
        keep(m_shutdownRequest, std::move(callback), QStringLiteral("shutdown-request callback"));
    }
    void setRunInstallerCallback(std::function<int(const QString &)> callback) override
    {
        keep(m_runInstaller, std::move(callback), QStringLiteral("run-installer callback"));
    }
    void start() override { record(QStringLiteral("start")); }
    void checkWithWindow() override { record(QStringLiteral("check with window")); }
    void cleanUp() override
    {
        record(QStringLiteral("clean-up"));
        if (onCleanUp)
            onCleanUp();
    }

private:
    void record(const QString &call)
    {
        const std::lock_guard lock(m_mutex);
        m_calls.append(call);
    }
    template <typename F> void keep(F &slot, F callback, const QString &call)
    {
        const std::lock_guard lock(m_mutex);
        slot = std::move(callback);
        m_calls.append(call);
    }
    template <typename F> F locked(const F &slot) const
    {
        const std::lock_guard lock(m_mutex);
        return slot;
    }

    mutable std::mutex m_mutex;
    QStringList m_calls;
    std::function<void()> m_dismissed;
    std::function<int()> m_canShutdown;
    std::function<void()> m_shutdownRequest;
    std::function<int(const QString &)> m_runInstaller;
};

// The installer's recorded folder, as the test sets it.
class FixedInstallLocation final : public host::InstallLocationSource
{
public:
    std::optional<QString> value;
    std::optional<QString> read() const override { return value; }
};

} // namespace melodeck::test
