#pragma once

#include "idle_frames.h"
#include "quick_items.h"
#include "screen_view.h"
#include "settle.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QQuickView>
#include <QTest>

#include <chrono>

namespace melodeck::test {

// SetlistsTestRoot, a root like the program's, over a test's registry: the set lists' dialogs
// open on it as on the program's navigator.
struct SetlistsTestRootView
{
    SetlistsTestRootView(TestRegistry &registry, const FakeService &service)
        : registry(registry), service(service)
    {
    }

    bool show(QSize size = {400, 860})
    {
        return showScreen(
            view, *registry.container,
            QUrl::fromLocalFile(QStringLiteral(
                MELODECK_SOURCE_DIR "/tests/features/setlists/screens/SetlistsTestRoot.qml")),
            size);
    }
    QObject *root() const { return view.rootObject(); }
    QQuickItem *item(const QString &name) { return findVisibleItem(view.contentItem(), name); }
    // The set lists' dialog of that name (its QML file), with its properties.
    void openDialog(const QString &dialog, const QVariantMap &properties)
    {
        QVariant ok;
        QMetaObject::invokeMethod(
            root(), "openDialog", Q_RETURN_ARG(QVariant, ok),
            Q_ARG(QVariant, QStringLiteral("qrc:/Melodeck/Setlists/%1.qml").arg(dialog)),
            Q_ARG(QVariant, properties));
    }
    // The registry's clock 240 ms on in four steps, settled after each (the dialogs'
    // transitions run on it), then the window at rest.
    void pump()
    {
        for (int i = 0; i < 4; ++i) {
            registry.clock.advance(std::chrono::milliseconds(60));
            QVERIFY(settleRegistry(registry, &service));
        }
        QVERIFY(waitUntilSettled(view));
    }

    TestRegistry &registry;
    const FakeService &service;
    ScreenView view;
};

} // namespace melodeck::test
