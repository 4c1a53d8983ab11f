/*
 * Maps a section name to the groups and tiles its page shows. The permissions check reads the same
 * table, so the two cannot disagree.
 */
#include "features/account/presentation/settings_sections.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SettingsSections SettingsSections::of(const QString &section)
{
    // The values are positional, in the struct's field order: permissions, language, accent,
    // switches, notation.
    if (section == u"preferences"_s)
        return {false, true, true, true, true};
    if (section == u"notifications"_s)
        return {true, false, false, false, false};
    if (section == u"language"_s)
        return {false, true, false, false, false};
    if (section == u"appearance"_s)
        return {false, false, true, false, false};
    if (section == u"notation"_s)
        return {false, false, false, false, true};
    return {};
}

bool settingsSectionShowsPermissions(const QString &section)
{
    return SettingsSections::of(section).permissions;
}

} // namespace melodeck
