#include "app_main.h"

#include "app_runtime.h"

#include "static_qml_modules.h"

#include <QCoreApplication>

namespace melodeck {

int appMain(const QStringList &arguments)
{
    try {
        const StartupPaths paths = StartupPaths::defaults();
        if (AppRuntime::handOverToRunningInstance(arguments, paths)) {
            // The running instance shows itself; this one leaves as soon as its loop runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
            return 0;
        }
        auto runtime = AppRuntime::start(arguments, paths);
        runtime.release()->setParent(QCoreApplication::instance());
        return 0;
    } catch (const std::exception &error) {
        return showStartupError(QString::fromUtf8(error.what())) ? 0 : 1;
    }
}

} // namespace melodeck
