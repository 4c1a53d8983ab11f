#pragma once

#include "features/admin/domain/admin_announcement_records.h"
#include "registry/provider.h"

#include <QList>

namespace melodeck {

// Every announcement the service holds, in its order, for the admin seen when the list was
// built: empty without a request while there is no admin, and empty when the admin changed or
// the list was rebuilt while the request ran. A failure reaches the admin access check (a 403
// closes the console) and fails the list. Screens reload it by invalidating it.
extern const FutureProvider<QList<AdminAnnouncement>> adminAnnouncementsProvider;

} // namespace melodeck
