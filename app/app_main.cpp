/*
 * Starts the application image inside a host that already owns the Qt application object: a launch
 * either passes its arguments to an instance that is already running or starts an AppRuntime of
 * its own. The runtime ends up as a child of the application object, and a weak pointer to it is
 * kept only in main mode. appHostAccess reads that pointer, so it returns empty access until
 * appMain has started a main-mode runtime.
 */
#include "app_main.h"

#include "app_runtime.h"
#include "core/app_config.h"
#include "logging/library_logs.h"
#include "method_channel/in_process_messenger.h"
#include "startup_timing/startup_phase.h"

#include "static_qml_modules.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

namespace melodeck {

namespace {

#if defined(__GNUC__)
// The image's first static initialiser: the loader has mapped and linked it and its libraries.
__attribute__((constructor(101))) void markImageLoaded()
{
    markStartupPhase("image");
}
#endif

// A QPointer, so it turns null by itself once the application object has deleted the runtime.
QPointer<AppRuntime> &mainRuntime()
{
    static QPointer<AppRuntime> runtime;
    return runtime;
}

} // namespace

int appMain(const QStringList &arguments)
{
    quietUncategorizedDebugLines();
    try {
        const StartupPaths paths = StartupPaths::defaults();
        if (AppRuntime::handOverToRunningInstance(arguments, paths)) {
            // The running instance shows itself; this one leaves as soon as its loop runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
            return 0;
        }
        auto runtime = AppRuntime::start(arguments, paths);
        if (runtime->mode() == AppRuntime::Mode::Main)
            mainRuntime() = runtime.get();
        // Ownership passes from the smart pointer to the application object; release() comes first
        // so that only one of them deletes the runtime.
        runtime.release()->setParent(QCoreApplication::instance());
        return 0;
    } catch (const std::exception &error) {
        return showStartupError(QString::fromUtf8(error.what())) ? 0 : 1;
    }
}

AppHostAccess appHostAccess()
{
    AppRuntime *runtime = mainRuntime();
    if (!runtime)
        return {};
    // The lambda captures its own copy of the configuration and so does not reach back into the
    // runtime; an unset key reads as an empty string.
    const AppConfig config = runtime->container().read(appConfigProvider);
    return {&processMessenger(), runtime->mainWindow(),
            [config](const QString &key) { return config.value(key).value_or(QString()); }};
}

} // namespace melodeck
