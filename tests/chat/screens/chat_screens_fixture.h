/*
 * Runs chat screens in a real window against a fake service, so that a test can push a page, tap
 * items by name and read their texts. The service's routes answer from JSON kept in the fixture at
 * the moment of each request, so a test changes a reply by changing that JSON first.
 * showNavigator() has to succeed before pages are pushed or items looked up, because these go
 * through the view it creates. Pushing and tapping end by settling the registry, the page
 * transitions and the layout, so the next step sees a screen at rest.
 */
#pragma once

#include "../conversation/panel_fixture.h"
#include "chat_screens_records.h"

#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include "chat/screens/chat_screens_overrides.h"
#include "organizations/application/organization_access_loss_notifier.h"

#include <QQuickView>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace melodeck::test {

// The chat screens over the fake service as user 7: the threads, two organisations (3 the
// choir owned by 7, 4 the band), their members, the set lists and their details.
struct ChatScreensFixture : PanelFixture
{
    // The test's own overrides come first in the list and the screens' are added after them.
    explicit ChatScreensFixture(std::vector<Override> extra = {})
        : PanelFixture({3, ConversationType::org, std::nullopt, 3}, withScreens(std::move(extra)))
    {
        using namespace Qt::StringLiterals;
        // User 7 owns the choir, which states 12 members. The band belongs to user 8 and has no
        // member count, so both cases are on screen.
        organizations = Json::array({chatOrganizationJson(3, "St. Columba Choir", 7, 12),
                                     chatOrganizationJson(4, "Band", 8)});
        // The handler holds the fixture's address and reads the member on each request. The
        // fixture must therefore stay where it was built for as long as the service may call it.
        service.on(u"GET"_s, u"/organization"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(organizations));
        });
        for (qint64 organization : {3, 4}) {
            service.on(u"GET"_s, u"/organization/%1/members"_s.arg(organization),
                       [this, organization](const RecordedRequest &) {
                           // An organisation without an entry gets an empty array; a plain value()
                           // would send a JSON null in its place.
                           return FakeReply::json(
                               200, envelope(members.value(organization, Json::array())));
                       });
        }
        // Cy is only invited here but has accepted in the band, so the same person has a different
        // status in each organisation.
        members.insert(
            3, Json::array({chatMemberJson(3, 7, "Ann", "ACCEPTED", "OWNER"),
                            chatMemberJson(3, 8, "Bo"), chatMemberJson(3, 9, "Cy", "PENDING")}));
        members.insert(4, Json::array({chatMemberJson(4, 9, "Cy"), chatMemberJson(4, 10, "Dee")}));
        setlists = Json::array();
        service.on(u"GET"_s, u"/setlist"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(setlists));
        });
        serveOnePage(messagePage(1, 3, 1, 3));
    }

    // Static because it runs while the base is being constructed, before the members of this
    // struct exist.
    static std::vector<Override> withScreens(std::vector<Override> overrides)
    {
        for (Override &override : chatScreensProviderOverrides())
            overrides.push_back(std::move(override));
        return overrides;
    }

    // A set list's detail, served at /setlist/{id}.
    void serveSet(const Json &detail)
    {
        using namespace Qt::StringLiterals;
        // The record needs a numeric id: get() throws on another type. Serving the same id again
        // replaces the detail that the route reads.
        const qint64 id = detail["id"].get<qint64>();
        details.insert(id, detail);
        service.on(u"GET"_s, u"/setlist/%1"_s.arg(id), [this, id](const RecordedRequest &) {
            return FakeReply::json(200, envelope(details.value(id)));
        });
        service.on(u"GET"_s, u"/setlist/%1/media"_s.arg(id), [](const RecordedRequest &) {
            return FakeReply::json(200, envelope(Json::array()));
        });
    }

    // A root navigator as the program's, for pages to be pushed on.
    bool showNavigator(QSize size = {420, 800})
    {
        using namespace Qt::StringLiterals;
        container().notifier(appToastProvider).attachHost();
        // push(), pages() and settled() reach these functions and properties by name, so a name
        // changed here has to change there too. A mismatch shows only at run time.
        view = showHostView(container(), navigatorHostQml("import Melodeck.Chat\n", R"(
    function open(url, properties) { return nav.push(url, properties) }
    function back() { nav.pop() }
    readonly property int pages: nav.depth
    readonly property bool moving: nav.busy
)"),
                            u"chat screens host"_s);
        if (!view)
            return false;
        // Resized before settling, so that the pages are laid out at the size the test asked for.
        view->resize(size);
        return settled();
    }
    QQuickItem *push(const QString &screen, const QVariantMap &properties = {})
    {
        QVariant page;
        // A QML function without types takes and returns variants, hence the wrapping of each
        // argument. If the call fails, the page stays empty and push() returns null.
        QMetaObject::invokeMethod(view->rootObject(), "open", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, QVariant(chatScreenUrl(screen))),
                                  Q_ARG(QVariant, properties));
        settled();
        return page.value<QQuickItem *>();
    }
    int pages() { return view->rootObject()->property("pages").toInt(); }
    // Dialogs open in the window's layers above the root.
    QQuickItem *item(const QString &name) { return findVisibleItem(view->contentItem(), name); }
    // Searches under the root object only, so a dialog in the window's layers is not found here.
    QQuickItem *anyItem(const QString &name) { return findItem(view->rootObject(), name); }
    // The order matters: replies may start a page transition, and a transition may bring in items
    // that still need layout. Returns false as soon as one of the stages does not come to rest.
    bool settled()
    {
        if (!settleRegistry(registry, &service))
            return false;
        // Pages slide in and out in real time, on the root's stack and the screens' own.
        const auto moving = [this] {
            // The navigator reports only its own transitions. Stacks inside the screens are found
            // by their class name and asked one by one.
            bool busy = view->rootObject()->property("moving").toBool();
            visitItems(view->rootObject(), [&busy](QQuickItem *item) {
                if (item->inherits("QQuickStackView") && item->property("busy").toBool())
                    busy = true;
            });
            return busy;
        };
        if (!QTest::qWaitFor([&] { return !moving(); }))
            return false;
        return QQuickTest::qWaitForPolish(view.get()) && frame();
    }
    bool tap(const QString &name)
    {
        // The item may appear only after a reply or a transition, so its absence is waited out
        // before it counts as a failure.
        if (!QTest::qWaitFor([&] { return item(name) != nullptr; }))
            return false;
        // What moves on the registry's clock settles first.
        clock().advance(std::chrono::milliseconds(400));
        settled();
        // Looked up again, because settling may have replaced the item found above.
        QQuickItem *target = item(name);
        if (!target || !waitUntilStill(target))
            return false;
        // The click goes to the window at the item's centre, as a user's would, so something lying
        // over the item receives it instead.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(target));
        return settled();
    }
    void screenshot(const QString &name)
    {
        // Rows and panes grow in on the registry's clock.
        clock().advance(std::chrono::milliseconds(400));
        settled();
        saveScreenshot(view->grabWindow(), name + QStringLiteral(".png"));
    }
    QString text(const QString &name)
    {
        QQuickItem *found = item(name);
        // A missing item gives a text with its name, so a failed comparison does not look like an
        // item with empty text.
        return found ? found->property("text").toString() : QStringLiteral("<none: %1>").arg(name);
    }
    void loseAccess(qint64 organizationId, QList<qint64> conversationIds = {})
    {
        // Only publishes the loss; the caller has to settle before looking at the screens.
        container()
            .notifier(organizationAccessLossProvider)
            .publish(organizationId, {}, {}, {}, conversationIds);
    }

    Json organizations;
    QHash<qint64, Json> members;
    Json setlists;
    QHash<qint64, Json> details;
    // Declared last and so destroyed first, while the JSON above and the base's registry and
    // service still exist.
    std::unique_ptr<QQuickView> view;
};

} // namespace melodeck::test
