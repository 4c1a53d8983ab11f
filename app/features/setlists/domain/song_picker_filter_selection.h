#pragma once

#include "models/api/song_list_query.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace melodeck {

// A song picker's sort, search scope and tags, as its filter dialog edits them.
struct SongPickerFilterSelection
{
    ApiSongSortField sortBy = ApiSongSortField::title;
    ApiSortOrder sortOrder = ApiSortOrder::asc;
    bool searchAuthor = false;
    bool searchLyrics = false;
    // A set: each tag once by its key.
    QStringList tags;

    // { sortBy: "title" | "createdAt" | "lastOpenedAt", sortOrder: "asc" | "desc",
    //   searchAuthor, searchLyrics, tags } for QML.
    QVariantMap toVariant() const;
    // None for anything but such a map; unknown names take the defaults.
    static std::optional<SongPickerFilterSelection> fromVariant(const QVariant &value);

    bool operator==(const SongPickerFilterSelection &) const = default;
};

QString pickerSortFieldName(ApiSongSortField field);
ApiSongSortField pickerSortFieldFromName(const QString &name);

} // namespace melodeck
