#pragma once

#include "models/api/organization_response.h"
#include "models/api/songbook_copy_preview.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// One place a songbook can be copied to; the label does not take part in comparing.
struct SongbookCopyTargetSelection
{
    SongbookCopyTargetType type = SongbookCopyTargetType::personal;
    std::optional<qint64> organizationId;
    QString label;

    bool denotesSameTarget(const SongbookCopyTargetSelection &other) const
    {
        return type == other.type && organizationId == other.organizationId;
    }
};

// A personal songbook goes to any of the organisations; an organisation's songbook to the
// personal library, then any other organisation.
QList<SongbookCopyTargetSelection>
songbookCopyTargets(std::optional<qint64> sourceOrganizationId,
                    const QList<OrganizationResponse> &editableOrganizations,
                    const QString &personalLabel);

} // namespace melodeck
