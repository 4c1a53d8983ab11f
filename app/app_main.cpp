#include "app_main.h"

#include "app_runtime.h"

#include "static_qml_modules.h"

#include <QCoreApplication>

namespace melodeck {

int appMain(const QStringList &arguments)
{
    try {
        auto runtime = AppRuntime::start(arguments, StartupPaths::defaults());
        runtime.release()->setParent(QCoreApplication::instance());
        return 0;
    } catch (const std::exception &error) {
        return showStartupError(QString::fromUtf8(error.what())) ? 0 : 1;
    }
}

} // namespace melodeck
