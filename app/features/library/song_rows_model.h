/*
 * Declares a flat list model of songs whose row count and loading state are bindable properties.
 * The keyed base class holds the rows, while this class adds the roles and the three status flags.
 * Subclasses fill it through the protected methods, which take rows and status together so that
 * both are updated in one call.
 */
#pragma once

#include "features/library/keyed_rows_model.h"
#include "features/library/song_list_rows.h"

namespace melodeck {

// The roles of a list of songs, shared by the library's and a songbook's lists.
class SongRowsModel : public KeyedRowsModel<SongListRow>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY statusChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY statusChanged)
public:
    enum Role {
        // The later roles count up from here, so TitleRole is Qt::UserRole + 2; each one also
        // needs its entry in data and in roleNames.
        SongIdRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        OriginalKeyRole,
        TagsRole,
        OrganizationIdRole,
        LastOpenedAtRole,
        UpdatedAtRole,
        // The membership id in a songbook's list, the song id in the library's.
        RowKeyRole,
    };
    Q_ENUM(Role)

    using KeyedRowsModel::KeyedRowsModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    bool loading() const { return m_loading; }
    bool loadingMore() const { return m_loadingMore; }
    bool hasError() const { return m_hasError; }

Q_SIGNALS:
    void countChanged();
    void statusChanged();

protected:
    // A default Status clears all three flags, so a caller names just those that are set.
    struct Status
    {
        bool loading = false;
        bool loadingMore = false;
        bool hasError = false;
    };

    void showRows(QList<SongListRow> rows, bool reset, Status status);
    void showChanges(const QList<QPair<qsizetype, SongListRow>> &changed,
                     QList<SongListRow> appended, Status status);

private:
    void setStatus(int countBefore, Status status);

    // Starts as true, so a list that has not been given any rows yet reads as loading rather than
    // as empty.
    bool m_loading = true;
    bool m_loadingMore = false;
    bool m_hasError = false;
};

} // namespace melodeck
