#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The guard around every admin page: shows the page while there is an admin, else the
// access-denied placeholder, and then, once per absence and after the frame, closes the
// console: the root window's "admin/dialog/" routes from the top, then the pages of the
// nearest navigator down to its first route or a named route outside "admin/" (unnamed routes
// go too). Nothing is closed when the admin is back by then.
class AdminRouteGuardState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item MEMBER m_item NOTIFY itemChanged)
    Q_PROPERTY(bool present READ present NOTIFY presentChanged)
public:
    static constexpr auto kDialogPrefix = "admin/dialog/";
    static constexpr auto kPagePrefix = "admin/";

    explicit AdminRouteGuardState(QObject *parent = nullptr);
    ~AdminRouteGuardState() override;

    bool present() const { return m_present; }
    // How many exits were scheduled since creation.
    int scheduledExits() const { return m_scheduledExits; }

public Q_SLOTS:
    // Shows the page or the placeholder; an absence schedules its one exit.
    void evaluate();

Q_SIGNALS:
    void itemChanged();
    void presentChanged();

private:
    void attached() override;
    void exit();

    Subscription m_subscription;
    QPointer<QQuickItem> m_item;
    bool m_present = true;
    bool m_exitScheduled = false;
    int m_scheduledExits = 0;
};

} // namespace melodeck
