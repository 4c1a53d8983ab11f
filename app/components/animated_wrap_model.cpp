/*
 * Keeps one row per key and turns each new list into insertions, moves and in-place changes.
 * setItems never removes a row: a key that is no longer given has its row marked as not present
 * and placed after the given ones. Only release takes such a row out, directly or queued through
 * releaseLater.
 */
#include "components/animated_wrap_model.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantList keptWrapKeys(const QVariantList &children, const QVariantList &kept)
{
    // Children a, c with kept a, b, c give a, c, b.
    QVariantList result = children;
    for (const QVariant &key : kept)
        if (!children.contains(key))
            result.append(key);
    return result;
}

QVariant AnimatedWrapModel::keyOf(const QVariant &item)
{
    // An item that isn't a map converts to an empty one and so serves as its own key.
    const QVariantMap map = item.toMap();
    return map.contains(u"key"_s) ? map.value(u"key"_s) : item;
}

int AnimatedWrapModel::rowOf(const QVariant &key) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].key == key)
            return static_cast<int>(i);
    return -1;
}

void AnimatedWrapModel::setItems(const QVariantList &items)
{
    m_items = items;
    QVariantList keys;
    for (const QVariant &item : items)
        keys.append(keyOf(item));
    QVariantList kept;
    for (const Row &row : m_rows)
        kept.append(row.key);
    const QVariantList order = keptWrapKeys(keys, kept);

    // Goes front to back, so the rows before `target` are final; this relies on each key being
    // given once. Kept keys come from rows, so a key without a row is a given one and `given` is a
    // valid index for the insertion.
    for (qsizetype target = 0; target < order.size(); ++target) {
        const QVariant &key = order[target];
        const qsizetype given = keys.indexOf(key);
        const int at = rowOf(key);
        const int to = static_cast<int>(target);
        if (at < 0) {
            beginInsertRows({}, to, to);
            m_rows.insert(to, {key, items[given], true});
            endInsertRows();
            continue;
        }
        if (at != to) {
            // Moving row `at` up to `to` (to < at, since rows before `to` are placed).
            beginMoveRows({}, at, at, {}, to);
            m_rows.move(at, to);
            endMoveRows();
        }
        Row &row = m_rows[to];
        const bool present = given >= 0;
        // A leaving row keeps its last item, so its data can still be read during the exit.
        const QVariant item = present ? items[given] : row.item;
        if (row.present != present || row.item != item) {
            row.present = present;
            row.item = item;
            Q_EMIT dataChanged(index(to), index(to), {ModelDataRole, PresentRole});
        }
    }
    Q_EMIT itemsChanged();
}

void AnimatedWrapModel::releaseLater(const QVariant &key)
{
    QMetaObject::invokeMethod(
        this, [this, key] { release(key); }, Qt::QueuedConnection);
}

void AnimatedWrapModel::release(const QVariant &key)
{
    const int at = rowOf(key);
    // Checked at this point because a queued call may find the key given back or its row already
    // gone.
    if (at < 0 || m_rows[at].present)
        return;
    beginRemoveRows({}, at, at);
    m_rows.removeAt(at);
    endRemoveRows();
}

int AnimatedWrapModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant AnimatedWrapModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case ModelDataRole:
        return row.item;
    case KeyRole:
        return row.key;
    case PresentRole:
        return row.present;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnimatedWrapModel::roleNames() const
{
    return {{ModelDataRole, "modelData"}, {KeyRole, "itemKey"}, {PresentRole, "present"}};
}

} // namespace melodeck
