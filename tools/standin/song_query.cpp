/*
 * Turns the query parameters of song lists into SQL conditions, sorting and a search for equal
 * titles. The conditions gather in a SqlFilter together with their bound values, whose order must
 * follow the placeholders. Request text reaches the SQL only as bound values; what is pasted in
 * comes from fixed lists or database ids. The conditions name the songs table as s, so a query
 * using them needs that alias.
 */
#include "song_query.h"

#include "access.h"
#include "api_error.h"

#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The backslash is doubled first; done last, it would double the ones just put before % and _. The
// search 50%_a becomes %50\%\_a%, which finds those characters literally.
QString likePattern(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return u'%' + escaped + u'%';
}

QString idList(const QList<qint64> &ids)
{
    // Ids come from the database as integers, never from the request.
    QStringList parts;
    for (const qint64 id : ids)
        parts.append(QString::number(id));
    // For no ids the text is NULL, and IN (NULL) matches no row, so a user without organisations
    // sees just the personal songs.
    return parts.isEmpty() ? u"NULL"_s : parts.join(u',');
}

} // namespace

void addSongSearch(SqlFilter &filter, const QueryReader &query)
{
    const QString search = query.text("search").value_or(QString()).trimmed();
    const auto fieldsText = query.text("search_in");
    // Without search text the search_in value is ignored, even one that would be refused
    // otherwise.
    if (search.isEmpty())
        return;
    QStringList fields{u"title"_s};
    if (fieldsText) {
        // Empty parts are dropped, so "title,,lyrics" is fine and "," alone is refused. Names are
        // not trimmed: " lyrics" counts as unknown.
        fields = fieldsText->split(u',', Qt::SkipEmptyParts);
        if (fields.isEmpty())
            throw ApiError(422, u"VALIDATION_SEARCH_IN_EMPTY"_s, u"search_in is empty"_s);
    }
    // Each clause needs its value in the same order. A title takes two, so "title,author" gives
    // three clauses and three values.
    QStringList clauses;
    QVariantList values;
    const QString pattern = likePattern(search);
    for (const QString &field : fields) {
        if (field == "title"_L1) {
            clauses << u"s.title LIKE ? ESCAPE '\\'"_s
                    << u"s.alternative_title LIKE ? ESCAPE '\\'"_s;
            values << pattern << pattern;
        } else if (field == "author"_L1) {
            clauses << u"s.artist LIKE ? ESCAPE '\\'"_s;
            values << pattern;
        } else if (field == "lyrics"_L1) {
            clauses << u"s.content LIKE ? ESCAPE '\\'"_s;
            values << pattern;
        } else {
            throw ApiError(422, u"VALIDATION_SEARCH_FIELD_UNKNOWN"_s,
                           u"Unknown search field %1"_s.arg(field),
                           {{"field", field.toStdString()}});
        }
    }
    filter.add(clauses.join(u" OR "_s), values);
}

SqlFilter songListFilter(ServiceState &state, const QueryReader &query, qint64 userId)
{
    SqlFilter filter;
    filter.add(u"s.deleted_at IS NULL"_s);
    const QString scope = query.choice(
        "scope", {u"personal"_s, u"organization"_s, u"all_accessible"_s}, u"all_accessible"_s);
    const auto organizationId = query.integer("organization_id");
    // Checked whatever the scope, so a foreign organisation is refused even with the personal
    // scope, which then does not filter by it.
    if (organizationId)
        requireMember(state.db, *organizationId, userId);
    if (scope == "personal"_L1) {
        filter.add(u"s.organization_id IS NULL AND s.user_id = ?"_s, {userId});
    } else if (scope == "organization"_L1) {
        if (!organizationId) {
            throw ApiError(422, u"SONG_SCOPE_ORG_REQUIRED"_s,
                           u"The organization scope needs organization_id"_s);
        }
        // Both this scope and the default one narrow to the organisation when it is given; only
        // here is it required.
        filter.add(u"s.organization_id = ?"_s, {*organizationId});
    } else if (organizationId) {
        filter.add(u"s.organization_id = ?"_s, {*organizationId});
    } else {
        filter.add(
            u"(s.organization_id IS NULL AND s.user_id = ?) OR s.organization_id IN (%1)"_s.arg(
                idList(memberOrganizationIds(state.db, userId))),
            {userId});
    }
    if (const auto songbookId = query.integer("songbook_id")) {
        requireReadableSongbook(state.db, *songbookId, userId);
        filter.add(u"s.id IN (SELECT song_id FROM songbook_songs WHERE songbook_id = ?)"_s,
                   {*songbookId});
    }
    if (query.flag("songbook_unfiled"))
        filter.add(u"s.id NOT IN (SELECT song_id FROM songbook_songs)"_s);
    if (const auto tags = query.text("tags")) {
        // Each tag adds a condition of its own, compared without regard to case and with outer
        // spaces removed.
        for (const QString &tag : tags->split(u',', Qt::SkipEmptyParts)) {
            filter.add(u"EXISTS (SELECT 1 FROM json_each(s.tags) t WHERE lower(t.value) ="
                       " lower(?))"_s,
                       {tag.trimmed()});
        }
    }
    addSongSearch(filter, query);
    return filter;
}

// columns pairs the name used in the request with its SQL column; it must not be empty, as its
// first entry is the default. The tie-break follows the same direction, so title descending gives
// "s.title DESC, s.id DESC" and equal titles keep a fixed order.
QString sortClause(const QueryReader &query, const QList<QPair<QString, QString>> &columns,
                   const QString &tieBreak)
{
    QStringList names;
    for (const auto &[name, _] : columns)
        names.append(name);
    const QString field = query.choice("sort_by", names, names.first());
    const QString direction =
        query.choice("sort_order", {u"asc"_s, u"desc"_s}, u"asc"_s) == "asc"_L1 ? u"ASC"_s
                                                                                : u"DESC"_s;
    // Columns come from the caller's fixed list, never from the request.
    return u" ORDER BY "_s + columns.at(names.indexOf(field)).second + u' ' + direction + u", "_s +
           tieBreak + u' ' + direction;
}

// The filter is taken by value, so the added condition stays out of the caller's copy. It decides
// which library is searched and whether deleted songs count.
Json titleConflicts(Database &db, SqlFilter target, const QVariant &title, const QVariant &exceptId)
{
    // exceptId spares the song being changed from conflicting with itself. It must not be null,
    // since a comparison with NULL holds for no row and the result would be empty.
    target.add(u"lower(s.title) = lower(?) AND s.id <> ?"_s, {title, exceptId});
    Json conflicts = Json::array();
    for (const QSqlRecord &row :
         db.all(u"SELECT s.id, s.title, s.user_id, s.updated_at FROM songs s"_s + target.where() +
                    u" ORDER BY s.id"_s,
                target.values))
        conflicts.push_back({{"song_id", row.value(0).toLongLong()},
                             {"title", row.value(1).toString().toStdString()},
                             {"user_id", row.value(2).toLongLong()},
                             {"updated_at", row.value(3).toString().toStdString()}});
    return conflicts;
}

} // namespace melodeck::standin
