/*
 * Reads the update channel's settings through a lookup function that the caller supplies, and
 * turns the download server's address into two feed addresses. The feeds are filled in only if the
 * address is a bare https origin; otherwise both stay empty while the key, installer id and build
 * number are still returned.
 */
#include "updates/update_settings.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcUpdateSettings, "melodeck.host.updates", QtInfoMsg)

namespace melodeck::host {

UpdateChannelSettings
UpdateChannelSettings::fromDeployment(const std::function<QString(const QString &key)> &setting)
{
    UpdateChannelSettings settings;
    settings.publicKey = setting(QStringLiteral("UPDATE_PUBLIC_KEY")).trimmed().toLatin1();
    settings.installerId = setting(QStringLiteral("WINDOWS_INSTALLER_ID")).trimmed();
    settings.buildVersion = QStringLiteral(MELODECK_BUILD_NUMBER);
    const QString base = setting(QStringLiteral("RELEASE_DOWNLOAD_BASE_URL")).trimmed();
    const QUrl server(base, QUrl::StrictMode);
    if (server.isValid() && server.scheme() == QLatin1String("https") && !server.host().isEmpty() &&
        server.userInfo().isEmpty() && !server.hasQuery() && !server.hasFragment() &&
        (server.path().isEmpty() || server.path() == u"/")) {
        // A lone "/" passes the check above and is dropped here, so the appended paths do not
        // begin with two slashes. A port stays in the origin.
        QString origin = server.toString(QUrl::RemovePath | QUrl::StripTrailingSlash);
        settings.installedFeedUrl =
            (origin + QStringLiteral("/melodeck/appcast-windows.xml")).toUtf8();
        settings.portableFeedUrl =
            (origin + QStringLiteral("/melodeck/appcast-windows-portable.xml")).toUtf8();
    } else if (!base.isEmpty()) {
        // An empty setting leaves the feeds empty without a warning. The message omits the
        // rejected value, which may contain a user name and password.
        qCWarning(lcUpdateSettings) << "RELEASE_DOWNLOAD_BASE_URL is not an https address";
    }
    return settings;
}

} // namespace melodeck::host
