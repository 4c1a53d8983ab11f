/*
 * Supplies the permission groups and the translation key of each flag's label. The groups carry
 * flag names and not texts, so a view takes a name from a group and passes it to the label lookup.
 */
#include "organizations/screens/permission_labels.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantList PermissionLabels::groups()
{
    // Each flag name listed here needs an entry in the table of labelKey, spelled the same, or its
    // label key comes back empty.
    return {
        QVariantMap{{u"editing"_s, true},
                    {u"titleKey"_s, u"organization.permission_group_editing"_s},
                    {u"descriptionKey"_s, u"organization.permission_group_editing_desc"_s},
                    {u"permissions"_s,
                     QStringList{u"canEditSongs"_s, u"canEditSongbooks"_s, u"canEditSetlists"_s}}},
        QVariantMap{{u"editing"_s, false},
                    {u"titleKey"_s, u"organization.permission_group_actions"_s},
                    {u"descriptionKey"_s, u"organization.permission_group_actions_desc"_s},
                    {u"permissions"_s, QStringList{u"canEditOrganization"_s, u"canInviteMembers"_s,
                                                   u"canCopyOutOfOrganization"_s}}},
    };
}

QString PermissionLabels::labelKey(const QString &permission)
{
    // Built once, on the first call, and shared by later ones.
    static const QHash<QString, QString> keys{
        {u"canEditOrganization"_s, u"organization.permission_edit_organization"_s},
        {u"canEditSongs"_s, u"organization.permission_edit_songs"_s},
        {u"canEditSongbooks"_s, u"organization.permission_edit_songbooks"_s},
        {u"canEditSetlists"_s, u"organization.permission_edit_setlists"_s},
        {u"canInviteMembers"_s, u"organization.permission_invite_members"_s},
        {u"canCopyOutOfOrganization"_s, u"organization.permission_copy_out_of_organization"_s},
    };
    // An unknown flag gives an empty string, the default of QHash::value.
    return keys.value(permission);
}

} // namespace melodeck
