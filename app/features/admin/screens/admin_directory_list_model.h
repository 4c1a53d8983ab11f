#pragma once

#include "features/admin/domain/admin_directory_query.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The rows of one directory list. A page that arrives is inserted rows plus changed rows for
// the entries it replaced, never a reset, so the view keeps its place; each row's texts are
// made once when it arrives.
class AdminDirectoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the directory's state")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        EmailRole,
        PhotoRole,
        AdminRole,
        DeletedRole,
        FactsRole,
        ClientsRole,
        CreatedAtRole,
        LastActiveRole,
        MetricsRole,
        TypeLabelRole,
        StatusRole,
        StatusLabelRole,
        LastLiveAtRole,
        OwnerIdRole,
        OwnerTextRole,
    };

    explicit AdminDirectoryListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows to `items`: an unchanged start is kept, replaced entries change in
    // place, new ones are inserted at the end; anything else (a reload, another query) removes
    // the rows before inserting the new ones. A reset would cancel the delegates the view is
    // still making for rows that are gone.
    void show(const QList<AdminDirectoryItem> &items);
    const AdminDirectoryItem *itemAt(int row) const;

private:
    struct Row
    {
        AdminDirectoryItem item;
        QVariant name, email, photo, facts, clients, createdAt, lastActive, metrics, typeLabel,
            status, statusLabel, lastLiveAt, ownerText;
        qint64 ownerId = 0;
        bool admin = false;
        bool deleted = false;
    };
    static Row rowOf(const AdminDirectoryItem &item);
    // Appends the entries of `items` past the rows held.
    void insert(const QList<AdminDirectoryItem> &items);

    QList<Row> m_rows;
};

// A user's display name: the name, else the e-mail, else the deleted-account label.
QString adminUserName(const AdminUser &user);

} // namespace melodeck
