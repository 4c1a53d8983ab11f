#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The workspace's live panes, one row per pane key. A pane keeps its row (and so its view,
// with its timeline, scroll and composer) for as long as its key is given; rows are never
// moved, the shown one is marked instead.
class ChatPaneModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The workspace state owns its panes.")
public:
    enum Role { KeyRole = Qt::UserRole + 1, PaneRole };

    explicit ChatPaneModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    // Each pane a map with its "key".
    void setPanes(const QList<QVariantMap> &panes);
    QStringList keys() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<QVariantMap> m_rows;
};

} // namespace melodeck
