#include "notifications/notifications_overrides.h"

#include "notifications/application/inbox_tab_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "registry/qml_holder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::vector<Override> notificationsProviderOverrides()
{
    return {};
}

void registerNotificationsQmlHolders()
{
    QmlHolderCatalog::addProvider(u"notificationsProvider"_s, notificationsProvider);
    QmlHolderCatalog::addProvider(u"inboxTabProvider"_s, inboxTabProvider);
}

} // namespace melodeck
