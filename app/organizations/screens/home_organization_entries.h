#pragma once

#include <QList>
#include <QVariantMap>

namespace melodeck {

// One card of the home organisations list.
struct HomeOrganizationEntry
{
    qint64 id = 0;
    QVariantMap organization;
    bool removing = false;
    // Came after the list was first shown: grows in.
    bool entering = false;
    bool operator==(const HomeOrganizationEntry &) const = default;
};

// The entries after the organisations changed: the new organisations in their order (an
// existing entry per id, else a new one), and every entry whose organisation left put back
// at its previous position (or at the end), shrinking out.
QList<HomeOrganizationEntry>
mergeHomeOrganizationEntries(const QList<HomeOrganizationEntry> &current,
                             const QVariantList &organizations);

// Whether the entry at `index` shows the 12 gap above its card: some entry before its row's
// start is not shrinking out.
bool homeEntryHasGapAbove(const QList<HomeOrganizationEntry> &entries, int index, int columns);

} // namespace melodeck
