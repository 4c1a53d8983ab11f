/*
 * Loads and saves the song picker's sort, search and tag choices in the preferences store. Reading
 * fills absent keys with defaults but throws on a value of the wrong kind; writing stores every
 * choice under the same keys. Both directions share one table of sort names, and both remove
 * repeated tags.
 */
#include "chat/utils/chat_song_picker_filter_preferences.h"

#include "preferences/preferences_store.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The getter alone cannot tell an absent key from a value of another kind, as both come back
// empty. A second look with containsKey separates them: absent returns nothing and the caller's
// default applies, present throws.
template <typename T>
std::optional<T> typed(const PreferencesStore &store, const char *key,
                       std::optional<T> (PreferencesStore::*get)(const QString &) const)
{
    const QString name = QString::fromLatin1(key);
    std::optional<T> value = (store.*get)(name);
    if (!value && store.containsKey(name))
        throw PreferencesError(std::string("The preference ") + key + " has another kind");
    return value;
}

// These names are what the store holds, so renaming one makes choices saved earlier unreadable.
QString sortFieldName(ApiSongSortField field)
{
    switch (field) {
    case ApiSongSortField::title:
        return u"title"_s;
    case ApiSongSortField::createdAt:
        return u"createdAt"_s;
    case ApiSongSortField::lastOpenedAt:
        return u"lastOpenedAt"_s;
    }
    return u"lastOpenedAt"_s;
}

} // namespace

ChatSongPickerFilterPreferences ChatSongPickerFilterPreferences::read(const PreferencesStore &store)
{
    ChatSongPickerFilterPreferences preferences;
    const QString field =
        typed(store, sortFieldKey, &PreferencesStore::getString).value_or(QString());
    // A name that matches no candidate, the empty one for an absent key included, leaves the field
    // at its initial value.
    for (const auto candidate :
         {ApiSongSortField::title, ApiSongSortField::createdAt, ApiSongSortField::lastOpenedAt}) {
        if (field == sortFieldName(candidate))
            preferences.sortField = candidate;
    }
    const QString order =
        typed(store, sortOrderKey, &PreferencesStore::getString).value_or(QString());
    // Only the exact text "asc" sorts ascending; an absent or unknown order becomes descending.
    preferences.sortOrder = order == "asc"_L1 ? ApiSortOrder::asc : ApiSortOrder::desc;
    preferences.searchAuthor =
        typed(store, searchAuthorKey, &PreferencesStore::getBool).value_or(true);
    preferences.searchLyrics =
        typed(store, searchLyricsKey, &PreferencesStore::getBool).value_or(true);
    QStringList tags =
        typed(store, tagsKey, &PreferencesStore::getStringList).value_or(QStringList());
    // The first occurrence keeps its place: rock, slow, rock becomes rock, slow.
    tags.removeDuplicates();
    preferences.tags = tags;
    return preferences;
}

void ChatSongPickerFilterPreferences::persist(PreferencesStore &store) const
{
    store.setString(QString::fromLatin1(sortFieldKey), sortFieldName(sortField));
    store.setString(QString::fromLatin1(sortOrderKey),
                    sortOrder == ApiSortOrder::asc ? u"asc"_s : u"desc"_s);
    store.setBool(QString::fromLatin1(searchAuthorKey), searchAuthor);
    store.setBool(QString::fromLatin1(searchLyricsKey), searchLyrics);
    // The method is const, so the repeats are removed from a copy and the object's own tags stay
    // as they are.
    QStringList unique = tags;
    unique.removeDuplicates();
    store.setStringList(QString::fromLatin1(tagsKey), unique);
}

} // namespace melodeck
