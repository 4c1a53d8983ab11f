#pragma once

#include "models/api/organization_response.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace melodeck {

// An organisation as the screens see it: { id, name, imageUrl, ownerId, type (the wire
// value), memberCount (-1 when the record has none) }.
QVariantMap organizationRecordToVariant(const OrganizationResponse &organization);
QVariantList organizationRecordsToVariant(const QList<OrganizationResponse> &organizations);

// A scope value for QML: null for all accessible, else the integer.
QVariant scopeToVariant(std::optional<qint64> scope);

} // namespace melodeck
