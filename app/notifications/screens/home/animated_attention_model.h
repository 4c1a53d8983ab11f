#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The rows of the digest's animated card list, each item a map with a "key". It holds its
// own copy of the cards and brings it in line with every new list:
// - an empty list changes nothing (the old cards stay while the host folds the block away);
// - after an empty list, or with nothing held, the copy becomes the new list at once (a
//   model reset, no row animates);
// - otherwise the rows whose key is gone leave at their place (`leaving`, until
//   `release(serial)` after their exit), then each new key comes in at its index
//   (`entering`), and every row that stays takes its new item in place. Rows keep their
//   places; nothing moves.
// An item without a key is a programming error: it is reported and left out.
class AnimatedAttentionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
public:
    enum Roles {
        ModelDataRole = Qt::UserRole + 1,
        ItemKeyRole,
        LeavingRole,
        EnteringRole,
        SerialRole
    };

    using QAbstractListModel::QAbstractListModel;

    QVariantList items() const { return m_given; }
    void setItems(const QVariantList &items);
    Q_INVOKABLE void release(int serial);
    // The same on the next turn, unless the model went meanwhile.
    Q_INVOKABLE void releaseLater(int serial);
    // The keys of the rows, leaving ones included, in order (for tests).
    QStringList rowKeys() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void itemsChanged();

private:
    struct Row
    {
        QString key;
        QVariant item;
        int serial = 0;
        bool leaving = false;
        bool entering = false;
    };
    // The model row of the copy's `index`-th row (leaving rows are no part of the copy).
    int modelRow(int index) const;
    Row makeRow(const QString &key, const QVariant &item, bool entering);

    QVariantList m_given;
    QList<Row> m_rows;
    int m_nextSerial = 1;
};

} // namespace melodeck
