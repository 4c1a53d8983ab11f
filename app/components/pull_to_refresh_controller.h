#pragma once

#include "async/clock.h"
#include "components/js_async_action.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// The refresh behind AppPullToRefresh: pulls during a refresh share it, a pull within
// 2 s of the last refresh only shows the indicator for 250 ms, and the action is given
// at most 8 s (it goes on after that, but the indicator is released). Failures are
// logged, never passed on.
class PullToRefreshController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
public:
    static constexpr Milliseconds kCooldown{2000};
    static constexpr Milliseconds kCooldownPause{250};
    static constexpr Milliseconds kTimeout{8000};

    explicit PullToRefreshController(QObject *parent = nullptr);
    ~PullToRefreshController() override;

    QJSValue action() const { return m_jsAction; }
    void setAction(const QJSValue &action);
    void setAsyncAction(AsyncAction action) { m_action = std::move(action); }
    void setClock(Clock *clock) { m_clock = clock; }
    bool refreshing() const { return m_refreshing; }

    // A released, armed pull.
    Q_INVOKABLE void refresh();
    QCoro::Task<> handleRefresh();

Q_SIGNALS:
    void actionChanged();
    void refreshingChanged();

private:
    struct Pending;
    Clock &clock() const;
    QCoro::Task<> runRefresh();
    void setRefreshing(bool refreshing);

    QJSValue m_jsAction;
    AsyncAction m_action;
    Clock *m_clock = nullptr;
    std::shared_ptr<Pending> m_pending;
    std::optional<QDateTime> m_lastCompleted;
    bool m_refreshing = false;
};

} // namespace melodeck
