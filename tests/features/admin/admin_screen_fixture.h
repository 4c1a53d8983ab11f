#pragma once

#include "admin_fixture.h"
#include "features/account/ports/admin_port.h"
#include "features/admin/screens/admin_screens.h"
#include "features/auth/presentation/root_navigator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_support.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>

namespace melodeck::test {

// An admin (id 7) signed in against the fake service, with a root navigator like the
// program's on show; `size` is the window's.
struct AdminScreenFixture : AdminFixture
{
    explicit AdminScreenFixture(QSize size = {1280, 800}, Json admin = true)
        : AdminFixture(std::move(admin), adminScreensProviderOverrides())
    {
        view = showHostView(
            *registry.container,
            navigatorHostQml("import Melodeck.Admin\n", "function pushNamed(url, name) {}\n"),
            QStringLiteral("AdminHost.qml"));
        if (view) {
            view->resize(size);
            registry.container->read(rootNavigatorProvider)->setEngine(view->engine());
        }
    }

    QQuickItem *navigator() { return registry.container->read(rootNavigatorProvider)->navigator(); }
    int depth() { return navigator()->property("depth").toInt(); }
    QQuickItem *item(const QString &name) { return findVisibleItem(view->contentItem(), name); }
    void openDashboard(bool workspaceLayout)
    {
        registry.container->read(adminEntryPortProvider)
            .openDashboard(*registry.container, workspaceLayout);
    }
    // Runs queued work and moves the registry's clock, so animations on it end.
    void pass(std::chrono::milliseconds time = std::chrono::milliseconds(1300))
    {
        registry.settle();
        registry.clock.advance(time);
        registry.settle();
    }

    std::unique_ptr<QQuickView> view;
};

} // namespace melodeck::test
