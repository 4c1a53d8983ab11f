#pragma once

#include "notifications/domain/notification_response.h"

#include <QAbstractListModel>
#include <QList>

namespace melodeck {

// The inbox's rows for a virtualised list: follows the notifications by id, so a mark-read
// changes one row in place, a deletion removes one row (kept, `leaving`, until its view
// releases it after the exit animation) and a new page appends rows; the model is reset only
// when the list is first filled or emptied.
class NotificationListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NotificationRole,
        TitleRole,
        MessageRole,
        IsReadRole,
        TypeLabelRole,
        ToneRole,
        CategoryGlyphRole,
        GroupLabelRole,
        GroupGlyphRole,
        CreatedAtRole,
        DueAtRole,
        RequiresReviewRole,
        DetailPillsRole,
        LeavingRole,
        SerialRole
    };

    explicit NotificationListModel(QObject *parent = nullptr);

    void setNotifications(const QList<NotificationResponse> &notifications);
    // Drops a leaving row once its exit has ended.
    Q_INVOKABLE void release(int serial);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        NotificationResponse notification;
        int serial = 0;
        bool leaving = false;
    };
    int modelRow(int shown) const;

    QList<Row> m_rows;
    int m_leavingCount = 0;
    int m_nextSerial = 1;
};

} // namespace melodeck
