/*
 * Puts a QML page into a shown window for a test, from a URL or from QML text. Both paths attach
 * the container to the view's engine, load the page, size the window and wait until it is exposed.
 * A failing step is recorded as a QTest failure and comes back as false, or as null where the
 * function makes the window itself.
 */
#include "test_host_view.h"

#include "registry/qml_holder.h"
#include "screen_view.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace melodeck::test {

namespace {

void attach(QQuickView &view, ProviderContainer &container)
{
    // Both steps come before any page is loaded, because a page's imports are resolved and its
    // bindings first run while it is being created.
    view.engine()->addImportPath(u"qrc:/"_s);
    setContainerForEngine(*view.engine(), container);
}

bool expose(QQuickView &view)
{
    view.show();
    // QTest::qVerify is called directly because the QVERIFY macro returns without a value, which a
    // function returning bool cannot do.
    return QTest::qVerify(QTest::qWaitForWindowExposed(&view), "exposed", "", __FILE__, __LINE__);
}

} // namespace

bool showScreen(QQuickView &view, ProviderContainer &container, const QUrl &source, QSize size,
                const QVariantMap &properties)
{
    attach(view, container);
    if (!size.isEmpty())
        view.setResizeMode(QQuickView::SizeRootObjectToView);
    // The properties must be handed over before setSource, which creates the root and gives it its
    // initial values.
    if (!properties.isEmpty())
        view.setInitialProperties(properties);
    view.setSource(source);
    const QString error = view.errors().isEmpty() ? QString() : view.errors().first().toString();
    if (!QTest::qVerify(view.status() == QQuickView::Ready, "ready", qPrintable(error), __FILE__,
                        __LINE__))
        return false;
    const QQuickItem *root = view.rootObject();
    // Rounded up so that a fractional root is not cut off: a width of 320.5 gives a window 321
    // wide.
    view.resize(size.isEmpty() ? QSize(qCeil(root->width()), qCeil(root->height())) : size);
    return expose(view);
}

std::unique_ptr<QQuickView> showScreen(ProviderContainer &container, const QUrl &source, QSize size,
                                       const QVariantMap &properties)
{
    auto view = std::make_unique<ScreenView>();
    if (!showScreen(*view, container, source, size, properties))
        return nullptr;
    return view;
}

QByteArray navigatorHostQml(const QByteArray &imports, const QByteArray &members)
{
    return "import QtQuick\nimport QtQuick.Controls\nimport Melodeck.Components\n" + imports +
           R"(
StackView {
    id: nav
    initialItem: Rectangle { color: "#0D0D1A" }
    Component.onCompleted: NavigatorKey.navigator = nav
    Component.onDestruction: NavigatorKey.navigator = null
)" + members +
           "\n}\n";
}

bool showScreenQml(QQuickView &view, ProviderContainer &container, const QByteArray &qml,
                   const QString &name, QSize size)
{
    attach(view, container);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl(u"qrc:/"_s + name));
    QObject *root = component.create();
    if (!QTest::qVerify(root != nullptr, "root", qPrintable(component.errorString()), __FILE__,
                        __LINE__))
        return false;
    // The view takes over the root here, so the local component that made it may go when the
    // function returns.
    view.setContent(QUrl(), nullptr, root);
    view.resize(size);
    return expose(view);
}

std::unique_ptr<QQuickView> showHostView(ProviderContainer &container, const QByteArray &qml,
                                         const QString &name)
{
    auto view = std::make_unique<ScreenView>();
    view->setColor(QColor(0x0D, 0x0D, 0x1A));
    if (!showScreenQml(*view, container, qml, name, {1280, 800}))
        return nullptr;
    return view;
}

} // namespace melodeck::test
