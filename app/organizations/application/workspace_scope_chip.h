#pragma once

#include "models/api/organization_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// What a library area's scope chip shows: the scope's name ("Personal", the organisation's,
// else `allLabel`), its kind ("all", "personal" or "organization") and the organisation's logo.
struct WorkspaceScopeChip
{
    QString label;
    QString kind;
    QString imageUrl;
};

WorkspaceScopeChip workspaceScopeChip(std::optional<qint64> scope,
                                      const QList<OrganizationResponse> &organizations,
                                      const QString &allLabel);

} // namespace melodeck
