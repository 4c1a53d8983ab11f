#include "components/animated_item_model.h"

#include "components/animated_list_diff.h"

#include <QJSEngine>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

QVariant AnimatedItemModel::idOf(const QVariant &item) const
{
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
    setItems(m_items);
}

void AnimatedItemModel::setItems(const QVariantList &items)
{
    m_items = items;
    QVariantList ids;
    for (const QVariant &item : items)
        ids.append(idOf(item));
    const ListSync sync = syncAnimatedList(m_shownIds, ids);
    if (sync.reset) {
        beginResetModel();
        m_shownItems = items;
        m_shownIds = ids;
        endResetModel();
        Q_EMIT itemsChanged();
        return;
    }
    for (const ListSyncStep &step : sync.steps) {
        switch (step.kind) {
        case ListSyncStep::Remove:
            beginRemoveRows({}, step.row, step.row);
            m_shownItems.removeAt(step.row);
            m_shownIds.removeAt(step.row);
            endRemoveRows();
            break;
        case ListSyncStep::Insert:
            beginInsertRows({}, step.row, step.row);
            m_shownItems.insert(step.row, items[step.item]);
            m_shownIds.insert(step.row, ids[step.item]);
            endInsertRows();
            break;
        case ListSyncStep::Update:
            if (m_shownItems[step.row] != items[step.item]) {
                m_shownItems[step.row] = items[step.item];
                Q_EMIT dataChanged(index(step.row), index(step.row), {ModelDataRole});
            }
            break;
        }
    }
    Q_EMIT itemsChanged();
}

int AnimatedItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shownItems.size());
}

QVariant AnimatedItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shownItems.size())
        return {};
    if (role == ModelDataRole)
        return m_shownItems[index.row()];
    if (role == ItemKeyRole)
        return m_shownIds[index.row()];
    return {};
}

QHash<int, QByteArray> AnimatedItemModel::roleNames() const
{
    return {{ModelDataRole, "modelData"}, {ItemKeyRole, "itemKey"}};
}

} // namespace melodeck
