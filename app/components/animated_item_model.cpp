/*
 * Keeps a list model in step with a plain item list by applying removals, inserts and updates
 * found by id, so that a view can animate single rows. When leaving rows are kept, a removed item
 * stays as a marked row until release is called with its serial. The diff does not count such
 * rows, so modelRow translates its positions into model rows, using a cached cursor that
 * rowsChangedAt must reset when earlier rows change.
 */
#include "components/animated_item_model.h"

#include "components/animated_list_diff.h"

#include <QJSEngine>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

QVariant AnimatedItemModel::idOf(const QVariant &item) const
{
    // The callback goes first, then a map's "id" entry, then the item itself as its own id.
    if (m_itemId.isCallable()) {
        if (QJSEngine *engine = qjsEngine(this))
            return m_itemId.call({engine->toScriptValue(item)}).toVariant();
    }
    const QVariantMap map = item.toMap();
    if (map.contains(u"id"_s))
        return map.value(u"id"_s);
    return item;
}

void AnimatedItemModel::setItemId(const QJSValue &itemId)
{
    m_itemId = itemId;
    Q_EMIT itemIdChanged();
    // Ids may differ under the new function, so the present items are compared again.
    setItems(m_items);
}

// Counts only rows that are not leaving. With A, B leaving and C, position 1 is model row 2, and
// position 2 is 3, the end, where an insert appends. The search resumes at the last hit, so steps
// in rising order do not rescan the list.
int AnimatedItemModel::modelRow(int shown) const
{
    if (shown < m_cursorShown || m_cursorRow > m_rows.size()) {
        m_cursorShown = 0;
        m_cursorRow = 0;
    }
    int seen = m_cursorShown;
    for (qsizetype i = m_cursorRow; i < m_rows.size(); ++i) {
        if (m_rows[i].leaving)
            continue;
        if (seen == shown) {
            m_cursorShown = seen;
            m_cursorRow = static_cast<int>(i);
            return m_cursorRow;
        }
        ++seen;
    }
    return static_cast<int>(m_rows.size());
}

void AnimatedItemModel::rowsChangedAt(int row)
{
    // The cursor stores how many shown rows precede it, so a change at its own row or later leaves
    // it valid.
    if (row < m_cursorRow) {
        m_cursorShown = 0;
        m_cursorRow = 0;
    }
}

QVariantList AnimatedItemModel::shownIds() const
{
    QVariantList ids;
    for (const Row &row : m_rows)
        if (!row.leaving)
            ids.append(row.id);
    return ids;
}

void AnimatedItemModel::setItems(const QVariantList &items)
{
    m_items = items;
    QVariantList ids;
    for (const QVariant &item : items)
        ids.append(idOf(item));
    const ListSync sync = syncAnimatedList(shownIds(), ids);
    // Rows from the first call are not marked as entering, which lets a view show the initial fill
    // without animation.
    const bool entering = m_primed;
    m_primed = true;
    if (sync.reset) {
        beginResetModel();
        m_rows.clear();
        // Being below every cursor row, -1 always forces the restart.
        rowsChangedAt(-1);
        for (qsizetype i = 0; i < items.size(); ++i)
            m_rows.append({items[i], ids[i], m_nextSerial++, false, false});
        endResetModel();
        Q_EMIT itemsChanged();
        return;
    }
    for (const ListSyncStep &step : sync.steps) {
        // Asked anew for each step, since the steps before it may have moved rows.
        const int at = modelRow(step.row);
        switch (step.kind) {
        case ListSyncStep::Remove:
            rowsChangedAt(at);
            if (m_keepLeavingRows) {
                // The row keeps its place and the row count is unchanged; release does the real
                // removal.
                m_rows[at].leaving = true;
                Q_EMIT dataChanged(index(at), index(at), {LeavingRole});
            } else {
                beginRemoveRows({}, at, at);
                m_rows.removeAt(at);
                endRemoveRows();
            }
            break;
        case ListSyncStep::Insert:
            rowsChangedAt(at);
            beginInsertRows({}, at, at);
            m_rows.insert(at, {items[step.item], ids[step.item], m_nextSerial++, false, entering});
            endInsertRows();
            break;
        case ListSyncStep::Update:
            if (m_rows[at].item != items[step.item]) {
                m_rows[at].item = items[step.item];
                Q_EMIT dataChanged(index(at), index(at), {ModelDataRole});
            }
            break;
        }
    }
    Q_EMIT itemsChanged();
}

void AnimatedItemModel::release(int serial)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        // The serial tells a leaving row from a newer one with the same id. A repeated or outdated
        // call finds no match and does nothing.
        if (m_rows[i].serial != serial || !m_rows[i].leaving)
            continue;
        rowsChangedAt(static_cast<int>(i));
        beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
        m_rows.removeAt(i);
        endRemoveRows();
        return;
    }
}

void AnimatedItemModel::releaseLater(int serial)
{
    // Queued so that the row is not removed while the caller, perhaps its own delegate, is still
    // running. With this as context, the call is dropped if the model is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, serial] { release(serial); }, Qt::QueuedConnection);
}

int AnimatedItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant AnimatedItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case ModelDataRole:
        return row.item;
    case ItemKeyRole:
        return row.id;
    case LeavingRole:
        return row.leaving;
    case EnteringRole:
        return row.entering;
    case SerialRole:
        return row.serial;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnimatedItemModel::roleNames() const
{
    return {{ModelDataRole, "modelData"},
            {ItemKeyRole, "itemKey"},
            {LeavingRole, "leaving"},
            {EnteringRole, "entering"},
            {SerialRole, "serial"}};
}

} // namespace melodeck
