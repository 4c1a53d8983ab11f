#include "test_host_view.h"

#include "registry/qml_holder.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

using namespace Qt::StringLiterals;

namespace melodeck::test {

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

std::unique_ptr<QQuickView> showHostView(ProviderContainer &container, const QByteArray &qml,
                                         const QString &name)
{
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(u"qrc:/"_s);
    setContainerForEngine(*view->engine(), container);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setColor(QColor(0x0D, 0x0D, 0x1A));
    QQmlComponent component(view->engine());
    component.setData(qml, QUrl(u"qrc:/"_s + name));
    QObject *root = component.create();
    if (!QTest::qVerify(root != nullptr, "root", qPrintable(component.errorString()), __FILE__,
                        __LINE__))
        return nullptr;
    view->setContent(QUrl(), nullptr, root);
    view->resize(1280, 800);
    view->show();
    if (!QTest::qVerify(QTest::qWaitForWindowExposed(view.get()), "exposed", "", __FILE__,
                        __LINE__))
        return nullptr;
    return view;
}

} // namespace melodeck::test
