/*
 * Sorts a collection of set lists into upcoming, unscheduled and past groups and decides what kind
 * of body the board shows. Dates are reduced to a local day, which picks the group, and a
 * millisecond number, which orders within it. Sorting works on small rows that hold an index into
 * the collection, and the records are copied out only at the end. The functions keep no state:
 * today and the filters come in as arguments, so equal input gives an equal board.
 */
#include "features/setlists/screens/workspace/sets_board.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The local wall time of a performance, as a number that orders like it. Records hold their
// dates in local time, so this reads the day and time without a time-zone look-up (a look-up
// per set list would cost more than the whole board).
struct LocalStamp
{
    // The Julian day number, compared with today's to tell upcoming from past.
    qint64 day = 0;
    // Counted from Julian day 0, not from midnight, so it orders across days too.
    qint64 msecs = 0;
};

LocalStamp localStamp(const QDateTime &date)
{
    const QDateTime local = date.timeSpec() == Qt::LocalTime ? date : date.toLocalTime();
    const qint64 day = local.date().toJulianDay();
    // Day 2460000 at 01:00 gives 212544000000000 + 3600000 = 212544003600000. The time part stays
    // below 86400000, so a late hour never passes the next day's midnight.
    return {day, day * 86'400'000 + local.time().msecsSinceStartOfDay()};
}

// The index refers to the list the row was built from, so pick must be given that same list,
// unchanged.
struct DatedRow
{
    qint64 msecs;
    qsizetype index;
};

QList<SetlistResponse> pick(const QList<SetlistResponse> &setlists, const QList<DatedRow> &rows)
{
    QList<SetlistResponse> chosen;
    chosen.reserve(rows.size());
    for (const DatedRow &row : rows)
        chosen.append(setlists.at(row.index));
    return chosen;
}

// Upcoming earliest first, past latest first; the order of equal times is not defined.
void sortDated(QList<DatedRow> &rows, bool upcoming)
{
    // The past order swaps the operands instead of negating the result. Equal times then compare
    // false both ways, as the sort requires of its predicate.
    std::stable_sort(rows.begin(), rows.end(), [upcoming](const DatedRow &a, const DatedRow &b) {
        return upcoming ? a.msecs < b.msecs : b.msecs < a.msecs;
    });
}

QList<SetlistResponse> datedSets(const QList<SetlistResponse> &setlists, QDate today, bool upcoming)
{
    const qint64 todayDay = today.toJulianDay();
    QList<DatedRow> rows;
    for (qsizetype i = 0; i < setlists.size(); ++i) {
        const auto &date = setlists.at(i).performanceDate();
        if (!date)
            continue;
        const LocalStamp stamp = localStamp(*date);
        // One test serves both groups: with today as day 100, a set of day 99 gives false and is
        // kept when upcoming is false, while day 100 gives true and is kept when it is true.
        if ((stamp.day >= todayDay) == upcoming)
            rows.append({stamp.msecs, i});
    }
    sortDated(rows, upcoming);
    return pick(setlists, rows);
}

bool passesScope(const SetlistResponse &setlist, std::optional<qint64> scope)
{
    if (!scope)
        return true;
    // Personal set lists have no organisation id at all, so -1 has to be translated here; the
    // plain comparison below would never match them.
    if (*scope == -1)
        return !setlist.organizationId();
    return setlist.organizationId() == scope;
}

} // namespace

SetWorkspaceDateFilter setWorkspaceDateFilterFromPreference(const QString &value)
{
    if (value == u"upcoming"_s)
        return SetWorkspaceDateFilter::upcoming;
    if (value == u"past"_s)
        return SetWorkspaceDateFilter::past;
    return SetWorkspaceDateFilter::all;
}

// The inverse of setWorkspaceDateFilterFromPreference: each filter written here reads back as
// itself.
QString setWorkspaceDateFilterPreference(SetWorkspaceDateFilter filter)
{
    switch (filter) {
    case SetWorkspaceDateFilter::upcoming:
        return u"upcoming"_s;
    case SetWorkspaceDateFilter::past:
        return u"past"_s;
    case SetWorkspaceDateFilter::all:
        break;
    }
    return u"all"_s;
}

// Only the day counts, so a set of this morning is still upcoming tonight.
bool isUpcomingSet(const SetlistResponse &setlist, QDate today)
{
    const auto &date = setlist.performanceDate();
    return date && localStamp(*date).day >= today.toJulianDay();
}

bool isPastSet(const SetlistResponse &setlist, QDate today)
{
    const auto &date = setlist.performanceDate();
    return date && localStamp(*date).day < today.toJulianDay();
}

QList<SetlistResponse> upcomingSets(const QList<SetlistResponse> &setlists, QDate today)
{
    return datedSets(setlists, today, true);
}

QList<SetlistResponse> pastSets(const QList<SetlistResponse> &setlists, QDate today)
{
    return datedSets(setlists, today, false);
}

int setSearchMissingCharacters(const QString &search)
{
    // Surrounding blanks do not count: " ab " has length 2 and misses 1, while "abc" misses 0.
    const qsizetype length = search.trimmed().size();
    return length > 0 && length < kSetSearchMinLength ? int(kSetSearchMinLength - length) : 0;
}

int setSectionColumns(qreal width)
{
    return width >= 1160 ? 3 : 2;
}

SetsBoard buildSetsBoard(const SetsBoardInput &input)
{
    const QString trimmed = input.search.trimmed();
    const QString query = trimmed.toLower();
    // One or two characters hide nothing yet, although they already count as an active filter
    // further down.
    const bool searching = query.size() >= kSetSearchMinLength;
    const qint64 todayDay = input.today.toJulianDay();

    QList<DatedRow> upcoming;
    QList<DatedRow> past;
    QList<std::pair<QString, qsizetype>> undated;
    for (qsizetype i = 0; i < input.setlists.size(); ++i) {
        const SetlistResponse &setlist = input.setlists.at(i);
        const auto organizationId = setlist.organizationId();
        // Visibility is tested before the scope, so choosing an organisation outside the
        // accessible ones shows none of its sets. Set lists without an organisation pass this
        // test.
        if (organizationId && !input.organizationIds.contains(*organizationId))
            continue;
        if (!passesScope(setlist, input.scope))
            continue;
        if (searching && !setlist.title().contains(query, Qt::CaseInsensitive))
            continue;
        const auto &date = setlist.performanceDate();
        if (!date) {
            // An undated set list is neither upcoming nor past, so either date filter drops it.
            // Its lowercased title is kept as the sort key, to be computed once and not in each
            // comparison.
            if (input.dateFilter == SetWorkspaceDateFilter::all)
                undated.append({setlist.title().toLower(), i});
            continue;
        }
        const LocalStamp stamp = localStamp(*date);
        const bool isUpcoming = stamp.day >= todayDay;
        if (input.dateFilter == SetWorkspaceDateFilter::past && isUpcoming)
            continue;
        if (input.dateFilter == SetWorkspaceDateFilter::upcoming && !isUpcoming)
            continue;
        (isUpcoming ? upcoming : past).append({stamp.msecs, i});
    }

    SetsBoard board;
    sortDated(upcoming, true);
    sortDated(past, false);
    board.upcoming = pick(input.setlists, upcoming);
    board.past = pick(input.setlists, past);
    // Equal titles keep the collection's order.
    std::stable_sort(undated.begin(), undated.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    board.unscheduled.reserve(undated.size());
    for (const auto &[title, index] : undated)
        board.unscheduled.append(input.setlists.at(index));
    board.visibleCount = int(upcoming.size() + past.size() + undated.size());

    board.filtersActive = !trimmed.isEmpty() || input.dateFilter != SetWorkspaceDateFilter::all;
    board.narrowed = board.filtersActive || input.scope.has_value();
    const bool empty = board.visibleCount == 0;
    // The scope alone does not lead to "noResults": an empty organisation shows the starter,
    // whereas an empty board under a search or date filter shows no results.
    if (!empty)
        board.bodyKind = u"sections"_s;
    else if (board.filtersActive)
        board.bodyKind = u"noResults"_s;
    else
        board.bodyKind = u"starter"_s;
    // With scope all and no filters, an empty board is bare: the key is "content-true-true" and
    // the controls go. With a scope chosen it is "content-false-true" and the controls stay, so
    // the user can switch back.
    const bool bare = empty && !board.narrowed;
    board.contentKey =
        u"content-%1-%2"_s.arg(bare ? u"true"_s : u"false"_s, empty ? u"true"_s : u"false"_s);
    board.showControls = !bare;
    return board;
}

} // namespace melodeck
