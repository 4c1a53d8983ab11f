/*
 * Computes the card list as plain data, without model signals: one function merges a new set of
 * organisations with the cards on show, the other decides the spacing above a card from the cards
 * in earlier rows.
 */
#include "organizations/screens/home_organization_entries.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

QList<HomeOrganizationEntry>
mergeHomeOrganizationEntries(const QList<HomeOrganizationEntry> &current,
                             const QVariantList &organizations)
{
    QHash<qint64, HomeOrganizationEntry> byId;
    for (const HomeOrganizationEntry &entry : current)
        byId.insert(entry.id, entry);
    QList<HomeOrganizationEntry> merged;
    QSet<qint64> present;
    for (const QVariant &item : organizations) {
        const QVariantMap organization = item.toMap();
        const qint64 id = organization.value(u"id"_s).toLongLong();
        // An unknown id starts with entering set; a known one keeps its flag.
        HomeOrganizationEntry entry = byId.value(id, {id, {}, false, true});
        entry.organization = organization;
        // Revives a card whose organisation came back while it was shrinking out.
        entry.removing = false;
        merged.append(entry);
        present.insert(id);
    }
    // Going upwards puts earlier leavers in place first: from A, B, C to A, C, B returns to index
    // 1.
    for (int i = 0; i < current.size(); ++i) {
        if (present.contains(current[i].id))
            continue;
        HomeOrganizationEntry leaving = current[i];
        leaving.removing = true;
        merged.insert(std::min<qsizetype>(i, merged.size()), leaving);
    }
    return merged;
}

bool homeEntryHasGapAbove(const QList<HomeOrganizationEntry> &entries, int index, int columns)
{
    // Integer division finds the row: index 5 with 2 columns gives 2 * 2 = 4, so entries 0 to 3
    // are examined. The first row starts at 0 and has no gap.
    const int rowStart = columns * (index / std::max(1, columns));
    for (int i = 0; i < rowStart && i < entries.size(); ++i) {
        if (!entries[i].removing)
            return true;
    }
    return false;
}

} // namespace melodeck
