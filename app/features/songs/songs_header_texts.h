#pragma once

#include "models/api/organization_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The scope chip's text: all songs, personal, or the organisation's name (all songs again
// for an organisation the list lacks).
QString songsScopeLabel(std::optional<qint64> scope,
                        const QList<OrganizationResponse> &organizations);

// The search field's hint for the scope: "Search all songs", or "Search in <library>".
QString songsSearchHint(std::optional<qint64> scope,
                        const QList<OrganizationResponse> &organizations);

// The songbook filter button's text.
QString songbookChipLabel(bool unfiled, const std::optional<QString> &songbookName);

} // namespace melodeck
