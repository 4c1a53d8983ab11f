/*
 * Turns the library scope and the songbook filter into the texts of the songs header. A scope has
 * three cases, tested in a fixed order: none, the personal sentinel, and an organisation id that
 * is looked up in the given list.
 */
#include "features/songs/songs_header_texts.h"

#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/workspace_scope_preferences.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<QString> organizationName(qint64 id, const QList<OrganizationResponse> &organizations)
{
    const OrganizationResponse *organization = findOrganization(organizations, id);
    return organization ? std::optional<QString>(organization->name()) : std::nullopt;
}

} // namespace

QString songsScopeLabel(std::optional<qint64> scope,
                        const QList<OrganizationResponse> &organizations)
{
    // The sentinel is tested before the lookup, since it is no organisation's id and would
    // otherwise end as all songs.
    if (scope && *scope == personalWorkspaceScope)
        return Tr::t(u"common.personal"_s);
    if (scope) {
        if (const auto name = organizationName(*scope, organizations))
            return *name;
    }
    return Tr::t(u"songs.scope_all_title"_s);
}

QString songsSearchHint(std::optional<qint64> scope,
                        const QList<OrganizationResponse> &organizations)
{
    if (!scope)
        return Tr::t(u"songs.search_all"_s);
    const QString search = Tr::t(u"songs.search"_s);
    if (*scope == personalWorkspaceScope)
        return Tr::t(u"common.search_within"_s,
                     {{u"search"_s, search}, {u"library"_s, Tr::t(u"common.personal"_s)}});
    // A missing organisation and a blank name both become an empty string, so the hint falls back
    // to the plain search text instead of naming an empty library.
    const QString name = organizationName(*scope, organizations).value_or(QString()).trimmed();
    return name.isEmpty()
               ? search
               : Tr::t(u"common.search_within"_s, {{u"search"_s, search}, {u"library"_s, name}});
}

QString songbookChipLabel(bool unfiled, const std::optional<QString> &songbookName)
{
    // The unfiled filter wins, even when a songbook name is given; a blank name reads as no
    // filter.
    if (unfiled)
        return Tr::t(u"songs.no_songbook"_s);
    const QString name = songbookName.value_or(QString()).trimmed();
    return name.isEmpty() ? Tr::t(u"songs.all_songbooks"_s) : name;
}

} // namespace melodeck
