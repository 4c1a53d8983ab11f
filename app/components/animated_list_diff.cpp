#include "components/animated_list_diff.h"

#include <QMultiHash>

#include <algorithm>

namespace melodeck {

namespace {

// Equal ids hash alike: numbers by their integral value (QVariant compares 3 and 3.0 as
// equal), texts by their text; other ids share one bucket and are told apart by comparing.
size_t idHash(const QVariant &id)
{
    switch (id.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return qHash(id.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = id.toDouble();
        const auto integral = static_cast<qint64>(value);
        return static_cast<double>(integral) == value ? qHash(integral) : qHash(value);
    }
    case QMetaType::QString:
        return qHash(id.toString());
    default:
        return 0;
    }
}

// The ids of a list, found without walking it.
class IdIndex
{
public:
    explicit IdIndex(const QVariantList &ids)
    {
        m_positions.reserve(ids.size());
        for (qsizetype i = 0; i < ids.size(); ++i)
            m_positions.insert(idHash(ids[i]), i);
        m_ids = &ids;
    }
    bool contains(const QVariant &id) const
    {
        const auto [first, last] = m_positions.equal_range(idHash(id));
        return std::any_of(first, last, [&](qsizetype at) { return (*m_ids)[at] == id; });
    }

private:
    QMultiHash<size_t, qsizetype> m_positions;
    const QVariantList *m_ids = nullptr;
};

} // namespace

ListSync syncAnimatedList(const QVariantList &shownIds, const QVariantList &itemIds)
{
    ListSync sync;
    QVariantList shown = shownIds;
    const IdIndex items(itemIds);
    for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i) {
        if (!items.contains(shown[i])) {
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
