/*
 * Supplies the platform parts where no feed-driven updater exists: stubs that ignore settings,
 * refuse the key and report no location, so the update channel can be built without platform
 * checks of its own.
 */
#include "updates/host_updater_parts.h"

namespace melodeck::host {

namespace {

class NoFeedUpdater final : public FeedUpdater
{
public:
    void setFeedUrl(const QByteArray &) override {}
    // This refusal makes UpdateChannelService::configure() stop before it sets callbacks or calls
    // start().
    bool setPublicKey(const QByteArray &) override { return false; }
    void setBuildVersion(const QString &) override {}
    void setAutomaticChecks(bool) override {}
    void setDismissedCallback(std::function<void()>) override {}
    void setCanShutdownCallback(std::function<int()>) override {}
    void setShutdownRequestCallback(std::function<void()>) override {}
    void setRunInstallerCallback(std::function<int(const QString &)>) override {}
    void start() override {}
    void checkWithWindow() override {}
    void cleanUp() override {}
};

class NoInstallLocation final : public InstallLocationSource
{
public:
    std::optional<QString> read() const override { return std::nullopt; }
};

} // namespace

std::unique_ptr<FeedUpdater> systemFeedUpdater()
{
    return std::make_unique<NoFeedUpdater>();
}

std::unique_ptr<InstallLocationSource> systemInstallLocation(const QString &)
{
    return std::make_unique<NoInstallLocation>();
}

std::unique_ptr<PortableUpdateSystem> systemPortableUpdate()
{
    // MainWindowHost tests for null and then uses a launcher that returns -1.
    return nullptr;
}

} // namespace melodeck::host
