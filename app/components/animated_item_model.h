#pragma once

#include <QAbstractListModel>
#include <QJSValue>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The rows of an AnimatedItemList: follows `items` by identity (`itemId`, else an item's
// `id`, else the item itself) with row removals and insertions that the list view animates,
// and in-place updates without animation. With `keepLeavingRows` a removed row stays, with
// `leaving` set, until `release(serial)` after its exit animation; rows inserted after the
// first items come with `entering` set.
class AnimatedItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QJSValue itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool keepLeavingRows MEMBER m_keepLeavingRows NOTIFY itemsChanged)
public:
    enum Roles {
        ModelDataRole = Qt::UserRole + 1,
        ItemKeyRole,
        LeavingRole,
        EnteringRole,
        SerialRole
    };

    using QAbstractListModel::QAbstractListModel;

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList &items);
    QJSValue itemId() const { return m_itemId; }
    void setItemId(const QJSValue &itemId);
    // Drops a leaving row once its exit has ended.
    Q_INVOKABLE void release(int serial);
    // The same on the next turn, unless the model went meanwhile (its page torn down in the
    // turn the exit ended).
    Q_INVOKABLE void releaseLater(int serial);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void itemsChanged();
    void itemIdChanged();

private:
    struct Row
    {
        QVariant item;
        QVariant id;
        int serial = 0;
        bool leaving = false;
        bool entering = false;
    };
    QVariant idOf(const QVariant &item) const;
    // The model row of the shown row `shown` (leaving rows are not shown), or the end.
    int modelRow(int shown) const;
    // The rows before `row` changed: a look-up walks from the start again.
    void rowsChangedAt(int row);
    QVariantList shownIds() const;

    QVariantList m_items;
    QJSValue m_itemId;
    QList<Row> m_rows;
    int m_nextSerial = 1;
    bool m_keepLeavingRows = false;
    bool m_primed = false;
    // Where the last look-up ended: this many shown rows precede that model row. A sync's
    // steps mostly move forward, so each look-up walks on from there.
    mutable int m_cursorShown = 0;
    mutable int m_cursorRow = 0;
};

} // namespace melodeck
