#pragma once

#include "models/api/organization_response.h"
#include "models/api/songbook_response.h"

#include <QList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace melodeck {

// The QML forms of the records the songbook screens hand around.

// A QVariant holding a SongbookResponse (as the shell hands it), else none.
std::optional<SongbookResponse> songbookFromVariant(const QVariant &value);
// { id, name, imageUrl }.
QVariantMap organizationToVariant(const OrganizationResponse &organization);
// { id, name, coverColor, coverIcon, coverImageUrl, organizationId, organizationName,
//   record } where `record` is the SongbookResponse itself.
QVariantMap songbookToVariant(const SongbookResponse &songbook,
                              const QList<OrganizationResponse> &organizations);
// The name of the songbook's organisation when the list holds it, else empty.
QString organizationName(const SongbookResponse &songbook,
                         const QList<OrganizationResponse> &organizations);

} // namespace melodeck
