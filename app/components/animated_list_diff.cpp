#include "components/animated_list_diff.h"

#include <QSet>

namespace melodeck {

ListSync syncAnimatedList(const QVariantList &shownIds, const QVariantList &itemIds)
{
    ListSync sync;
    QVariantList shown = shownIds;
    for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i) {
        if (!itemIds.contains(shown[i])) {
            shown.removeAt(i);
            sync.steps.append({ListSyncStep::Remove, i, 0});
        }
    }
    for (int i = 0; i < itemIds.size(); ++i) {
        // Rows before i already match the items, so the row is looked for from i on.
        const int j = static_cast<int>(shown.indexOf(itemIds[i], i));
        if (j < 0) {
            shown.insert(i, itemIds[i]);
            sync.steps.append({ListSyncStep::Insert, i, i});
            continue;
        }
        sync.steps.append({ListSyncStep::Update, j, i});
        if (j == i)
            continue;
        shown.removeAt(j);
        sync.steps.append({ListSyncStep::Remove, j, 0});
        shown.insert(i, itemIds[i]);
        sync.steps.append({ListSyncStep::Insert, i, i});
    }
    sync.reset = shown != itemIds;
    sync.shownIds = sync.reset ? itemIds : shown;
    return sync;
}

} // namespace melodeck
