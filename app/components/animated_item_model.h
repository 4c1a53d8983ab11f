#pragma once

#include <QAbstractListModel>
#include <QJSValue>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The rows of an AnimatedItemList: follows `items` by identity (`itemId`, else an item's
// `id`, else the item itself) with row removals and insertions that the list view animates,
// and in-place updates without animation.
class AnimatedItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QJSValue itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
public:
    enum Roles { ModelDataRole = Qt::UserRole + 1, ItemKeyRole };

    using QAbstractListModel::QAbstractListModel;

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList &items);
    QJSValue itemId() const { return m_itemId; }
    void setItemId(const QJSValue &itemId);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void itemsChanged();
    void itemIdChanged();

private:
    QVariant idOf(const QVariant &item) const;

    QVariantList m_items;
    QJSValue m_itemId;
    QVariantList m_shownItems;
    QVariantList m_shownIds;
};

} // namespace melodeck
