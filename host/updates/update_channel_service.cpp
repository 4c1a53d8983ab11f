/*
 * Connects the application's update channel to the feed-driven updater. A call is checked in
 * handleUpdateCall, which configures the updater if needed, keeps the reply in m_pending and opens
 * the updater's window. The updater's callbacks come back as events posted to the main window,
 * where eventFilter answers the kept reply or closes the window.
 */
#include "updates/update_channel_service.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUpdateChannel, "melodeck.host.update_channel", QtInfoMsg)

namespace melodeck::host {

namespace {

// RegGetValueW's buffer for the recorded folder: a longer value does not count.
constexpr qsizetype kInstallLocationLimitBytes = 65536;

} // namespace

UpdateChannelService::UpdateChannelService(Parts parts)
    : m_messenger(parts.messenger), m_window(&parts.mainWindow), m_updater(parts.updater),
      m_installLocation(parts.installLocation), m_settings(std::move(parts.settings)),
      m_programFolder(std::move(parts.programFolder)),
      m_launchPortableUpdate(std::move(parts.launchPortableUpdate)),
      m_notifyWindow(std::make_shared<UpdaterNotifyWindow>(&parts.mainWindow))
{
    parts.mainWindow.installEventFilter(this);
    // The notifier is shared, not owned alone: the updater's callbacks hold it as well, so they
    // never need a pointer to this service.
    connect(&parts.mainWindow, &QObject::destroyed, this,
            [notify = m_notifyWindow] { notify->clear(); });
    m_messenger.setMethodCallHandler(QString::fromLatin1(kAppUpdatesChannel),
                                     [this](const MethodCall &call, PendingReply reply) {
                                         handleUpdateCall(call, std::move(reply));
                                     });
}

UpdateChannelService::~UpdateChannelService()
{
    if (m_initialised)
        m_updater.cleanUp();
    m_notifyWindow->clear();
    m_pending.reset();
    // The handler captured this, so an empty one must replace it before the object goes.
    m_messenger.setMethodCallHandler(QString::fromLatin1(kAppUpdatesChannel), {});
    if (m_window)
        m_window->removeEventFilter(this);
}

bool UpdateChannelService::isInstalledCopy() const
{
    // The limit of 65,536 bytes is 32,768 UTF-16 units with the NUL, so 32,767 characters still
    // count and 32,768 do not.
    const std::optional<QString> location = m_installLocation.read();
    // A REG_SZ holds its text and a terminating NUL in UTF-16.
    if (!location ||
        (location->size() + 1) * qsizetype(sizeof(char16_t)) > kInstallLocationLimitBytes)
        return false;
    return isSameFolder(*location, m_programFolder);
}

void UpdateChannelService::completePendingStart()
{
    if (!m_pending)
        return;
    // m_pending is emptied before the answer goes out, so a "start" that arrives during the answer
    // is not refused as busy.
    PendingReply reply = *std::exchange(m_pending, std::nullopt);
    reply.success(QStringLiteral("handled"));
}

bool UpdateChannelService::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == kUpdaterDismissedEvent) {
        completePendingStart();
        return true;
    }
    if (watched == m_window && event->type() == kShutdownRequestEvent) {
        qCInfo(lcUpdateChannel) << "The updater ends the program for an installation";
        m_window->close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void UpdateChannelService::handleUpdateCall(const MethodCall &call, PendingReply reply)
{
    if (call.method != QLatin1String("start")) {
        reply.notImplemented();
        return;
    }
    if (m_pending) {
        reply.error(QStringLiteral("busy"), QStringLiteral("Updater is already open"));
        return;
    }
    // After a failure m_initialised stays false, so the next "start" runs the whole configuration
    // again.
    if (!m_initialised && !configure()) {
        reply.error(QStringLiteral("configuration"),
                    QStringLiteral("Invalid update signing identity"));
        return;
    }
    // Kept before the window opens, because a dismissal that finds no pending reply answers
    // nothing.
    m_pending = std::move(reply);
    m_updater.checkWithWindow();
}

bool UpdateChannelService::configure()
{
    // Read once, so that the feed and the choice of launcher below agree.
    const bool installed = isInstalledCopy();
    m_updater.setFeedUrl(installed ? m_settings.installedFeedUrl : m_settings.portableFeedUrl);
    if (!m_updater.setPublicKey(m_settings.publicKey)) {
        qCWarning(lcUpdateChannel) << "The updater refused the release signing key";
        return false;
    }
    m_updater.setBuildVersion(m_settings.buildVersion);
    m_updater.setAutomaticChecks(false);
    // The callbacks may come on the updater's own thread: they only post to the window.
    m_updater.setDismissedCallback(
        [notify = m_notifyWindow] { notify->post(kUpdaterDismissedEvent); });
    m_updater.setCanShutdownCallback([] { return 1; });
    m_updater.setShutdownRequestCallback(
        [notify = m_notifyWindow] { notify->post(kShutdownRequestEvent); });
    // An installed copy leaves running the downloaded installer to the updater.
    if (!installed)
        m_updater.setRunInstallerCallback(m_launchPortableUpdate);
    // Comes after the feed, key, version and callbacks are in place. The flag follows it, so the
    // destructor calls cleanUp() only for an updater that was started.
    m_updater.start();
    m_initialised = true;
    return true;
}

} // namespace melodeck::host
