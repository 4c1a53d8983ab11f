#pragma once

#include "models/api/setlist_response.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace melodeck {

enum class SetWorkspaceDateFilter { all, upcoming, past };

// "upcoming" and "past" as stored under "sets_filter_date"; anything else reads as all.
SetWorkspaceDateFilter setWorkspaceDateFilterFromPreference(const QString &value);
QString setWorkspaceDateFilterPreference(SetWorkspaceDateFilter filter);

// A set list's local calendar day against `today`; an undated one is neither.
bool isUpcomingSet(const SetlistResponse &setlist, QDate today);
bool isPastSet(const SetlistResponse &setlist, QDate today);
// Upcoming earliest first, past latest first; undated set lists are in neither.
QList<SetlistResponse> upcomingSets(const QList<SetlistResponse> &setlists, QDate today);
QList<SetlistResponse> pastSets(const QList<SetlistResponse> &setlists, QDate today);

// A search narrows from this many characters; fewer only show how many are missing.
inline constexpr int kSetSearchMinLength = 3;
// 0 for an empty or long enough query, else the characters still missing.
int setSearchMissingCharacters(const QString &search);

// Two columns of tiles, three from 1160 logical pixels of width.
int setSectionColumns(qreal width);

struct SetsBoardInput
{
    QList<SetlistResponse> setlists;
    // The accessible organisations: a set list of any other organisation is not shown.
    QSet<qint64> organizationIds;
    QString search;
    // None: all; -1: personal; else an organisation id.
    std::optional<qint64> scope;
    SetWorkspaceDateFilter dateFilter = SetWorkspaceDateFilter::all;
    QDate today;
};

struct SetsBoard
{
    QList<SetlistResponse> upcoming;
    QList<SetlistResponse> unscheduled;
    QList<SetlistResponse> past;
    int visibleCount = 0;
    // A search (of any length) or a date filter is on.
    bool filtersActive = false;
    // Filters active, or a scope chosen.
    bool narrowed = false;
    // "sections", "noResults" or "starter".
    QString bodyKind;
    // Changes whenever the board's body changes kind, so its fade-in replays.
    QString contentKey;
    // The header's selection, search and filter controls; the starter of scope all has none.
    bool showControls = true;
};

// What the board shows of the collection: the set lists that pass the visibility, search,
// scope and date rules, grouped into upcoming, unscheduled (by title) and past.
SetsBoard buildSetsBoard(const SetsBoardInput &input);

} // namespace melodeck
