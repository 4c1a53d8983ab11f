#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace melodeck::host {

// The feed-driven updater as the host drives it. It reads the release feed, verifies every
// download against the public key before it runs an installer or hands the file over, and
// shows a window of its own. Its callbacks may come on a thread of its own.
class FeedUpdater
{
public:
    virtual ~FeedUpdater() = default;

    virtual void setFeedUrl(const QByteArray &url) = 0;
    // False when the key cannot be used.
    virtual bool setPublicKey(const QByteArray &base64Key) = 0;
    virtual void setBuildVersion(const QString &build) = 0;
    virtual void setAutomaticChecks(bool enabled) = 0;
    // The window closed without an installation.
    virtual void setDismissedCallback(std::function<void()> callback) = 0;
    // 1 when the program may be ended for an installation.
    virtual void setCanShutdownCallback(std::function<int()> callback) = 0;
    // The program is to end so that an installation can run.
    virtual void setShutdownRequestCallback(std::function<void()> callback) = 0;
    // Runs the verified download itself: 1 when started, -1 when that failed.
    virtual void setRunInstallerCallback(std::function<int(const QString &file)> callback) = 0;
    virtual void start() = 0;
    // Checks the feed and shows the updater's window; returns at once.
    virtual void checkWithWindow() = 0;
    virtual void cleanUp() = 0;
};

} // namespace melodeck::host
