/*
 * Builds the sort and filter menus of the user and organization directories and applies a pressed
 * option to a selection. The section builders emit plain option records; pressDirectoryOption
 * returns a changed copy of the selection, and isDirectoryOptionSelected and directoryOptionLabel
 * read the same records against it. An option's kind decides how it acts, and a choice names its
 * target field by text, so the names used by the builders, the press and the lookup must agree.
 */
#include "features/admin/presentation/directory_menus.h"

#include "features/admin/presentation/admin_format.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Icon-font code points of the menus.
constexpr int kIconAll = 0xE464;
constexpr int kIconArrowUp = 0xE08E;
constexpr int kIconArrowDown = 0xE03E;
constexpr int kIconTrash = 0xE4A6;
constexpr int kIconArchive = 0xE00C;

// Unlisted keys fall back to the general icon, so a new sort key still shows something until it
// gets an entry here.
int sortIcon(const QString &key)
{
    static const QHash<QString, int> icons{
        {u"last_active"_s, 0xE000}, {u"created_at"_s, 0xE10A}, {u"email"_s, 0xE218},
        {u"songs"_s, 0xE340},       {u"setlists"_s, 0xE2F2},   {u"live_sessions_30d"_s, 0xE0F2},
        {u"name"_s, 0xE102},        {u"members"_s, 0xE68E},    {u"last_live_at"_s, 0xE19A}};
    return icons.value(key, kIconAll);
}

// An icon of 0 means the entry has none of its own and choices() picks one.
struct Choice
{
    QString value;
    QString label;
    int icon = 0;
};

DirectoryMenuSection choices(const QString &title, const QString &field, int sectionIcon,
                             const QList<Choice> &entries)
{
    DirectoryMenuSection section{title, {}, false};
    for (const Choice &entry : entries) {
        // The entry's own icon wins, then the general one for the empty "all" value, then the
        // section's. Among the statuses, "deleted" keeps its trash icon while "active" takes the
        // section's.
        const int icon = entry.icon ? entry.icon : (entry.value.isEmpty() ? kIconAll : sectionIcon);
        section.options.append(
            {DirectoryMenuOption::Kind::choice, field, entry.value, entry.label, icon});
    }
    return section;
}

// Puts an entry with an empty value before the codes, so pressing it clears the filter. The codes
// therefore start at index 1 of the result.
QList<Choice> codes(const QString &allLabel, const QStringList &values)
{
    QList<Choice> list{{QString(), adminLabel(allLabel), 0}};
    for (const QString &value : values)
        list.append({value, adminEnum(value), 0});
    return list;
}

// The toggle is recognised by its kind; its field name isn't read when it is pressed, and its
// value stays empty.
DirectoryMenuSection deletedSection()
{
    DirectoryMenuSection section{adminLabel(u"status"_s), {}, true};
    section.options.append({DirectoryMenuOption::Kind::deletedToggle,
                            u"includeDeleted"_s,
                            {},
                            adminLabel(u"include_deleted"_s),
                            kIconTrash});
    return section;
}

// Reads by name the same five fields that pressDirectoryOption writes for a choice; a field added
// to one has to be added to the other. An unknown name reads as empty and would match an "all"
// option.
QString fieldOf(const DirectorySelection &selection, const QString &field)
{
    if (field == u"type"_s)
        return selection.type;
    if (field == u"status"_s)
        return selection.status;
    if (field == u"platform"_s)
        return selection.platform;
    if (field == u"appPlatform"_s)
        return selection.appPlatform;
    if (field == u"activity"_s)
        return selection.activity;
    return {};
}

} // namespace

// The keys must stay the same as in fromMap, or a field is lost on the way back.
QVariantMap DirectorySelection::toMap() const
{
    return {{u"type"_s, type},
            {u"status"_s, status},
            {u"platform"_s, platform},
            {u"appPlatform"_s, appPlatform},
            {u"appVersion"_s, appVersion},
            {u"activity"_s, activity},
            {u"sort"_s, sort},
            {u"order"_s, order},
            {u"includeDeleted"_s, includeDeleted}};
}

DirectorySelection DirectorySelection::fromMap(const QVariantMap &map)
{
    // The values fill the members in their declaration order. Eight of them are strings, so
    // reordering the struct would mix up fields without a compile error. Missing keys become empty
    // text, or false for the toggle.
    return {map.value(u"type"_s).toString(),        map.value(u"status"_s).toString(),
            map.value(u"platform"_s).toString(),    map.value(u"appPlatform"_s).toString(),
            map.value(u"appVersion"_s).toString(),  map.value(u"activity"_s).toString(),
            map.value(u"sort"_s).toString(),        map.value(u"order"_s).toString(),
            map.value(u"includeDeleted"_s).toBool()};
}

// Each default is also the first key that directorySortKeys lists for the same directory.
QString defaultDirectorySort(bool organizations)
{
    return organizations ? u"created_at"_s : u"last_active"_s;
}

// The order here is the order in the menu. A key also needs a "sort_" label, an icon in sortIcon
// and, unless it is a count, a case in directoryOrderLabel.
QStringList directorySortKeys(bool organizations)
{
    if (organizations)
        return {u"created_at"_s,        u"name"_s,        u"members"_s, u"songs"_s, u"setlists"_s,
                u"live_sessions_30d"_s, u"last_live_at"_s};
    return {u"last_active"_s, u"created_at"_s, u"email"_s,
            u"songs"_s,       u"setlists"_s,   u"live_sessions_30d"_s};
}

QString directoryOrderLabel(const QString &sort, const QString &order)
{
    // Whatever isn't "asc", empty text included, is worded as descending.
    const bool asc = order == u"asc"_s;
    if (sort == u"name"_s)
        return adminLabel(asc ? u"name_a_z"_s : u"name_z_a"_s);
    if (sort == u"email"_s)
        return adminLabel(asc ? u"email_a_z"_s : u"email_z_a"_s);
    if (sort == u"last_active"_s || sort == u"created_at"_s || sort == u"last_live_at"_s)
        return Tr::t(asc ? u"songbook.oldest_first"_s : u"songbook.newest_first"_s);
    // The keys left over are counts, so a new text or date key would be worded as fewest or most
    // unless it is handled above.
    return adminLabel(asc ? u"fewest_first"_s : u"most_first"_s);
}

QList<DirectoryMenuSection> directorySortSections(bool organizations)
{
    DirectoryMenuSection sort{adminLabel(u"sort"_s), {}, false};
    for (const QString &key : directorySortKeys(organizations))
        sort.options.append({DirectoryMenuOption::Kind::sort, u"sort"_s, key,
                             adminLabel(u"sort_"_s + key), sortIcon(key)});
    DirectoryMenuSection order{adminLabel(u"order"_s), {}, false};
    // The order options carry no label because their wording depends on the sort picked at the
    // time; directoryOptionLabel supplies it.
    order.options.append(
        {DirectoryMenuOption::Kind::order, u"order"_s, u"asc"_s, {}, kIconArrowUp});
    order.options.append(
        {DirectoryMenuOption::Kind::order, u"order"_s, u"desc"_s, {}, kIconArrowDown});
    return {sort, order};
}

QList<DirectoryMenuSection> directoryFilterSections(bool organizations, bool phone)
{
    if (organizations) {
        QList<Choice> types{{QString(), adminLabel(u"all_types"_s), 0}};
        for (const QString &type :
             {u"CHURCH"_s, u"BAND"_s, u"CHOIR"_s, u"SCHOOL"_s, u"EVENT"_s, u"STUDIO"_s, u"OTHER"_s})
            types.append({type, adminEnum(type), 0});
        QList<Choice> statuses =
            codes(u"all_statuses"_s, {u"active"_s, u"archived"_s, u"deleted"_s});
        // Index 0 is the "all" entry, so 2 is "archived" and 3 is "deleted". Changing the code
        // list above shifts these positions.
        statuses[2].icon = kIconArchive;
        statuses[3].icon = kIconTrash;
        return {choices(adminLabel(u"organization_type"_s), u"type"_s, 0xE102, types),
                choices(adminLabel(u"status"_s), u"status"_s, 0xE184, statuses)};
    }
    QList<DirectoryMenuSection> sections{
        choices(adminLabel(u"app_platform"_s), u"appPlatform"_s, 0xE5DA,
                codes(u"all_platforms"_s,
                      {u"IOS"_s, u"ANDROID"_s, u"MACOS"_s, u"WINDOWS"_s, u"LINUX"_s, u"WEB"_s}))};
    if (!phone)
        sections.append(deletedSection());
    // This section filters `platform`, apart from `appPlatform` above, and has its own codes:
    // "UNKNOWN" appears here, "WINDOWS" and "LINUX" there.
    sections.append(choices(
        adminLabel(u"push_platforms"_s), u"platform"_s, 0xE1E0,
        codes(u"all_platforms"_s, {u"IOS"_s, u"ANDROID"_s, u"MACOS"_s, u"WEB"_s, u"UNKNOWN"_s})));
    QList<Choice> activity{{QString(), adminLabel(u"any_activity"_s), 0}};
    // The number serves both as the value and as the end of the label key: "7" is labelled by
    // "active_days_7".
    for (const QString &days : {u"1"_s, u"7"_s, u"30"_s, u"90"_s})
        activity.append({days, adminLabel(u"active_days_"_s + days), 0});
    sections.append(choices(adminLabel(u"activity"_s), u"activity"_s, 0xE000, activity));
    if (phone)
        sections.append(deletedSection());
    return sections;
}

DirectorySelection pressDirectoryOption(const DirectorySelection &selection,
                                        const DirectoryMenuOption &option)
{
    // Works on a copy, so fields without an option here, such as `appVersion`, come through
    // unchanged.
    DirectorySelection next = selection;
    switch (option.kind) {
    case DirectoryMenuOption::Kind::sort:
        // With songs descending, pressing email gives A to Z. Pressing email again changes
        // nothing, so an order picked by hand survives.
        if (option.value != selection.sort)
            next.order =
                option.value == u"name"_s || option.value == u"email"_s ? u"asc"_s : u"desc"_s;
        next.sort = option.value;
        break;
    case DirectoryMenuOption::Kind::order:
        next.order = option.value;
        break;
    case DirectoryMenuOption::Kind::deletedToggle:
        next.includeDeleted = !selection.includeDeleted;
        break;
    case DirectoryMenuOption::Kind::choice:
        // A field name that matches none of these leaves the selection as it was.
        if (option.field == u"type"_s)
            next.type = option.value;
        else if (option.field == u"status"_s)
            next.status = option.value;
        else if (option.field == u"platform"_s)
            next.platform = option.value;
        else if (option.field == u"appPlatform"_s)
            next.appPlatform = option.value;
        else if (option.field == u"activity"_s)
            next.activity = option.value;
        break;
    }
    return next;
}

bool isDirectoryOptionSelected(const DirectorySelection &selection,
                               const DirectoryMenuOption &option)
{
    switch (option.kind) {
    case DirectoryMenuOption::Kind::sort:
        return selection.sort == option.value;
    case DirectoryMenuOption::Kind::order:
        return selection.order == option.value;
    case DirectoryMenuOption::Kind::deletedToggle:
        return selection.includeDeleted;
    case DirectoryMenuOption::Kind::choice:
        // An "all" option has an empty value, so it shows as selected while its field is empty.
        return fieldOf(selection, option.field) == option.value;
    }
    // Reached only by a kind outside the enumerators; the switch has no default.
    return false;
}

QString directoryOptionLabel(const DirectorySelection &selection, const DirectoryMenuOption &option)
{
    // The same "asc" option reads A to Z while sorting by name and oldest first while sorting by
    // creation date.
    if (option.kind == DirectoryMenuOption::Kind::order)
        return directoryOrderLabel(selection.sort, option.value);
    return option.label;
}

} // namespace melodeck
