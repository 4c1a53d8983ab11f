/*
 * Takes the version from the running application, with a compile-time macro as the fallback.
 */
#include "core/app_version_info.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace melodeck {

AppVersionInfo AppVersionInfo::current()
{
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral(MELODECK_VERSION);
    // The build number comes from its macro even when the version was set at run time.
    return AppVersionInfo{version, QStringLiteral(MELODECK_BUILD_NUMBER)};
}

const FutureProvider<AppVersionInfo> appVersionInfoProvider = makeFutureProvider<AppVersionInfo>(
    u"appVersionInfoProvider"_s,
    [](Ref &) -> QCoro::Task<AppVersionInfo> { co_return AppVersionInfo::current(); });

} // namespace melodeck
