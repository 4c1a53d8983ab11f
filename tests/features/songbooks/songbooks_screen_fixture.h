#pragma once

#include "../library/library_fixture.h"
#include "accessibility_settings.h"
#include "components/app_toast_notifier.h"
#include "features/songbooks/songbooks_overrides.h"
#include "features/songs/songs_overrides.h"
#include "idle_frames.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "screen_view.h"
#include "shell/main_screen/shell_navigator.h"
#include "test_host_view.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QStyleHints>
#include <QTest>

namespace melodeck::test {

// Pages pushed over the main screen, recorded instead of shown.
struct RecordingShellNavigator : ShellNavigator
{
    QObject *push(const QUrl &screen, const QVariantMap &properties) override
    {
        pushes.append({screen, properties});
        return nullptr;
    }
    void popToFirst() override {}

    QList<std::pair<QUrl, QVariantMap>> pushes;
};

// The access-loss notices as a test publishes them, any sequence number included.
class TestAccessLoss : public OrganizationAccessLossNotifier
{
public:
    using OrganizationAccessLossNotifier::OrganizationAccessLossNotifier;
    void force(OrganizationAccessLoss loss) { setState(std::move(loss)); }
};

// An organisation owned by the signed-in user (id 7), so the user may edit its songbooks.
inline Json ownedOrganizationJson(qint64 id, const QString &name)
{
    return {{"id", id},
            {"name", name.toStdString()},
            {"owner_id", 7},
            {"organization_type", "BAND"},
            {"created_at", "2024-01-01T00:00:00Z"},
            {"updated_at", "2024-01-02T00:00:00Z"}};
}

// A song of songbook 2 as its song list gives it.
inline Json songbookSongJson(qint64 membership, qint64 songId, const QString &title)
{
    Json song = songJson(songId, title);
    song["artist"] = "Traditional";
    return Json{{"id", membership},
                {"songbook_id", 2},
                {"song_id", songId},
                {"order_index", 0},
                {"added_at", "2026-01-03T00:00:00Z"},
                {"song", song}};
}

// The songbook screens in an offscreen window on a signed-in registry whose client talks to
// the fake service; every toast is recorded.
struct NavigatorHolder
{
    std::shared_ptr<RecordingShellNavigator> navigator =
        std::make_shared<RecordingShellNavigator>();
};

struct SongbooksScreenFixture : NavigatorHolder, LibraryFixture
{
    explicit SongbooksScreenFixture(std::vector<Override> overrides = {})
        : LibraryFixture(withNavigator(std::move(overrides), NavigatorHolder::navigator))
    {
        service.on(QStringLiteral("GET"), QStringLiteral("/user/me"),
                   FakeReply::json(200, envelope(meJson())));
        m_toasts =
            container().listen(appToastProvider, [this](const auto &, const AppToastState &next) {
                if (next.toast && !next.toast->dismissing &&
                    (toasts.isEmpty() || toastIds.last() != next.toast->id)) {
                    toasts.append(next.toast->message);
                    toastIds.append(next.toast->id);
                }
            });
    }

    // The service's organisations: owned by the user unless listed in `memberOf`, where the
    // user is a member without the right to edit songbooks.
    void organizations(const QList<std::pair<qint64, QString>> &list,
                       const QList<qint64> &memberOf = {})
    {
        Json items = Json::array();
        for (const auto &[id, name] : list) {
            Json organization = ownedOrganizationJson(id, name);
            Json members = Json::array();
            if (memberOf.contains(id)) {
                organization["owner_id"] = 99;
                members.push_back(Json{{"organization_id", id},
                                       {"user_id", 7},
                                       {"status", "ACCEPTED"},
                                       {"role", "MEMBER"}});
            }
            items.push_back(organization);
            service.on(QStringLiteral("GET"), QStringLiteral("/organization/%1/members").arg(id),
                       FakeReply::json(200, envelope(members)));
        }
        service.on(QStringLiteral("GET"), QStringLiteral("/organization"),
                   FakeReply::json(200, envelope(items)));
    }
    TestAccessLoss &accessLoss()
    {
        return static_cast<TestAccessLoss &>(container().notifier(organizationAccessLossProvider));
    }

    bool show(const QSize &size = {1280, 800})
    {
        view = std::make_unique<ScreenView>();
        return showScreen(
            *view, container(),
            QUrl::fromLocalFile(QStringLiteral(MELODECK_SOURCE_DIR
                                               "/tests/features/songbooks/SongbooksTestRoot.qml")),
            size);
    }

    // The test root in a `size` window with `screen` shown on it, once its item `name` shows.
    bool showOn(const QString &screen, const QVariantMap &properties, const QString &name,
                const QSize &size)
    {
        if (!show(size))
            return false;
        call("showScreen", screen, properties);
        return QTest::qWaitFor([&] { return visible(name) != nullptr; });
    }

    QQuickItem *root() { return view->rootObject(); }
    QQuickItem *scene() { return view->contentItem(); }
    QQuickItem *visible(const QString &name) { return findVisibleItem(scene(), name); }
    // A press and a release a moment apart, as a finger gives them (scroll views hold a
    // press back before they hand it on), once the navigator takes input.
    void click(QQuickItem *item) { press(item, 40); }
    // The same on the visible item named `name`, found once the navigator is idle: lists
    // may rebuild their rows meanwhile.
    void click(const QString &name) { press(name, 40); }
    // A press held past the long-press time, then released.
    void longPress(const QString &name)
    {
        press(name, QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
    }
    QVariant call(const char *method, const QVariant &a = {}, const QVariant &b = {})
    {
        QVariant result;
        QMetaObject::invokeMethod(root(), method, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        return result;
    }
    // Until the window has come to rest, with the registry's queued work run.
    bool settled()
    {
        const bool rested = waitUntilSettled(*view);
        registry.settle();
        return rested;
    }
    void screenshot(const QString &name)
    {
        QVERIFY(waitUntilSettled(*view));
        saveScreenshot(view->grabWindow(), name);
    }

    // Closes the screens and lets the requests still on their way come back while the
    // registry and its clock are alive.
    void finish()
    {
        view.reset();
        service.releaseHeld();
        settle();
    }

    QStringList toasts;
    QList<quint64> toastIds;
    std::unique_ptr<QQuickView> view;

private:
    // No page of any navigator is sliding and no dialog or menu is still fading in: those
    // take no input meanwhile.
    bool idle()
    {
        return QTest::qWaitFor([&] {
            bool busy = false;
            visitItems(view->rootObject()->window()->contentItem(), [&](QQuickItem *item) {
                if (item->inherits("QQuickStackView"))
                    busy = busy || item->property("busy").toBool();
                // A popup's item is a child of the popup object, which says when it is open.
                else if (item->inherits("QQuickPopupItem") && item->isVisible() && item->parent())
                    busy = busy || !item->parent()->property("opened").toBool();
            });
            return !busy;
        });
    }
    void press(QPointer<QQuickItem> item, int holdMs)
    {
        QVERIFY(idle());
        QVERIFY(item);
        // A press on a view still settling (a rebound, a scroll) only stops it.
        QVERIFY(waitUntilStill(item));
        const QPoint point = centreOf(item);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, point);
        QTest::qWait(holdMs); // how long the finger stays down is what a hold is
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, point);
    }
    void press(const QString &name, int holdMs)
    {
        QVERIFY(idle());
        QVERIFY2(QTest::qWaitFor([&] { return visible(name) != nullptr; }), qPrintable(name));
        press(visible(name), holdMs);
    }

    static std::vector<Override>
    withNavigator(std::vector<Override> overrides,
                  const std::shared_ptr<RecordingShellNavigator> &navigator)
    {
        for (Override &override : songbooksProviderOverrides())
            overrides.push_back(std::move(override));
        // The songs library, which an empty songbook opens.
        for (Override &override : songsProviderOverrides())
            overrides.push_back(std::move(override));
        overrides.push_back(
            shellNavigatorProvider.overrideWithValue(std::shared_ptr<ShellNavigator>(navigator)));
        overrides.push_back(organizationAccessLossProvider.overrideWith(
            [](Ref &ref) -> std::unique_ptr<OrganizationAccessLossNotifier> {
                return std::make_unique<TestAccessLoss>(ref);
            }));
        return overrides;
    }

    Subscription m_toasts;
};

// The visible control under `root` whose label reads `label`.
inline QQuickItem *findLabelled(QQuickItem *root, const QString &label)
{
    QQuickItem *found = nullptr;
    visitItems(root, [&](QQuickItem *item) {
        if (!found && item->isVisible() && item->property("label").toString() == label)
            found = item;
    });
    return found;
}

} // namespace melodeck::test
