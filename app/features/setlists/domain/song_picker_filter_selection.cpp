/*
 * Turns a picker's filter into a map of plain names and values for QML and back. The two name
 * functions mirror each other, so a sort field survives the round trip. Reading is strict about
 * the container's type but lenient about its entries.
 */
#include "features/setlists/domain/song_picker_filter_selection.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString pickerSortFieldName(ApiSongSortField field)
{
    switch (field) {
    case ApiSongSortField::createdAt:
        return u"createdAt"_s;
    case ApiSongSortField::lastOpenedAt:
        return u"lastOpenedAt"_s;
    // Shares the return after the switch with values outside the enum.
    case ApiSongSortField::title:
        break;
    }
    return u"title"_s;
}

ApiSongSortField pickerSortFieldFromName(const QString &name)
{
    if (name == "createdAt"_L1)
        return ApiSongSortField::createdAt;
    if (name == "lastOpenedAt"_L1)
        return ApiSongSortField::lastOpenedAt;
    return ApiSongSortField::title;
}

QVariantMap SongPickerFilterSelection::toVariant() const
{
    return {{u"sortBy"_s, pickerSortFieldName(sortBy)},
            {u"sortOrder"_s, sortOrder == ApiSortOrder::desc ? u"desc"_s : u"asc"_s},
            {u"searchAuthor"_s, searchAuthor},
            {u"searchLyrics"_s, searchLyrics},
            {u"tags"_s, tags}};
}

std::optional<SongPickerFilterSelection>
SongPickerFilterSelection::fromVariant(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    SongPickerFilterSelection selection;
    selection.sortBy = pickerSortFieldFromName(map.value(u"sortBy"_s).toString());
    // Only the exact lower-case `desc` sorts descending; `DESC` or a missing entry gives `asc`.
    selection.sortOrder =
        map.value(u"sortOrder"_s).toString() == "desc"_L1 ? ApiSortOrder::desc : ApiSortOrder::asc;
    // Missing entries convert to false and to an empty list, so an empty map yields a default
    // selection.
    selection.searchAuthor = map.value(u"searchAuthor"_s).toBool();
    selection.searchLyrics = map.value(u"searchLyrics"_s).toBool();
    selection.tags = map.value(u"tags"_s).toStringList();
    return selection;
}

} // namespace melodeck
