/*
 * Turns song rows and loading flags into what a view can bind to. Subclasses pass new content to
 * showRows or showChanges; the base class's row storage changes first, then setStatus compares the
 * old row count and flags with the new ones and signals just the differences. Views read the
 * result back through data, by the names that roleNames gives.
 */
#include "features/library/song_rows_model.h"

namespace melodeck {

QVariant SongRowsModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes, those of another model and those with a parent, so that at() below
    // gets a row inside the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SongListRow &row = rows().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case SongIdRole:
        return row.songId;
    case SubtitleRole:
        return row.subtitle;
    case OriginalKeyRole:
        return row.originalKey;
    case TagsRole:
        return row.tags;
    case OrganizationIdRole:
        return row.organizationId;
    case LastOpenedAtRole:
        return row.lastOpenedAt;
    case UpdatedAtRole:
        return row.updatedAt;
    case RowKeyRole:
        return row.key;
    default:
        return {};
    }
}

QHash<int, QByteArray> SongRowsModel::roleNames() const
{
    return {{SongIdRole, "songId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {OriginalKeyRole, "originalKey"},
            {TagsRole, "tags"},
            {OrganizationIdRole, "organizationId"},
            {LastOpenedAtRole, "lastOpenedAt"},
            {UpdatedAtRole, "updatedAt"},
            {RowKeyRole, "rowKey"}};
}

void SongRowsModel::showRows(QList<SongListRow> rows, bool reset, Status status)
{
    // Taken before the rows change, because setStatus can detect a new count only against the old
    // one.
    const int before = rowCount();
    applyRows(std::move(rows), reset);
    setStatus(before, status);
}

void SongRowsModel::showChanges(const QList<QPair<qsizetype, SongListRow>> &changed,
                                QList<SongListRow> appended, Status status)
{
    const int before = rowCount();
    changeAndAppend(changed, std::move(appended));
    setStatus(before, status);
}

void SongRowsModel::setStatus(int countBefore, Status status)
{
    // Replacing 20 rows with 20 others emits nothing here; going from 20 to 35 emits once.
    if (rowCount() != countBefore)
        Q_EMIT countChanged();
    if (status.loading != m_loading || status.loadingMore != m_loadingMore ||
        status.hasError != m_hasError) {
        // All three flags are stored before the one signal, so a handler never reads a mix of old
        // and new values.
        m_loading = status.loading;
        m_loadingMore = status.loadingMore;
        m_hasError = status.hasError;
        Q_EMIT statusChanged();
    }
}

} // namespace melodeck
