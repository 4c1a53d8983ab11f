#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "features/library/keyed_rows_model.h"
#include "features/library/recently_deleted_songs_notifier.h"
#include "models/api/organization_response.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class ProviderContainer;

// A deleted song's tile takes its wide form from this width on.
inline constexpr qreal recentlyDeletedWideWidth = 760;
bool recentlyDeletedTileIsWide(bool allowWideLayout, qreal width);

// What one deleted song's tile shows at the screen's `now`.
struct RecentlyDeletedRow
{
    qint64 key = 0;
    QString title;
    QString alternativeTitle;
    QString byline;
    QString scopeText;
    QString deletedLabel;
    QString remainingLabel;
    bool expired = false;
    qint64 recordings = 0;
    bool restoring = false;
    bool exiting = false;

    friend bool operator==(const RecentlyDeletedRow &, const RecentlyDeletedRow &) = default;
};

class RecentlyDeletedRowsModel : public KeyedRowsModel<RecentlyDeletedRow>
{
    Q_OBJECT
public:
    enum Role {
        SongIdRole = Qt::UserRole + 1,
        TitleRole,
        AlternativeTitleRole,
        BylineRole,
        ScopeTextRole,
        DeletedLabelRole,
        RemainingLabelRole,
        ExpiredRole,
        RecordingsRole,
        RestoringRole,
        ExitingRole,
    };

    using KeyedRowsModel::KeyedRowsModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    void show(QList<RecentlyDeletedRow> rows) { applyRows(std::move(rows), false); }
};

// Fires once a restored row has finished animating out.
class RowExitSignal : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        Q_EMIT fired();
    }
    bool hasFired() const { return m_fired; }

Q_SIGNALS:
    void fired();

private:
    bool m_fired = false;
};

// The recently deleted songs: one scope's list with its time labels (moved on every minute),
// and restores that animate the row out first and bring it back when the service refuses
// for a reason other than the song being gone.
class RecentlyDeletedScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *rows READ rows CONSTANT)
    // "skeleton", "error", "empty" or "rows".
    Q_PROPERTY(QString listMode READ listMode NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(QString scopeLabel READ scopeLabel NOTIFY changed)
    Q_PROPERTY(bool scopeEnabled READ scopeEnabled NOTIFY changed)
    Q_PROPERTY(QVariant organizationFilter READ organizationFilter NOTIFY changed)
public:
    explicit RecentlyDeletedScreenState(QObject *parent = nullptr);
    ~RecentlyDeletedScreenState() override;

    QObject *rows() const { return m_rows.get(); }
    QString listMode() const;
    bool loadingMore() const;
    QString scopeLabel() const;
    bool scopeEnabled() const;
    QVariant organizationFilter() const;
    RecentlyDeletedSongsQuery query() const;

    Q_INVOKABLE void restore(qint64 songId);
    // The row of the song has finished leaving.
    Q_INVOKABLE void exitFinished(qint64 songId);
    Q_INVOKABLE void setScope(const QVariant &organizationId);
    // Reloads from page 1; `refreshFinished` follows.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    // The recoverable organisations as the scope pickers list them: [{ id, name, imageUrl }].
    Q_INVOKABLE QVariantList scopeOrganizations() const;

Q_SIGNALS:
    void changed();
    void refreshFinished();

private:
    void attached() override;
    void languageSwitched() override { rebuild(); }
    QCoro::Task<> runRestore(qint64 songId);
    QCoro::Task<> runRefresh();
    static QCoro::Task<> waitForRowExit(std::shared_ptr<RowExitSignal> exit);
    void watchList();
    void rebuild();
    QString songScope(std::optional<qint64> organizationId) const;
    QList<OrganizationResponse> recoverable() const;
    void finishRestore(qint64 songId);

    std::unique_ptr<RecentlyDeletedRowsModel> m_rows = std::make_unique<RecentlyDeletedRowsModel>();
    std::optional<qint64> m_organizationFilter;
    QSet<qint64> m_restoring;
    QSet<qint64> m_exiting;
    QHash<qint64, QPointer<RowExitSignal>> m_exitSignals;
    QDateTime m_now;
    std::unique_ptr<ClockTimer> m_clockTimer;
    Subscription m_list;
};

} // namespace melodeck
