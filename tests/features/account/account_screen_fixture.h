/*
 * Puts the account screens in a real view on top of a faked service, so that a test can push a
 * page or dialog, click items by name and then read toasts, settings, opened links and requests.
 * The fakes are built first, handed to the registry as overrides and kept here, so a test changes
 * and inspects the same objects the screens use. The service's replies are set before the QML
 * scene loads. Pages and dialogs are opened through functions of the scene's root object, while
 * items are looked up in the whole window.
 */
#pragma once

#include "components/app_toast_notifier.h"
#include "fake_app_lifecycle.h"
#include "fake_url_opener.h"
#include "features/account/account_overrides.h"
#include "features/account/application/settings_notifier.h"
#include "organizations_fixture.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_support.h"
#include "screen_view.h"
#include "test_host_view.h"
#include "theme/button_theme_notifier.h"

#include <QQuickItem>
#include <QQuickView>

namespace melodeck::test {

using Json = nlohmann::ordered_json;

// Gives compact JSON with the keys in insertion order, so an expected string must list them in the
// order the code under test adds them.
inline QString dumped(const Json &json)
{
    return QString::fromStdString(json.dump());
}

// The texts of every visible item named `objectName`, in tree order.
inline QStringList texts(QQuickItem *root, const QString &objectName)
{
    QStringList list;
    // An item without a `text` property adds an empty string rather than being skipped, so the
    // list is as long as the number of visible items found.
    for (QQuickItem *item : visibleItems(root, objectName))
        list.append(item->property("text").toString());
    return list;
}

// Made before the registry that uses them.
struct AccountFakes
{
    // These sit in a base class because bases are constructed before members: as members of the
    // fixture they would not exist yet when its constructor passes them to the registry's base.
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeAppLifecycle> lifecycle = std::make_shared<FakeAppLifecycle>();
};

// A signed-in user (id 7, ana@example.com, "Ana Lee") with the account area's overrides, a
// fake URL opener, clipboard and lifecycle, and the account's root navigator on show.
struct AccountScreenFixture : AccountFakes, OrganizationsFixture
{
    // AccountFakes comes first in the list of bases, so the three pointers are already set when
    // withAccount() reads them here. Changing the order of the bases would hand over unconstructed
    // pointers.
    explicit AccountScreenFixture(QSize size = {1100, 820}, std::vector<Override> extra = {})
        : OrganizationsFixture(
              withAccount(std::move(extra), opener, clipboard, lifecycle), RetryPolicy(),
              {{QStringLiteral("WEBSITE_BASE_URL"), QStringLiteral("https://melodeck.example")},
               {QStringLiteral("MAKER_WEBSITE_URL"), QStringLiteral("https://brightkelp.example")},
               {QStringLiteral("SUPPORT_EMAIL"), QStringLiteral("help@melodeck.example")}})
    {
        // The replies have to be in place before showScreen() below, as the screens may send
        // requests as soon as they load.
        service.on(QStringLiteral("PATCH"), QStringLiteral("/user/me/app-settings"),
                   FakeReply::json(200, envelope(Json::object())));
        service.on(QStringLiteral("GET"), QStringLiteral("/user/me/invitations"),
                   FakeReply::json(200, Json{{"content", Json::array()}}));
        service.on(QStringLiteral("GET"), QStringLiteral("/organization"),
                   FakeReply::json(200, organizationList({})));
        container().notifier(appToastProvider).attachHost();
        showScreen(view, container(),
                   QUrl(QStringLiteral("qrc:/Melodeck/Account/AccountGallery.qml")), size);
    }

    QQuickItem *scene() { return view.rootObject(); }
    // Everything on show, dialogs included.
    QQuickItem *items() { return view.contentItem(); }
    // Looks the item up anew on each call, so a test can poll it until a page or dialog has
    // appeared or gone.
    QQuickItem *item(const QString &name) { return findVisibleItem(items(), name); }
    QObject *push(const QString &screen, const QVariantMap &properties = {})
    {
        // Functions written in QML take and return QVariant, so the page comes back wrapped. If
        // the scene returns no object, the result is null.
        QVariant page;
        QMetaObject::invokeMethod(scene(), "pushScreen", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, screen), Q_ARG(QVariant, properties));
        return page.value<QObject *>();
    }
    // Returns nothing, since a dialog is answered later: wait for answered() and then read
    // result().
    void openDialog(const QString &dialog, const QVariantMap &properties = {})
    {
        QMetaObject::invokeMethod(scene(), "openDialog", Q_ARG(QVariant, dialog),
                                  Q_ARG(QVariant, properties));
    }
    QVariant result() { return scene()->property("lastResult"); }
    bool answered() { return scene()->property("answered").toBool(); }
    // Does not wait for the item; poll item() first when it appears after a transition.
    void tap(const QString &name) { click(view, item(name)); }
    void pressPrimary() { tap(QStringLiteral("dialogPrimaryButton")); }
    // Transitions on the registry's clock (the animated lists) and on the window's run out.
    void letTransitionsRun() { QVERIFY(melodeck::test::letTransitionsRun(registry, &service)); }
    QString toastText() { return container().notifier(appToastProvider).message(); }
    SettingsNotifier &settings() { return container().notifier(settingsNotifierProvider); }
    void shot(const QString &name)
    {
        // A failed check inside letTransitionsRun() returns only from that function, so the
        // screenshot is still taken and the test is marked as failed.
        letTransitionsRun();
        saveScreenshot(view.grabWindow(), name);
    }

    // As a member of the derived struct the view is destroyed before the bases, so the QML scene
    // goes while the container and the fakes still exist.
    ScreenView view;

private:
    // Static, and given the fakes as arguments, because it runs before the registry's base has
    // been constructed.
    static std::vector<Override> withAccount(std::vector<Override> extra,
                                             const std::shared_ptr<FakeUrlOpener> &opener,
                                             const std::shared_ptr<FakeClipboard> &clipboard,
                                             const std::shared_ptr<FakeAppLifecycle> &lifecycle)
    {
        // The cast changes only the pointer's type to the interface the provider holds; ownership
        // is shared with the fixture's own pointer.
        extra.push_back(
            urlOpenerProvider.overrideWithValue(std::static_pointer_cast<UrlOpener>(opener)));
        extra.push_back(
            clipboardProvider.overrideWithValue(std::static_pointer_cast<Clipboard>(clipboard)));
        extra.push_back(appLifecycleProvider.overrideWithValue(
            std::static_pointer_cast<AppLifecycle>(lifecycle)));
        for (Override &override : accountProviderOverrides())
            extra.push_back(std::move(override));
        return extra;
    }
};

} // namespace melodeck::test
