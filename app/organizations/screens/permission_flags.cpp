/*
 * Converts the permission struct to a map keyed by flag name and writes single flags back by the
 * same names, so a key read from the map can be passed to the setter unchanged.
 */
#include "organizations/screens/permission_flags.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap permissionsToVariant(const MemberPermissions &p)
{
    return {{u"canEditOrganization"_s, p.canEditOrganization},
            {u"canEditSongs"_s, p.canEditSongs},
            {u"canEditSongbooks"_s, p.canEditSongbooks},
            {u"canEditSetlists"_s, p.canEditSetlists},
            {u"canInviteMembers"_s, p.canInviteMembers},
            {u"canCopyOutOfOrganization"_s, p.canCopyOutOfOrganization}};
}

bool setPermission(MemberPermissions &p, const QString &name, bool value)
{
    // The match is exact and case-sensitive; a name that matches none leaves the struct as it was.
    bool *flag = name == u"canEditOrganization"_s        ? &p.canEditOrganization
                 : name == u"canEditSongs"_s             ? &p.canEditSongs
                 : name == u"canEditSongbooks"_s         ? &p.canEditSongbooks
                 : name == u"canEditSetlists"_s          ? &p.canEditSetlists
                 : name == u"canInviteMembers"_s         ? &p.canInviteMembers
                 : name == u"canCopyOutOfOrganization"_s ? &p.canCopyOutOfOrganization
                                                         : nullptr;
    if (!flag)
        return false;
    *flag = value;
    return true;
}

MemberPermissions allPermissions(bool value)
{
    // The values fill the fields by position, one for each of the six flags, so a field added to
    // the struct needs a value here too.
    return {value, value, value, value, value, value};
}

bool allGranted(const MemberPermissions &p)
{
    return p == allPermissions(true);
}

} // namespace melodeck
