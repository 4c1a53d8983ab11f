#pragma once

#include "models/api/organization_response.h"
#include "registry/async_value.h"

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

// Whether a scope menu's organisations are still on their way (nothing arrived and nothing
// failed), and whether they failed with nothing to show.
template <typename T> bool scopeOrganizationsLoading(const AsyncValue<T> &organizations)
{
    return !organizations.hasValue() && !organizations.hasError();
}
template <typename T> bool scopeOrganizationsFailed(const AsyncValue<T> &organizations)
{
    return organizations.hasError() && !organizations.hasValue();
}

} // namespace melodeck
