/*
 * Decides whether the user may fill an empty song list and which panel explains the emptiness.
 * songsEmptyState asks canManageEmptySongList first, then takes the first matching case, so a
 * search text wins over a songbook filter, and that over the library scope.
 */
#include "features/songs/songs_empty_state.h"

#include "localization/translator.h"
#include "organizations/application/workspace_scope_preferences.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool canEditSongsIn(const SongsEmptyListInputs &inputs, qint64 organizationId)
{
    // An unset function and a policy that is not loaded both count as no right, so the action
    // stays off until the right is known.
    return inputs.canEditSongsIn && inputs.canEditSongsIn(organizationId).value_or(false);
}

QVariantMap panel(const QString &kind, const QString &icon, const QString &title,
                  const QString &message, const QString &actionLabel, bool canAct)
{
    return {{u"kind"_s, kind},
            {u"icon"_s, icon},
            {u"title"_s, title},
            {u"message"_s, message},
            {u"actionLabel"_s, actionLabel},
            {u"canAct"_s, canAct}};
}

} // namespace

bool canManageEmptySongList(const SongsEmptyListInputs &inputs)
{
    const std::optional<qint64> scope = inputs.library.filterOrganizationId;
    if (scope && *scope == personalWorkspaceScope)
        return true;
    // A chosen organisation decides alone; the songbook filter is not looked at in that case.
    if (scope)
        return canEditSongsIn(inputs, *scope);
    if (!inputs.library.filterSongbookId)
        return true;
    // A songbook of no organisation and one that was not found both end up without a library here,
    // and the answer is then yes.
    const std::optional<qint64> library =
        inputs.filteredSongbook ? inputs.filteredSongbook->organizationId() : std::nullopt;
    return !library || canEditSongsIn(inputs, *library);
}

QVariantMap songsEmptyState(const SongsEmptyListInputs &inputs)
{
    const AllSongsState &library = inputs.library;
    const bool canManage = canManageEmptySongList(inputs);
    // Without a library scope the loaded organisations are enough; inside one library the editing
    // right must hold too. The songbook panel below uses canManage alone and does not wait for the
    // load.
    const bool canAdd =
        inputs.editableOrganizationsLoaded && (!library.filterOrganizationId || canManage);
    const QString addSong = Tr::t(u"songs.add_song_button"_s);
    if (!library.searchQuery.isEmpty())
        return panel(u"search"_s, u"search"_s, Tr::t(u"songs.no_results"_s),
                     Tr::t(u"songs.no_match_query"_s, {{u"query"_s, library.searchQuery}}), addSong,
                     canAdd);
    if (library.filterSongbookId)
        return panel(u"songbook"_s, u"setlist"_s, Tr::t(u"songbook.no_songs_yet"_s),
                     Tr::t(u"songbook.no_songs_desc"_s), Tr::t(u"songbook.add_song"_s), canManage);
    if (!library.filterOrganizationId)
        return panel(u"library"_s, u"music"_s, Tr::t(u"songs.no_songs_yet"_s),
                     Tr::t(u"songs.create_and_add"_s), addSong, canAdd);
    return panel(u"scope"_s, u"search"_s, Tr::t(u"songs.no_results"_s),
                 Tr::t(u"songs.create_and_add"_s), addSong, canAdd);
}

} // namespace melodeck
