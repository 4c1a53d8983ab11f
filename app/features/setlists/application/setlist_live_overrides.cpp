/*
 * Keeps locally known live-session flags per set list and lays them over fetched rows. Marks draw
 * rising revision numbers, and a fetch remembers the number current at its start as its baseline.
 * Comparing the two tells whether a row was requested before or after the mark, which decides
 * between showing the override and dropping it.
 */
#include "features/setlists/application/setlist_live_overrides.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void SetlistLiveOverrides::mark(qint64 setlistId, bool isActive)
{
    m_overrides.insert(setlistId, Entry{isActive, ++m_overrideRevision});
}

std::optional<SetlistLiveOverrides::Entry> SetlistLiveOverrides::take(qint64 setlistId)
{
    const std::optional<Entry> found = entry(setlistId);
    m_overrides.remove(setlistId);
    return found;
}

// Puts back an entry obtained from take() with its old revision, so a fetch started since the
// original mark still retires it. An empty entry changes nothing.
void SetlistLiveOverrides::restore(qint64 setlistId, const std::optional<Entry> &entry)
{
    if (entry)
        m_overrides.insert(setlistId, *entry);
}

std::optional<SetlistLiveOverrides::Entry> SetlistLiveOverrides::entry(qint64 setlistId) const
{
    const auto found = m_overrides.constFind(setlistId);
    if (found == m_overrides.cend())
        return std::nullopt;
    return *found;
}

std::optional<SetlistResponse> SetlistLiveOverrides::patched(const SetlistResponse &row,
                                                             int baseline, bool &retired) const
{
    retired = false;
    const std::optional<Entry> found = entry(row.id());
    if (!found)
        return std::nullopt;
    // Example: a fetch starts at baseline 3, then a mark gets revision 4. Since 4 > 3 the override
    // is shown; a fetch started later has baseline 4, 4 > 4 fails, and the service's value stands.
    if (found->revision > baseline)
        return row.copyWith({.hasActiveSession = found->isActive});
    retired = true;
    return std::nullopt;
}

QList<SetlistResponse> SetlistLiveOverrides::apply(QList<SetlistResponse> rows, int baseline)
{
    QList<qint64> retiredIds;
    for (SetlistResponse &row : rows) {
        bool retired = false;
        if (std::optional<SetlistResponse> shown = patched(row, baseline, retired))
            row = std::move(*shown);
        if (retired)
            retiredIds.append(row.id());
    }
    // Retired after the whole list is mapped, so every row of one id is treated alike.
    for (const qint64 id : std::as_const(retiredIds))
        m_overrides.remove(id);
    return rows;
}

// For a single row the override can be removed at once, as no second row with the same id follows.
SetlistResponse SetlistLiveOverrides::apply(const SetlistResponse &row, int baseline)
{
    bool retired = false;
    std::optional<SetlistResponse> shown = patched(row, baseline, retired);
    if (retired)
        m_overrides.remove(row.id());
    return shown ? *shown : row;
}

const Provider<std::shared_ptr<SetlistLiveOverrides>> setlistLiveOverridesProvider{
    u"setlistLiveOverridesProvider"_s,
    [](Ref &) { return std::make_shared<SetlistLiveOverrides>(); }};

} // namespace melodeck
