#pragma once

#include "features/library/all_songs_state.h"
#include "preferences/preferences_store.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/ref.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace melodeck {

// Sort choices are stored under the names of their enumeration members.
template <typename E> using MemberNames = std::initializer_list<std::pair<E, const char *>>;

template <typename E> QString memberName(E value, MemberNames<E> names)
{
    for (const auto &[member, name] : names) {
        if (member == value)
            return QString::fromLatin1(name);
    }
    return {};
}

// The stored member, or `fallback` when the key is missing, unknown or unreadable.
template <typename E>
E readMember(const PreferencesStore &preferences, const QString &key, MemberNames<E> names,
             E fallback)
{
    const std::optional<QString> stored = preferences.getString(key);
    if (!stored)
        return fallback;
    for (const auto &[member, name] : names) {
        if (*stored == QLatin1String(name))
            return member;
    }
    return fallback;
}

inline constexpr std::pair<SongSortOrder, const char *> sortOrderNames[] = {
    {SongSortOrder::asc, "asc"}, {SongSortOrder::desc, "desc"}};

// A song search's stored choices: its sort and whether it also looks at authors and lyrics.
template <typename Field> struct SongSearchChoices
{
    Field sortField;
    SongSortOrder sortOrder = SongSortOrder::desc;
    bool searchAuthor = false;
    bool searchLyrics = false;
};

// The preference keys of one area's song search choices.
struct SongSearchKeys
{
    const char *sortField;
    const char *sortOrder;
    const char *searchAuthor;
    const char *searchLyrics;
};

// Missing or unknown values give the defaults (`sortField`, descending, both switches off).
template <typename Field>
SongSearchChoices<Field> readSongSearchChoices(const PreferencesStore &preferences,
                                               const SongSearchKeys &keys,
                                               MemberNames<Field> fieldNames, Field sortField)
{
    return SongSearchChoices<Field>{
        .sortField =
            readMember(preferences, QString::fromLatin1(keys.sortField), fieldNames, sortField),
        .sortOrder = readMember(preferences, QString::fromLatin1(keys.sortOrder),
                                {sortOrderNames[0], sortOrderNames[1]}, SongSortOrder::desc),
        .searchAuthor = preferences.getBool(QString::fromLatin1(keys.searchAuthor)).value_or(false),
        .searchLyrics = preferences.getBool(QString::fromLatin1(keys.searchLyrics)).value_or(false),
    };
}

template <typename Field>
void writeSongSearchChoices(PreferencesStore &preferences, const SongSearchKeys &keys,
                            MemberNames<Field> fieldNames, const SongSearchChoices<Field> &choices)
{
    preferences.setString(QString::fromLatin1(keys.sortField),
                          memberName(choices.sortField, fieldNames));
    preferences.setString(QString::fromLatin1(keys.sortOrder),
                          memberName(choices.sortOrder, {sortOrderNames[0], sortOrderNames[1]}));
    preferences.setBool(QString::fromLatin1(keys.searchAuthor), choices.searchAuthor);
    preferences.setBool(QString::fromLatin1(keys.searchLyrics), choices.searchLyrics);
}

// A fresh `State` holding the stored search choices; its defaults when the store cannot be
// read.
template <typename State, typename Field>
State stateWithStoredSongSearchChoices(Ref &ref, const SongSearchKeys &keys,
                                       MemberNames<Field> fieldNames)
{
    State state;
    try {
        const auto stored = readSongSearchChoices(*ref.read(sharedPreferencesProvider), keys,
                                                  fieldNames, state.sortField);
        state.sortField = stored.sortField;
        state.sortOrder = stored.sortOrder;
        state.searchAuthor = stored.searchAuthor;
        state.searchLyrics = stored.searchLyrics;
    } catch (...) {
        state = State();
    }
    return state;
}

// Stores `state`'s search choices; when the store cannot be written they hold for this run.
template <typename State, typename Field>
void storeSongSearchChoices(Ref &ref, const SongSearchKeys &keys, MemberNames<Field> fieldNames,
                            const State &state)
{
    try {
        writeSongSearchChoices<Field>(
            *ref.read(sharedPreferencesProvider), keys, fieldNames,
            {state.sortField, state.sortOrder, state.searchAuthor, state.searchLyrics});
    } catch (...) {
    }
}

} // namespace melodeck
