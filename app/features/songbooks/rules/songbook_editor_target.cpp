#include "features/songbooks/rules/songbook_editor_target.h"

#include "localization/translator.h"
#include "models/api/organization_lookup.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongbookEditorTarget SongbookEditorTarget::initial(bool isEditing,
                                                   std::optional<qint64> songbookOrganizationId,
                                                   std::optional<qint64> initialOrganizationId)
{
    if (isEditing)
        return {songbookOrganizationId, true};
    if (!initialOrganizationId)
        return {};
    if (*initialOrganizationId == -1)
        return {std::nullopt, true};
    return {initialOrganizationId, true};
}

QString SongbookEditorTarget::label(const QList<OrganizationResponse> &organizations) const
{
    if (chosen && !organizationId)
        return Tr::t(u"common.personal"_s);
    if (chosen) {
        const OrganizationResponse *found = findOrganization(organizations, *organizationId);
        return found ? found->name() : Tr::t(u"common.select"_s);
    }
    return organizations.isEmpty() ? Tr::t(u"common.personal"_s) : Tr::t(u"common.select"_s);
}

SongbookEditorTarget
SongbookEditorTarget::settled(const QList<OrganizationResponse> &organizations) const
{
    SongbookEditorTarget next = *this;
    if (next.chosen && next.organizationId &&
        !findOrganization(organizations, *next.organizationId))
        next = {};
    if (!next.chosen && organizations.isEmpty())
        next = {std::nullopt, true};
    return next;
}

std::optional<qint64> SongbookEditorTarget::pickerSelection() const
{
    if (isPersonal())
        return -1;
    return organizationId;
}

SongbookEditorTarget SongbookEditorTarget::picked(qint64 value)
{
    if (value == -1)
        return {std::nullopt, true};
    return {value, true};
}

} // namespace melodeck
