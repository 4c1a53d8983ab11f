#pragma once

#include "components/app_toast_notifier.h"
#include "organizations_fixture.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_support.h"
#include "screen_view.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>

namespace melodeck::test {

using Json = nlohmann::ordered_json;

// A body as text, so that QCOMPARE shows what differs.
inline QString dumped(const Json &json)
{
    return QString::fromStdString(json.dump());
}

// A signed-in user (id 7) and a view of one of the module's pages on the same registry.
struct ScreenFixture : OrganizationsFixture
{
    explicit ScreenFixture(const QString &page, QSize size = {900, 760},
                           std::vector<Override> extra = {})
        : OrganizationsFixture(std::move(extra))
    {
        container().notifier(appToastProvider).attachHost();
        showScreen(view, container(), QUrl(QStringLiteral("qrc:/Melodeck/Organizations/") + page),
                   size);
    }

    QQuickItem *scene() { return view.rootObject(); }
    // Everything on show, dialogs and menus in the window's overlay included.
    QQuickItem *items() { return view.contentItem(); }
    QVariant result() { return scene()->property("lastResult"); }
    bool answered() { return scene()->property("answered").toBool(); }
    // The state object of the dialog on show.
    QObject *form(const QString &dialogName)
    {
        QQuickItem *dialog = findVisibleItem(items(), dialogName);
        return dialog ? dialog->property("form").value<QObject *>() : nullptr;
    }
    void pressPrimary()
    {
        click(view, findVisibleItem(items(), QStringLiteral("dialogPrimaryButton")));
    }
    // The latest error or success toast's text.
    // Transitions on the registry's clock (the animated lists) and on the window's run out.
    void letTransitionsRun() { QVERIFY(melodeck::test::letTransitionsRun(registry, &service)); }
    QString toastText() { return container().notifier(appToastProvider).message(); }

    ScreenView view;
};

} // namespace melodeck::test
