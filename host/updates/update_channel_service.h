#pragma once

#include "method_channel/method_channel.h"
#include "updates/feed_updater.h"
#include "updates/install_location.h"
#include "updates/update_settings.h"
#include "updates/updater_notify_window.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck::host {

inline constexpr char kAppUpdatesChannel[] = "com.brightkelp.melodeck/app_updates";

// The host's side of the application's update channel. It answers one method, "start": it
// sets the feed-driven updater up once per process (the installer's feed for a copy the
// installer put in place, the portable feed, with the portable hand-over, for any other),
// shows the updater's window and answers "handled" when that window closes. A shutdown
// request of the updater closes the main window, and the call stays unanswered. Made once the
// engine has loaded, on the window's thread; released before the engine.
class UpdateChannelService : public QObject
{
    Q_OBJECT
public:
    using PortableUpdateLauncher = std::function<int(const QString &downloadedFile)>;

    struct Parts
    {
        MethodMessenger &messenger;
        QWindow &mainWindow;
        FeedUpdater &updater;
        const InstallLocationSource &installLocation;
        UpdateChannelSettings settings;
        // The folder that holds the program.
        QString programFolder;
        PortableUpdateLauncher launchPortableUpdate;
    };

    explicit UpdateChannelService(Parts parts);
    // The clean-up: the updater's own (when it was set up), then the window is forgotten, a
    // pending call dropped unanswered and the channel released.
    ~UpdateChannelService() override;

    // Whether the installer put this copy in place: its recorded folder, read within 65,536
    // bytes, is the program's folder by file identity.
    bool isInstalledCopy() const;
    // Answers a pending "start" with "handled"; nothing when none waits.
    void completePendingStart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handleUpdateCall(const MethodCall &call, PendingReply reply);
    bool configure();

    MethodMessenger &m_messenger;
    QPointer<QWindow> m_window;
    FeedUpdater &m_updater;
    const InstallLocationSource &m_installLocation;
    UpdateChannelSettings m_settings;
    QString m_programFolder;
    PortableUpdateLauncher m_launchPortableUpdate;
    std::shared_ptr<UpdaterNotifyWindow> m_notifyWindow;
    bool m_initialised = false;
    std::optional<PendingReply> m_pending;
};

} // namespace melodeck::host
