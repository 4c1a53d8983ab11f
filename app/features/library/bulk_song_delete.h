#pragma once

#include "features/library/all_songs_state.h"
#include "models/api/organization_response.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace melodeck {

class LibraryViewHost;

// The selected songs of one library.
struct BulkSongDeleteGroup
{
    // Songs whose library the selection does not record.
    static constexpr qint64 unknownLibrary = -2;
    static constexpr qint64 personalKey = -1;

    // None: the personal library.
    std::optional<qint64> organizationId;
    QString label;
    std::optional<QString> imageUrl;
    // In selection order.
    QList<qint64> songIds;
    bool canDelete = false;

    qint64 key() const { return organizationId.value_or(personalKey); }
};

// One group per library among the selection: the personal one first, then by lower-cased
// label.
QList<BulkSongDeleteGroup>
buildBulkSongDeleteGroups(const QHash<qint64, bool> &canDeleteByOrganizationId,
                          const QHash<qint64, std::optional<qint64>> &selectedSongOrganizationIds,
                          const QList<OrganizationResponse> &organizations,
                          const QList<qint64> &selectedSongIds);

using DeleteSongGroup = std::function<QCoro::Task<SongDeleteBatchResult>(QList<qint64>)>;

// The bulk delete dialog's state: what each group has left, which one deletes, and the
// error of each group's last attempt.
class BulkSongDeleteSession : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *dialog READ dialog WRITE setDialog NOTIFY changed)
    Q_PROPERTY(int totalCount READ totalCount CONSTANT)
    Q_PROPERTY(bool anyDeleting READ anyDeleting NOTIFY changed)
    // Rows of { key, label, imageUrl, canDelete, total, remaining, completed, deleting, error }.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
public:
    BulkSongDeleteSession(LibraryViewHost &view, QList<BulkSongDeleteGroup> groups,
                          DeleteSongGroup onDeleteGroup, QObject *parent = nullptr);

    QQuickItem *dialog() const { return m_dialog; }
    void setDialog(QQuickItem *dialog);
    int totalCount() const;
    bool anyDeleting() const { return !m_deleting.isEmpty(); }
    QVariantList groups() const;

    // The delete button asks first; the retry button does not.
    Q_INVOKABLE void deleteGroup(qint64 key, bool confirm) { runDeleteGroup(key, confirm); }
    QCoro::Task<> runDeleteGroup(qint64 key, bool confirm);

Q_SIGNALS:
    void changed();

private:
    bool dialogShown() const;
    const BulkSongDeleteGroup *group(qint64 key) const;

    QPointer<LibraryViewHost> m_view;
    QList<BulkSongDeleteGroup> m_groups;
    DeleteSongGroup m_onDeleteGroup;
    QPointer<QQuickItem> m_dialog;
    QHash<qint64, QList<qint64>> m_remaining;
    QSet<qint64> m_deleting;
    QSet<qint64> m_completed;
    QHash<qint64, QString> m_errors;
};

// The dialog over `groups`; completes when it closes.
QCoro::Task<> showBulkSongDeleteDialog(LibraryViewHost &view, QList<BulkSongDeleteGroup> groups,
                                       DeleteSongGroup onDeleteGroup);

// Deletes the library's selected songs: one deletable song through the confirmation with
// an undo, anything else through the dialog of groups. Completes when the user is done.
QCoro::Task<> deleteSelectedSongsFromLibrary(LibraryViewHost &view, AllSongsState state);

} // namespace melodeck
