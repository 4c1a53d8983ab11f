#include "features/songbooks/rules/songbook_copy_targets.h"

namespace melodeck {

QList<SongbookCopyTargetSelection>
songbookCopyTargets(std::optional<qint64> sourceOrganizationId,
                    const QList<OrganizationResponse> &editableOrganizations,
                    const QString &personalLabel)
{
    QList<SongbookCopyTargetSelection> targets;
    if (sourceOrganizationId)
        targets.append({SongbookCopyTargetType::personal, std::nullopt, personalLabel});
    const SongbookCopyTargetType organizationType = sourceOrganizationId
                                                        ? SongbookCopyTargetType::crossOrganization
                                                        : SongbookCopyTargetType::organization;
    for (const OrganizationResponse &organization : editableOrganizations) {
        if (sourceOrganizationId && organization.id() == *sourceOrganizationId)
            continue;
        targets.append({organizationType, organization.id(), organization.name()});
    }
    return targets;
}

} // namespace melodeck
