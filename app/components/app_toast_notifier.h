#pragma once

#include "async/clock_timer.h"
#include "registry/provider.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

// The toast on screen: one at a time, replaced at once by the next.
struct AppToast
{
    enum Kind { Error, Success, Notification };
    quint64 id = 0;
    Kind kind = Error;
    QString message; // trimmed
    QString actionLabel;
    bool hasAction = false;
    bool tappable = false;
    Milliseconds duration{4000};
    bool dismissing = false;
    bool operator==(const AppToast &) const = default;
};

struct AppToastState
{
    std::optional<AppToast> toast;
    bool operator==(const AppToastState &) const = default;
};

// The one toast slot of an engine instance. The toast leaves by itself after its display
// time (4 s, 6 s for notifications) with a 180 ms exit; an action runs once the exit is over.
// Nothing is shown while no toast host (the root navigator's layer) is attached, or for a
// message that is blank.
class AppToastNotifier : public Notifier<AppToastState>
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ visible NOTIFY stateChanged)
    Q_PROPERTY(int toastId READ toastId NOTIFY stateChanged)
    Q_PROPERTY(int kind READ kind NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY stateChanged)
    Q_PROPERTY(int icon READ icon NOTIFY stateChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY stateChanged)
    Q_PROPERTY(bool hasAction READ hasAction NOTIFY stateChanged)
    Q_PROPERTY(bool tappable READ tappable NOTIFY stateChanged)
    Q_PROPERTY(bool dismissing READ dismissing NOTIFY stateChanged)
public:
    static constexpr Milliseconds kEnter{260};
    static constexpr Milliseconds kExit{180};
    static constexpr Milliseconds kDisplay{4000};
    static constexpr Milliseconds kNotificationDisplay{6000};

    explicit AppToastNotifier(Ref &ref);

    void showErrorToast(const QString &message);
    // The action button shows only with both a label and an action.
    void showSuccessToast(const QString &message, const QString &actionLabel = {},
                          std::function<void()> onAction = {});
    void showNotificationToast(const QString &message, std::function<void()> onTap = {});

    // From the toast view.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void triggerAction();
    Q_INVOKABLE void dismiss();
    // The root navigator's toast layer.
    Q_INVOKABLE void attachHost() { ++m_hosts; }
    Q_INVOKABLE void detachHost() { m_hosts = std::max(0, m_hosts - 1); }

    bool visible() const { return state().toast.has_value(); }
    int toastId() const { return state().toast ? static_cast<int>(state().toast->id) : 0; }
    int kind() const { return state().toast ? state().toast->kind : 0; }
    QString message() const { return state().toast ? state().toast->message : QString(); }
    QColor accent() const;
    int icon() const;
    QString actionLabel() const { return state().toast ? state().toast->actionLabel : QString(); }
    bool hasAction() const { return state().toast && state().toast->hasAction; }
    bool tappable() const { return state().toast && state().toast->tappable; }
    bool dismissing() const { return state().toast && state().toast->dismissing; }

    static QColor accentFor(AppToast::Kind kind);
    static int iconFor(AppToast::Kind kind);

private:
    void show(AppToast::Kind kind, const QString &message, Milliseconds duration,
              const QString &actionLabel, std::function<void()> onAction,
              std::function<void()> onTap);
    void finishExit(quint64 id);

    int m_hosts = 0;
    quint64 m_nextId = 1;
    std::function<void()> m_onAction;
    std::function<void()> m_onTap;
    std::function<void()> m_afterExit;
    std::shared_ptr<ClockTimer> m_displayTimer;
    std::shared_ptr<ClockTimer> m_exitTimer;
};

extern const NotifierProvider<AppToastNotifier> appToastProvider;

} // namespace melodeck
