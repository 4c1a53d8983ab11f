#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The order an AnimatedItemWrap shows: the caller's keys, then the keys still leaving
// (kept but no longer given) in their old order.
QVariantList keptWrapKeys(const QVariantList &children, const QVariantList &kept);

// The children of an AnimatedItemWrap by key: `items` are [{ key, ... }] (or plain keys);
// a child whose key goes stays as a row with `present` false until `release(key)` after
// its exit, and one given back before that is present again in its place. Rows move rather
// than being rebuilt, so every child keeps its animation.
class AnimatedWrapModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
public:
    enum Roles { ModelDataRole = Qt::UserRole + 1, KeyRole, PresentRole };

    using QAbstractListModel::QAbstractListModel;

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList &items);
    // Drops a child whose exit has ended, unless it was given back meanwhile.
    Q_INVOKABLE void release(const QVariant &key);
    // The same on the next turn, unless the model went meanwhile.
    Q_INVOKABLE void releaseLater(const QVariant &key);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void itemsChanged();

private:
    struct Row
    {
        QVariant key;
        QVariant item;
        bool present = true;
    };
    static QVariant keyOf(const QVariant &item);
    int rowOf(const QVariant &key) const;

    QVariantList m_items;
    QList<Row> m_rows;
};

} // namespace melodeck
