/*
 * Adds one role to the paged song list, a tile map built from the row's song, and leaves paging
 * and the other roles to the base class.
 */
#include "song_picker_rows_model.h"

#include "features/songs/song_list_texts.h"

namespace melodeck {

namespace {

// Handed to the base class as its test for an unchanged song; it looks at shared data, not at
// equal fields.
bool samePickedSong(const SongResponse &a, const SongResponse &b)
{
    return a.sharesDataWith(b);
}

} // namespace

SongPickerRowsModel::SongPickerRowsModel(ProviderContainer &container, const Family &family,
                                         QObject *parent)
    : PagedRowsModel(container, family, &SongListRow::fromSong, &samePickedSong, parent)
{
}

QVariant SongPickerRowsModel::data(const QModelIndex &index, int role) const
{
    if (role == TileRole) {
        if (!index.isValid() || index.row() >= items().size())
            return {};
        return songTileData(items().at(index.row()));
    }
    return PagedRowsModel::data(index, role);
}

QHash<int, QByteArray> SongPickerRowsModel::roleNames() const
{
    QHash<int, QByteArray> names = PagedRowsModel::roleNames();
    // Added to the inherited names, so the base class's roles stay reachable from QML.
    names.insert(TileRole, "tile");
    return names;
}

} // namespace melodeck
