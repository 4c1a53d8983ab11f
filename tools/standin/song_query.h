#pragma once

#include "body_reader.h"
#include "service_state.h"

#include <QStringList>
#include <QVariantList>

namespace melodeck::standin {

// The WHERE part of a song query, built from fixed clauses and bound values only.
struct SqlFilter
{
    QStringList conditions;
    QVariantList values;

    void add(const QString &condition, const QVariantList &bound = {})
    {
        conditions.append(u'(' + condition + u')');
        values += bound;
    }
    QString where() const
    {
        return conditions.isEmpty() ? QString() : u" WHERE "_qs + conditions.join(u" AND "_qs);
    }
};

// `search` with `search_in` (title, author, lyrics; title when absent) over the songs `s`.
void addSongSearch(SqlFilter &filter, const QueryReader &query);
// The list query of GET /song and GET /song/ids: scope, organisation, songbook, unfiled,
// tags and search, over songs `s` that are not deleted.
SqlFilter songListFilter(ServiceState &state, const QueryReader &query, qint64 userId);
// " ORDER BY ..." from `sort_by` (one of `columns`' wire names, the first when absent) and
// `sort_order` (ascending when absent), with `tieBreak` so that pages never overlap.
QString sortClause(const QueryReader &query, const QList<QPair<QString, QString>> &columns,
                   const QString &tieBreak);
// The songs among `target` other than `exceptId` titled like `title`: the conflict
// candidates of a copy preview.
Json titleConflicts(Database &db, SqlFilter target, const QVariant &title,
                    const QVariant &exceptId);

} // namespace melodeck::standin
