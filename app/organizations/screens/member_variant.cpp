/*
 * Carries a member row to the views as a plain map and reads the permissions back out of such a
 * map. Both directions share the "permissions" key and the flag names of the permission helpers,
 * so a renamed flag has to change on both sides.
 */
#include "organizations/screens/member_variant.h"

#include "organizations/screens/permission_flags.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap memberToVariant(const MemberResponse &member)
{
    return {
        {u"userId"_s, member.userId()},
        {u"status"_s, wireForm(member.status()).toLower()},
        {u"owner"_s, member.role() == OrganizationRole::owner},
        {u"joinedAt"_s, member.joinedAt() ? QVariant(*member.joinedAt()) : QVariant()},
        {u"email"_s, member.email().value_or(QString())},
        {u"firstName"_s, member.firstName().value_or(QString())},
        {u"lastName"_s, member.lastName().value_or(QString())},
        {u"photoUrl"_s, member.profilePhotoUrl().value_or(QString())},
        {u"themeIndex"_s, member.appThemeIndex().value_or(QString())},
        {u"displayName"_s, member.displayName()},
        {u"permissions"_s, permissionsToVariant(member.permissions())},
    };
}

// A map without "permissions" yields an empty loop, and the result keeps the defaults of
// MemberPermissions.
MemberPermissions permissionsFromVariant(const QVariantMap &member)
{
    MemberPermissions permissions;
    const QVariantMap flags = member.value(u"permissions"_s).toMap();
    for (auto it = flags.cbegin(); it != flags.cend(); ++it)
        setPermission(permissions, it.key(), it.value().toBool());
    return permissions;
}

} // namespace melodeck
