#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#if defined(MELODECK_APP_LIBRARY)
#define MELODECK_APP_EXPORT Q_DECL_EXPORT
#else
#define MELODECK_APP_EXPORT Q_DECL_IMPORT
#endif

class QWindow;

namespace melodeck {

class MethodMessenger;

// The application image's entry. The host has created the QGuiApplication and
// passes its command line without the program name. Returns 0 when a window is
// up and the host should run the event loop; otherwise the exit code.
MELODECK_APP_EXPORT int appMain(const QStringList &arguments);

// What the host reaches inside the image once appMain has opened the main window: the
// process's one messenger of method channels, that window, and the deployment settings of
// the configuration file. All empty after a hand-over and in the presentation output
// window's process.
struct AppHostAccess
{
    MethodMessenger *messenger = nullptr;
    QWindow *mainWindow = nullptr;
    std::function<QString(const QString &key)> deploymentSetting;
};
MELODECK_APP_EXPORT AppHostAccess appHostAccess();

} // namespace melodeck
