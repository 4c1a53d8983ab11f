#pragma once

#include "registry/provider_container.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

namespace melodeck {

// Leaving and deleting outlive the screen that started them: they work through the
// registry, raise the exit request before the service is asked, and end silently when the
// signed-in user changed meanwhile. Both report failures themselves and never throw.
QCoro::Task<void> leaveOrganization(QPointer<ProviderContainer> container, qint64 organizationId,
                                    qint64 userId);
QCoro::Task<void> deleteOrganization(QPointer<ProviderContainer> container, qint64 organizationId,
                                     qint64 ownerId);

} // namespace melodeck
