#pragma once

#include "features/library/paged_song_list_model.h"

namespace melodeck {

// The song picker's rows: one paged song list of a family (the library's, or the chat's
// organisation songs), each row with the song as the song tile reads it (role "tile"). The
// picker asks for further pages itself, near the end of a list that scrolls.
class SongPickerRowsModel : public PagedRowsModel<PagedSongsQuery, PagedSongsNotifier, SongResponse>
{
    Q_OBJECT
public:
    enum { TileRole = RowKeyRole + 1 };

    SongPickerRowsModel(ProviderContainer &container, const Family &family,
                        QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &) const override { return false; }
};

} // namespace melodeck
