#pragma once

#include "core/org_access_forbidden_event.h"

#include <QObject>

namespace melodeck {

// The process-wide broadcast of forbidden organisations. Listeners connect to
// `published` and receive each event synchronously, in the publisher's turn.
class OrgAccessForbiddenEvents : public QObject
{
    Q_OBJECT
public:
    void publish(const OrgAccessForbiddenEvent &event) { Q_EMIT published(event); }

Q_SIGNALS:
    void published(const melodeck::OrgAccessForbiddenEvent &event);
};

OrgAccessForbiddenEvents &orgAccessForbiddenEvents();

// Publishes an api-error event for the id when it is absent or greater than 0; an id of
// 0 or less is ignored. Never fails.
void reportOrgAccessForbidden(std::optional<qint64> organizationId);

} // namespace melodeck
