#include "shell/shell_screens.h"

#include "registry/qml_holder.h"
#include "shell/ports/organization_screens_port.h"

#include <QQmlEngine>

namespace melodeck {

QUrl ShellScreens::organizationsSection() const
{
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    return container ? container->read(organizationScreensPortProvider).organizationsSection
                     : QUrl();
}

} // namespace melodeck
