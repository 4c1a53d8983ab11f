#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace melodeck::host {

// What the update channel needs of the deployment: the download server's two feeds, the key
// that signs the releases in them, this build's number and the installer's application id.
struct UpdateChannelSettings
{
    QByteArray installedFeedUrl;
    QByteArray portableFeedUrl;
    QByteArray publicKey;
    QString buildVersion;
    QString installerId;

    // From the configuration file's "RELEASE_DOWNLOAD_BASE_URL" (an https origin),
    // "UPDATE_PUBLIC_KEY" and "WINDOWS_INSTALLER_ID", and the build number this program was
    // built with. A download server that is not an https origin gives no feeds.
    static UpdateChannelSettings
    fromDeployment(const std::function<QString(const QString &key)> &setting);
};

} // namespace melodeck::host
