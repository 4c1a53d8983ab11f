#pragma once

#include "organizations/screens/home_organization_entries.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The cards of the home organisations list: entries grow in and shrink out in place, and a
// shrunk entry is dropped once its view says its animation has ended.
class HomeOrganizationsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList organizations READ organizations WRITE setOrganizations NOTIFY
                   organizationsChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
public:
    enum Role { OrganizationRole = Qt::UserRole + 1, IdRole, RemovingRole, EnteringRole, GapRole };

    explicit HomeOrganizationsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    QVariantList organizations() const { return m_organizations; }
    void setOrganizations(const QVariantList &organizations);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The entry's exit has run to its end: it goes unless its organisation came back.
    Q_INVOKABLE void drop(qint64 id);

Q_SIGNALS:
    void organizationsChanged();
    void columnsChanged();

private:
    QVariantList m_organizations;
    QList<HomeOrganizationEntry> m_entries;
    int m_columns = 1;
    bool m_shown = false;
};

} // namespace melodeck
