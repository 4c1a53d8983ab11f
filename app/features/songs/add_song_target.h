#pragma once

#include "models/api/organization_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// Where a new song goes: an organisation, or the personal library without one.
struct SongImportTarget
{
    std::optional<qint64> organizationId;

    friend bool operator==(const SongImportTarget &, const SongImportTarget &) = default;
};

// The add-song dialog's starting target: personal for the personal scope or when the user
// edits songs in no organisation; the scope's organisation when the user edits songs there;
// otherwise none until the user picks one.
std::optional<SongImportTarget>
initialAddSongTarget(const QList<OrganizationResponse> &editableOrganizations,
                     std::optional<qint64> libraryScope);

// The selector's text: "Select" without a target, "Personal", or the organisation's name.
QString addSongTargetLabel(const std::optional<SongImportTarget> &target,
                           const QList<OrganizationResponse> &editableOrganizations);

} // namespace melodeck
