#pragma once

#include <QList>
#include <QVariant>

namespace melodeck {

// One step that brings an animated list's shown rows in line with new items, applied in
// order: a removal animates the row out, an insertion animates a row in, an update shows a
// row's new data in place without animation.
struct ListSyncStep
{
    enum Kind { Remove, Insert, Update };
    Kind kind = Update;
    int row = 0;  // the shown row at the time of the step
    int item = 0; // for Insert and Update: the index in the new items
    bool operator==(const ListSyncStep &) const = default;
};

struct ListSync
{
    QList<ListSyncStep> steps;
    // The shown ids after the steps.
    QVariantList shownIds;
    // The steps could not line the rows up (duplicate ids): show the items as they are.
    bool reset = false;
};

// Matches rows by id: rows whose id is gone leave (last first, so indexes stay valid), new
// ids come in at their place, and a row whose id moved leaves at its old place and comes in
// at its new one. A row that stays in place is only updated.
ListSync syncAnimatedList(const QVariantList &shownIds, const QVariantList &itemIds);

} // namespace melodeck
