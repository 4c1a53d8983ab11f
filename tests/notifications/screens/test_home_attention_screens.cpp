// The home's attention pieces on the fake service with real input: the announcements
// carousel with its compact cards and page counter, the attention digest with its cards, its
// animated list and the block's visibility wrapper.
#include "inbox_screen_fixture.h"

#include "../../features/song_import/import_json.h"
#include "accessibility_settings.h"
#include "features/song_import/domain/song_import_response.h"
#include "idle_frames.h"
#include "localization/app_language.h"
#include "localization/translator.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/domain/home_attention_rules.h"
#include "notifications/ports/home_attention_ports.h"
#include "notifications/screens/home/animated_attention_model.h"
#include "notifications/screens/home/import_issue_content.h"
#include "screen_test_case.h"
#include "shell/ports/import_port.h"

#include <QAbstractItemModelTester>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Kept as one constant because the same method name is used both to script the service's answers
// and to count its requests, and the two must match.
const QString POST = u"POST"_s;

// Builds ids 1..count, the same range that acceptAnnouncementChanges scripts, so the two must be
// called with the same count. A count of 0 gives an empty array and thus a feed without
// announcements.
Json announcements(int count)
{
    Json list = Json::array();
    for (qint64 id = 1; id <= count; ++id)
        list.push_back(announcementJson(id, "Announcement " + std::to_string(id)));
    return list;
}

// Every seen, dismissal and home dismissal the service is asked for succeeds.
void acceptAnnouncementChanges(FakeService &service, int count)
{
    // Three routes for each announcement: a count of 3 scripts nine, from /announcements/1/seen to
    // /announcements/3/dismiss-home.
    for (int id = 1; id <= count; ++id)
        for (const char *change : {"seen", "dismiss", "dismiss-home"})
            service.on(POST, u"/announcements/%1/%2"_s.arg(id).arg(QLatin1StringView(change)),
                       FakeReply::json(200, envelope(Json{{"ok", true}})));
}

// Holds the carousel alone, in CarouselHost.qml, over announcements 1..count. The accessors look
// their item up again on each call, so they follow items that QML replaces; they may be used once
// show() has returned true.
struct CarouselFixture : InboxScreenFixture
{
    explicit CarouselFixture(int count, std::vector<Override> extra = {})
        : InboxScreenFixture(Json::array(), announcements(count), std::move(extra))
    {
        // Scripted before a view is shown, because a card can report itself as seen as soon as its
        // page is on screen, without input from the test.
        acceptAnnouncementChanges(service, count);
    }

    // Hides the base's show(page, size), so a call on this fixture takes a size alone and goes
    // through showHost instead of the root navigator.
    bool show(QSize size)
    {
        if (!showHost(u"CarouselHost.qml"_s, size))
            return false;
        // The order of the three checks matters: pager() reads a property of carousel(), and &&
        // keeps it from being called while the carousel is still missing.
        return waitFor([&] { return carousel() && list() && pager(); });
    }
    QQuickItem *carousel() { return item(u"announcementsCarousel"_s); }
    QQuickItem *list() { return item(u"announcements-carousel-list"_s); }
    QObject *pager() { return carousel()->property("pager").value<QObject *>(); }
    // Counts from 0, while the counter and the announcement ids count from 1: page 1 shows
    // announcement 2 and reads "2 / 3" when there are three.
    int page() { return pager()->property("index").toInt(); }
    // The list's offset from its first page's start.
    double offset()
    {
        // A Flickable at rest at its start has a contentX of minus its left margin. With a margin
        // of 20 that is -20 + 20 = 0, so page n starts at exactly n times the page width, whatever
        // the margin.
        return list()->property("contentX").toDouble() + list()->property("leftMargin").toDouble();
    }
    // Joins the current number's "text" and the total's "value" with nothing in between; the " / "
    // in the result comes from the items themselves. The counter must be on screen, since its
    // children are read without a check.
    QString counterText()
    {
        QQuickItem *counter = item(u"announcement-carousel-counter"_s);
        return counter->findChild<QQuickItem *>(u"announcementCarouselCurrent"_s)
                   ->property("text")
                   .toString() +
               counter->findChild<QQuickItem *>(u"announcementCarouselTotal"_s)
                   ->property("value")
                   .toString();
    }
    // Waits while the registry's clock moves on (the list's animations run on it).
    bool settleUntil(const std::function<bool()> &done)
    {
        // Every poll first moves the registry's clock on by 400 ms, even if the condition already
        // holds. That suits waiting for an end state; a test that looks at the middle of an
        // animation has to use waitFor and advance the clock itself.
        return waitFor([&] {
            pump();
            return done();
        });
    }
    // Asks for the index and the offset together, since an index alone does not show that the list
    // has come to rest there. With pages 720 wide, page 2 means an offset within half a pixel of
    // 1440.
    bool atPage(int wanted)
    {
        return settleUntil(
            [&] { return page() == wanted && qAbs(offset() - wanted * pageWidth()) < 0.5; });
    }
    // Waits for a count of exactly 1, so two requests already counted at a poll do not satisfy it.
    // The clock has to move while waiting, which is why this goes through settleUntil.
    bool seenSent(int id)
    {
        return settleUntil(
            [&] { return service.count(u"POST"_s, u"/announcements/%1/seen"_s.arg(id)) == 1; });
    }
    double pageWidth() { return pager()->property("pageWidth").toDouble(); }
    // False for a button that is not on screen as well as for a disabled one. isEnabled() also
    // takes the parents into account: a button inside a disabled item counts as disabled.
    bool enabledButton(const QString &name)
    {
        QQuickItem *button = item(name);
        return button && button->isEnabled();
    }
};

// The end of `type` decides which time label the card shows, and `message` replaces the default
// text of notificationJson. The set list id is 5 for each reminder, so several of them tell
// whether rows are kept apart by notification rather than by set list.
Json reminderJson(qint64 id, const char *type, const char *message = "Sunday service")
{
    Json json = typedNotification(id, type, Json{{"setlist_id", 5}, {"entity_id", 5}});
    json["message"] = message;
    return json;
}

// An import issue about import 7, unread.
Json importIssueJson(qint64 id, qint64 importId = 7)
{
    // The default id 7 is the import whose details DigestFixture serves; a card for another id
    // would need its own scripted answer.
    return typedNotification(id, "SONG_IMPORT_COMPLETED_WITH_ERRORS",
                             Json{{"song_import_id", importId}});
}

// Import 7 from "hymns.zip": 3 songs saved, 2 of them waiting for review, one entry skipped.
Json importDetail(int pending = 2)
{
    // Songs get the ids 11, 12 and 13, and the first `pending` of them are flagged: 2 flags 11 and
    // 12, 0 flags none. The number of songs created stays 3 either way, so "saved" and "to review"
    // vary independently.
    Json result = Json::array();
    for (int song = 1; song <= 3; ++song) {
        Json item = resultJson(10 + song);
        if (song <= pending)
            item["chord_review_required"] = true;
        result.push_back(item);
    }
    Json item = itemJson(1, "completed", "completed");
    item["results"] = result;
    Json detail = detailJson(7, "completed_with_errors", {item}, "zip_archive");
    // The blanks around the name are deliberate: the tests expect the title "hymns.zip", which
    // holds only if the name is trimmed on its way to the card.
    detail["source_filename"] = "  hymns.zip ";
    detail["songs_created_count"] = 3;
    detail["skipped_zip_entries"] = Json::array({Json{{"filename", "notes.pdf"}}});
    return detail;
}

// The first value is the update's key and ends up in the row key,
// "home-app-update-linux:1.9.0:90". The last is the QML file the digest loads as the card.
HomeAttentionUpdate offeredUpdate()
{
    return {u"linux:1.9.0:90"_s, u"1.9.0"_s,
            QUrl::fromLocalFile(QStringLiteral(MELODECK_SOURCE_DIR
                                               "/tests/notifications/screens/FakeUpdateCard.qml"))};
}

// Shows the whole digest in HomeAttentionGallery, which brings sample chats, a live session and
// invitations of its own. A test either counts these in or replaces them after show(), through
// clearSamples() or the host's properties.
struct DigestFixture : InboxScreenFixture
{
    explicit DigestFixture(Json inbox, Json announcementList = Json::array(),
                           std::vector<Override> extra = {})
        : InboxScreenFixture(std::move(inbox), std::move(announcementList), std::move(extra))
    {
        service.on(u"GET"_s, u"/song-imports/7"_s, FakeReply::json(200, envelope(importDetail())));
    }

    // Works in a fixed order: the user, then the view, then the inbox's first page, then the
    // notifications. Handing them over before the page is loaded would give the digest an empty
    // list.
    bool show(QSize size = {520, 1400})
    {
        if (!waitFor([&] { return container().read(userMeProvider).hasValue(); }))
            return false;
        settle();
        if (!showScreen(view, container(), notificationsScreenUrl(u"HomeAttentionGallery"_s), size))
            return false;
        if (!waitFor([&] { return !state().page.isInitialLoading(); }))
            return false;
        giveNotifications();
        return true;
    }
    // What the home hands the digest: the inbox's attention notifications.
    void giveNotifications()
    {
        // Takes a snapshot: the host gets a list of values, not a binding, so a later change of
        // the inbox reaches the digest only through another call of giveNotifications().
        QVariantList list;
        for (const NotificationResponse &item :
             selectHomeAttentionNotifications(state().notifications(), {}))
            list.append(QVariant::fromValue(item));
        host()->setProperty("notifications", list);
    }
    QObject *host() { return view.rootObject(); }
    // Without the gallery's sample chats, live session and invitations.
    void clearSamples()
    {
        // Needs the root object, so it comes after show(). Announcements and notifications stay,
        // which is why a test with one reminder and no announcements can then expect exactly one
        // row.
        host()->setProperty("unreadChatCount", 0);
        host()->setProperty("liveSessions", QVariantList());
        host()->setProperty("pendingInvitationCount", 0);
    }
    // The model is found by its type among the descendants of the content item rather than by a
    // name. That item must be on screen, or there is nothing to search in.
    AnimatedAttentionModel *rows()
    {
        return item(u"home-attention-content"_s)->findChild<AnimatedAttentionModel *>();
    }
    // Includes rows that are still folding away, so right after a change the list can be longer
    // than the number of cards the digest wants to show.
    QStringList keys() { return rows()->rowKeys(); }
    QStringList taps() { return host()->property("taps").toStringList(); }
    // Gives an empty string while the card or the part is missing, so it can be polled before the
    // card exists without a check of its own.
    QString textIn(const QString &card, const QString &part)
    {
        QQuickItem *found = item(card);
        QQuickItem *text = found ? findVisibleItem(found, part) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    bool settleUntil(const std::function<bool()> &done)
    {
        return waitFor([&] {
            pump();
            return done();
        });
    }
};

} // namespace

// Each test builds its fixture as a local, so registry, service and view start fresh every time.
// What outlives a test is the process-wide state, the translator's locale and the collected QML
// warnings, and init() and cleanup() look after those two.
class HomeAttentionScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpScreenTests(); }
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        // The locale goes back first, because a failing QCOMPARE returns at once and would leave
        // the next test in a foreign language. The test's local fixture is already gone here, so
        // warnings from tearing down its view are counted too.
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // On a wide window the height follows the text scale upwards only: 240 × 1.3 = 312, while 240
    // × 0.9 would be 216 and yet 240 is expected. The phone form has a lower height of its own,
    // 210.
    void carouselHeight_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<double>("height");
        QTest::newRow("wide, text at 130 %") << 1.3 << 1000 << 312.0;
        QTest::newRow("wide, text at 90 %") << 0.9 << 1000 << 240.0;
        QTest::newRow("phone") << 1.0 << 400 << 210.0;
    }
    void carouselHeight()
    {
        QFETCH(double, textScale);
        QFETCH(int, windowWidth);
        QFETCH(double, height);
        // The scale is an override of the registry and so is in place before the carousel is first
        // laid out.
        CarouselFixture f(1, {textScaleFactorProvider.overrideWithValue(textScale)});
        QVERIFY(f.show({windowWidth, 420}));
        QCOMPARE(f.carousel()->height(), height);
    }

    // `lines` is the exact number expected, not a limit: a title that takes a second line costs
    // the body one, 3 to 2 on the wide form and 2 to 1 on the phone. An empty screenshot name
    // means that no picture is saved.
    void compactSummaryFitsItsLines_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("longTitle");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("wide: at most three") << 1000 << false << 3 << QString();
        QTest::newRow("wide, a two-line title")
            << 1000 << true << 2 << u"announcements_compact_card_wide"_s;
        QTest::newRow("phone: at most two")
            << 400 << false << 2 << u"announcements_compact_card_phone"_s;
        QTest::newRow("phone, a two-line title") << 400 << true << 1 << QString();
    }
    // A long body shows as many whole lines as fit below the title, at most the form's own
    // number and never fewer than one, cut with an ellipsis; the title takes at most two.
    void compactSummaryFitsItsLines()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, longTitle);
        QFETCH(int, lines);
        QFETCH(QString, screenshot);
        std::string body;
        std::string title = "Choir season starts";
        // Forty rounds make a body of about 2,500 characters and, if wanted, a title of about 500.
        // Both are far longer than the card can show in either form, so the limits decide the
        // result and not the text.
        for (int i = 0; i < 40; ++i) {
            body += "Every word of this body is one more reason to read it in full. ";
            if (longTitle)
                title += " and goes on";
        }
        // Uses the base fixture, because CarouselFixture writes its announcements itself and
        // leaves no way to set the body.
        InboxScreenFixture f(Json::array(),
                             Json::array({announcementJson(1, title, Json{{"body", body}})}));
        QVERIFY(f.showHost(u"CarouselHost.qml"_s, {windowWidth, 320}));
        QVERIFY(f.waitFor([&] { return f.item(u"announcementSummaryBody"_s) != nullptr; }));
        QQuickItem *summaryBody = f.item(u"announcementSummaryBody"_s);
        // Compares the number the card worked out with the number of lines the text really laid
        // out. Either could be wrong alone; `truncated` then proves that text was left over and
        // that the limit was what ended it.
        QCOMPARE(summaryBody->parentItem()->property("bodyLines").toInt(), lines);
        QCOMPARE(summaryBody->property("lineCount").toInt(), lines);
        QVERIFY(summaryBody->property("truncated").toBool());
        QCOMPARE(f.item(u"announcementSummaryTitle"_s)->property("lineCount").toInt(),
                 longTitle ? 2 : 1);
        if (!screenshot.isEmpty())
            f.shoot(screenshot);
    }

    // One announcement: "1 / 1", no arrows, and the counter lets a tap through to the card.
    void singleAnnouncementHasNoArrows()
    {
        CarouselFixture f(1);
        QVERIFY(f.show({1000, 320}));
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCompactCard-1"_s) != nullptr; }));
        QCOMPARE(f.counterText(), u"1 / 1"_s);
        // item() finds visible items, so a null result means that the arrow is not shown at all,
        // unlike the disabled arrows at the ends of a longer carousel.
        QVERIFY(!f.item(u"announcement-carousel-previous"_s));
        QVERIFY(!f.item(u"announcement-carousel-next"_s));
        // Qt Quick gives mouse events to enabled items only, so a press at the disabled counter
        // goes on to what lies beneath it. The click further down relies on this.
        QVERIFY(!f.item(u"announcement-carousel-counter"_s)->isEnabled());
        // The only card is wholly shown: seen once.
        QVERIFY(f.seenSent(1));
        f.shoot(u"announcements_carousel_single"_s);
        QVERIFY(f.click(u"announcement-carousel-counter"_s));
        // The tap shows up as a navigation command in the registry, so the destination can be
        // checked without a page being opened.
        const auto command = f.container().read(notificationTapNavigationProvider);
        QVERIFY(command);
        QCOMPARE(command->destination.type, NotificationTapDestination::Type::AnnouncementContent);
        QCOMPARE(command->destination.id, std::optional<qint64>(1));
    }

    // Three on a wide window: the ends disable their arrow, pages turn by the arrows, a card
    // counts as seen only on its own page; dismissing the last card on the last page asks
    // nothing, keeps it in the inbox and ends on the new last page.
    void threeAnnouncementsTurnByArrows()
    {
        CarouselFixture f(3);
        QVERIFY(f.show({1000, 320}));
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCompactCard-1"_s) != nullptr; }));
        QCOMPARE(f.counterText(), u"1 / 3"_s);
        QVERIFY(!f.enabledButton(u"announcement-carousel-previous"_s));
        QVERIFY(f.enabledButton(u"announcement-carousel-next"_s));
        QVERIFY(f.seenSent(1));
        // A request that must not come needs time to come in: another 400 ms pass on the first
        // page before the count for announcement 2 is read.
        f.pump();
        QCOMPARE(f.service.count(POST, u"/announcements/2/seen"_s), 0);
        f.shoot(u"announcements_carousel_arrows"_s);

        QVERIFY(f.click(u"announcement-carousel-next"_s));
        // Waiting for the list to land before going on keeps the turns apart, and makes sure that
        // the seen request checked next belongs to a page that is fully shown.
        QVERIFY(f.atPage(1));
        QVERIFY(f.seenSent(2));
        QVERIFY(f.click(u"announcement-carousel-next"_s));
        QVERIFY(f.atPage(2));
        QCOMPARE(f.counterText(), u"3 / 3"_s);
        QVERIFY(f.enabledButton(u"announcement-carousel-previous"_s));
        QVERIFY(!f.enabledButton(u"announcement-carousel-next"_s));

        QVERIFY(f.click(u"announcement-dismiss-3"_s));
        QVERIFY(f.settleUntil(
            [&] { return f.service.count(POST, u"/announcements/3/dismiss-home"_s) == 1; }));
        // "dismiss" and "dismiss-home" are two different requests. Sending the first would remove
        // the announcement for good instead of only from the home, so its absence matters as much
        // as the presence of the other.
        QCOMPARE(f.service.count(POST, u"/announcements/3/dismiss"_s), 0);
        // Two cards are left, with the indexes 0 and 1. The page shown before was index 2, which
        // no longer exists, so the carousel has to move back by one and scroll there.
        QVERIFY(f.atPage(1));
        QCOMPARE(f.counterText(), u"2 / 2"_s);
        const AnnouncementsState state = f.container().read(announcementsProvider);
        // The dismissed announcement is still among the three items and missing only from the two
        // that the home shows.
        QCOMPARE(state.items.size(), 3);
        QCOMPARE(state.homeItems().size(), 2);
    }

    // A resize keeps the page on screen.
    void resizeKeepsThePage()
    {
        CarouselFixture f(3);
        QVERIFY(f.show({1000, 320}));
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCompactCard-2"_s) != nullptr; }));
        // Past the realignment that follows the items' arrival.
        f.registry.clock.advance(std::chrono::milliseconds(500));
        f.pump();
        QVERIFY(f.click(u"announcement-carousel-next"_s));
        QVERIFY(f.atPage(1));
        f.view.resize(760, 320);
        // A page is 40 narrower than this window. Page 1 now has to start at 720; a list that kept
        // its offset from the wider window would miss atPage's half pixel although its index were
        // still 1.
        QVERIFY(f.waitFor([&] { return f.pageWidth() == 720; }));
        QVERIFY(f.atPage(1));
    }

    // Every kind of card, in the digest's order under its key, with its texts.
    void digestShowsEveryCardInOrder()
    {
        DigestFixture f(
            Json::array({reminderJson(1, "SETLIST_REMINDER_1H"), importIssueJson(2),
                         reminderJson(3, "SETLIST_REMINDER_SOON", "  ")}),
            Json::array({announcementJson(40)}),
            {homeAttentionUpdateProvider.overrideWithValue(std::optional(offeredUpdate()))});
        QVERIFY(f.show());
        // Eight rows: the update, one for the announcements together, chat, the live session,
        // three notifications and the invitations. The announcement row's key carries the user's
        // id, which is read from the state below.
        QVERIFY(f.settleUntil([&] { return f.keys().size() == 8; }));
        const qint64 user = f.container().read(announcementsProvider).userId.value_or(-1);
        QCOMPARE(
            f.keys(),
            (QStringList{u"home-app-update-linux:1.9.0:90"_s,
                         u"home-attention-announcements-%1"_s.arg(user), u"home-attention-chat"_s,
                         u"home-attention-live-set-5"_s, u"home-attention-notification-1"_s,
                         u"home-attention-notification-2"_s, u"home-attention-notification-3"_s,
                         u"home-attention-invitations"_s}));
        QVERIFY(f.item(u"fakeUpdateCard"_s));
        QVERIFY(f.item(u"announcementCompactCard-40"_s));
        // The bubble and the title show the same number differently: 150 is cut to "99+" in the
        // small bubble and written out in the title.
        QQuickItem *bubble =
            findVisibleItem(f.item(u"chatAttentionCard"_s), u"chatAttentionBubble"_s);
        QVERIFY(bubble);
        QCOMPARE(bubble->findChild<QQuickItem *>()->property("text").toString(), u"99+"_s);
        QCOMPARE(f.textIn(u"chatAttentionCard"_s, u"attentionTitle"_s), u"150 unread messages"_s);
        QCOMPARE(f.textIn(u"liveAttentionCard-5"_s, u"attentionTitle"_s), u"Live session"_s);
        QCOMPARE(f.textIn(u"invitationAttentionCard"_s, u"invitationAttentionCount"_s), u"2"_s);

        // The reminders: "_1H" reads "1h", another ending "Soon"; a blank message the
        // generic text.
        QList<QQuickItem *> reminders;
        // Collects the cards in the order the scene is visited, which the index checks below take
        // as the digest's order: the reminder with id 1 first, the one with id 3 second.
        visitItems(f.scene(), [&](QQuickItem *candidate) {
            if (candidate->objectName() == u"setReminderAttentionCard"_s && candidate->isVisible())
                reminders.append(candidate);
        });
        QCOMPARE(reminders.size(), 2);
        QCOMPARE(findVisibleItem(reminders[0], u"reminderWindowLabel"_s)->property("text"),
                 QVariant(u"1h"_s));
        QCOMPARE(findVisibleItem(reminders[0], u"attentionDescription"_s)->property("text"),
                 QVariant(u"Sunday service"_s));
        QCOMPARE(findVisibleItem(reminders[1], u"reminderWindowLabel"_s)->property("text"),
                 QVariant(u"Soon"_s));
        QCOMPARE(findVisibleItem(reminders[1], u"attentionDescription"_s)->property("text"),
                 QVariant(u"One of your set lists starts soon."_s));

        // The import issue once its details are in: the source, its chips in order, the
        // review action.
        QVERIFY(f.settleUntil([&] {
            // "hymns.zip" occurs in the import's details and not in the notification, so this
            // title proves that the answer for import 7 has reached the card. The chips must not
            // be read before that.
            return f.textIn(u"importIssueAttentionCard"_s, u"attentionTitle"_s) == u"hymns.zip"_s;
        }));
        // The expected texts follow from importDetail(): three songs created, two of them flagged
        // for review, one skipped entry in the archive.
        QStringList chips;
        visitItems(f.item(u"importIssueAttentionCard"_s), [&](QQuickItem *candidate) {
            if (candidate->objectName().startsWith(u"attentionChip-"_s))
                chips.append(candidate->findChild<QQuickItem *>()->property("text").toString());
        });
        QCOMPARE(chips, (QStringList{u"3 songs saved"_s, u"2 to review"_s, u"1 skipped"_s}));
        QCOMPARE(f.textIn(u"importIssueAttentionCard"_s, u"attentionActionLabel"_s),
                 u"Review songs"_s);
        f.shoot(u"home_attention_digest"_s);
    }

    // The reminder's side tile holds its "Soon" whole in every language ("Binnenkort").
    void reminderTileHoldsItsLabel_data()
    {
        // One row for each language the app offers, so a new language is tested without a change
        // here. The tag as the row's name tells which language failed.
        QTest::addColumn<QString>("tag");
        for (const AppLanguage &language : appLanguages())
            QTest::newRow(qPrintable(language.locale.tag())) << language.locale.tag();
    }
    void reminderTileHoldsItsLabel()
    {
        QFETCH(QString, tag);
        // Set before the fixture exists, so that the cards are built in this language from the
        // start; cleanup() returns to English.
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        DigestFixture f(Json::array({reminderJson(1, "SETLIST_REMINDER_SOON")}));
        QVERIFY(f.show({520, 900}));
        f.clearSamples();
        QVERIFY(f.settleUntil([&] { return f.item(u"setReminderAttentionCard"_s); }));
        QQuickItem *label =
            findVisibleItem(f.item(u"setReminderAttentionCard"_s), u"reminderWindowLabel"_s);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), Tr::t(u"dashboard.attention_reminder_soon"_s));
        // The tile is reached as the label's grandparent, so another item put between the two in
        // QML would make this measure the wrong box.
        QQuickItem *tile = label->parentItem()->parentItem();
        const QRectF shown = label->mapRectToItem(tile, label->boundingRect());
        // At least 4 px must stay free on either side: in a tile 80 wide the label has to lie
        // between 4 and 76. The message names text and width, since the failing label differs by
        // language.
        QVERIFY2(shown.left() >= 4 && shown.right() <= tile->width() - 4,
                 qPrintable(
                     u"%1 in %2 px"_s.arg(label->property("text").toString()).arg(tile->width())));
    }

    // Each card asks the home for its place; a tapped notification goes back as it came.
    void cardsLeadToTheirPlaces()
    {
        DigestFixture f(Json::array({reminderJson(1, "SETLIST_REMINDER_24H")}));
        QVERIFY(f.show({520, 900}));
        f.host()->setProperty("unreadChatCount", 3);
        f.host()->setProperty(
            "liveSessions",
            QVariantList{QVariantMap{{u"setlistId"_s, 5}, {u"setlistTitle"_s, u"Evening set"_s}}});
        f.host()->setProperty("pendingInvitationCount", 1);
        // Chat, live session, reminder and invitations; the announcement list is empty and adds no
        // row.
        QVERIFY(f.settleUntil([&] { return f.keys().size() == 4; }));
        // A card takes 420 ms to come in and one pump covers 400, so a further pump gives rows
        // that have just appeared time to finish before they are clicked.
        f.pump();
        QVERIFY(f.clickItem(f.item(u"chatAttentionCard"_s)));
        QVERIFY(f.clickItem(f.item(u"liveAttentionCard-5"_s)));
        QVERIFY(f.clickItem(f.item(u"setReminderAttentionCard"_s)));
        QVERIFY(f.clickItem(f.item(u"invitationAttentionCard"_s)));
        QCOMPARE(f.taps(),
                 (QStringList{u"chats"_s, u"live 5"_s, u"notification"_s, u"invitations"_s}));
        // The notification has been through QML as a property value. Turning it back through the
        // port, as the home would, shows that it still carries its id after the round trip.
        const auto tapped =
            f.container()
                .read(notificationsPortProvider)
                .homeAttentionNotification(f.container(), f.host()->property("tappedNotification"));
        QVERIFY(tapped);
        QCOMPARE(tapped->id, 1);
        QCOMPARE(f.textIn(u"liveAttentionCard-5"_s, u"attentionTitle"_s), u"Evening set"_s);
    }

    // The import's own issue card takes every input the digest hands it, as properties, and
    // its tap reaches the home as the notification.
    void importIssueTakesTheImportsCard()
    {
        const QUrl card = QUrl::fromLocalFile(QStringLiteral(
            MELODECK_SOURCE_DIR "/tests/notifications/screens/FakeImportIssueCard.qml"));
        // Only the issue card's file is given; the first member of HomeAttentionImportCards stays
        // empty.
        DigestFixture f(Json::array({importIssueJson(2)}), Json::array(),
                        {homeAttentionImportCardsProvider.overrideWithValue(
                            HomeAttentionImportCards{{}, card})});
        QVERIFY(f.show({520, 900}));
        f.clearSamples();
        QVERIFY(f.settleUntil([&] {
            return f.textIn(u"fakeImportIssueCard"_s, u"fakeIssueTitle"_s) == u"hymns.zip"_s;
        }));
        QQuickItem *issue = f.item(u"fakeImportIssueCard"_s);
        QCOMPARE(issue->property("badge").toString(), u"Import"_s);
        QCOMPARE(issue->property("actionLabel").toString(), u"Review songs"_s);
        QStringList metrics;
        for (const QVariant &metric : issue->property("metrics").toList())
            metrics.append(metric.toMap().value(u"text"_s).toString());
        QCOMPARE(metrics, (QStringList{u"3 songs saved"_s, u"2 to review"_s, u"1 skipped"_s}));
        // The callbacks arrive as a JavaScript object and are turned into a map. Both checks are
        // needed: value() on a missing key would give a null variant too, so isNull() alone could
        // not tell "passed as null" from "not passed".
        const QVariantMap callbacks =
            issue->property("callbacks").value<QJSValue>().toVariant().toMap();
        QVERIFY(callbacks.contains(u"dismiss"_s));
        QVERIFY(callbacks.value(u"dismiss"_s).isNull());
        // findChild also finds hidden items, so this shows that the digest's own content was not
        // created at all, rather than merely covered by the import's card.
        QVERIFY(
            !f.item(u"importIssueAttentionCard"_s)->findChild<QQuickItem *>(u"attentionTitle"_s));
        f.pump();
        QVERIFY(f.clickItem(issue));
        QCOMPARE(f.taps(), QStringList{u"notification"_s});
    }

    // While import 7 runs, its own notification is no card; a reminder still is.
    void runningImportsOwnNotificationIsNoCard()
    {
        // The running import has the id that the issue notification names, 7. The reminder is
        // there to show that the filter removes that one notification and not the whole group.
        DigestFixture f(
            Json::array({importIssueJson(2), reminderJson(1, "SETLIST_REMINDER_1H")}),
            Json::array(),
            {songImportStatusPortProvider.overrideWithValue(RunningSongImport{true, 7})});
        QVERIFY(f.show({520, 900}));
        f.clearSamples();
        QVERIFY(f.settleUntil([&] { return f.keys().size() == 1; }));
        QCOMPARE(f.keys(), QStringList{u"home-attention-notification-1"_s});
        // No card, no request: the details are not fetched for a notification that is left out.
        QCOMPARE(f.service.count(u"GET"_s, u"/song-imports/7"_s), 0);
    }

    // Removing the chat card and adding a live one in one change: the chat card folds away
    // in 360 ms at its place and the live card comes in over 420 ms; the invitations card
    // stays the same card.
    void changedCardsAnimateInAndOut()
    {
        DigestFixture f(Json::array());
        QVERIFY(f.show({520, 900}));
        f.clearSamples();
        f.host()->setProperty("unreadChatCount", 4);
        f.host()->setProperty("pendingInvitationCount", 1);
        QVERIFY(f.settleUntil([&] { return f.keys().size() == 2; }));
        // A QPointer turns null when its item is destroyed, so the comparison at the end fails if
        // the card was rebuilt, even if a new one were to take the same address.
        QPointer<QQuickItem> invitations = f.item(u"invitationAttentionCard"_s);
        QVERIFY(invitations);

        f.host()->setProperty("unreadChatCount", 0);
        f.host()->setProperty("liveSessions", QVariantList{QVariantMap{{u"setlistId"_s, 8}}});
        // waitFor and not settleUntil: a pump would move the clock by 400 ms, the 360 ms exit
        // would be over, and the chat row could be gone before it was seen.
        QVERIFY(f.waitFor([&] { return f.keys().size() == 3; }));
        QCOMPARE(f.keys(), (QStringList{u"home-attention-chat"_s, u"home-attention-live-set-8"_s,
                                        u"home-attention-invitations"_s}));
        QQuickItem *leaving = findItem(f.scene(), u"attentionRow-home-attention-chat"_s);
        QQuickItem *entering = findItem(f.scene(), u"attentionRow-home-attention-live-set-8"_s);
        QVERIFY(leaving && entering);
        f.registry.clock.advance(std::chrono::milliseconds(200));
        // Neither has finished at 200 ms.
        proveNothingHappensFor(20);
        QVERIFY(leaving->height() > 0);
        QVERIFY(entering->property("value").toDouble() < 1);
        // The clock stands at 380 ms: past the exit's 360, so the chat row is dropped, but short
        // of the entrance's 420. Another 60 ms make it 440 and bring the live row to its full
        // value of 1.
        f.registry.clock.advance(std::chrono::milliseconds(180));
        QVERIFY(f.waitFor([&] { return f.keys().size() == 2; }));
        QVERIFY(entering->property("value").toDouble() < 1);
        f.registry.clock.advance(std::chrono::milliseconds(60));
        QVERIFY(f.waitFor([&] { return entering->property("value").toDouble() == 1; }));
        QCOMPARE(f.item(u"invitationAttentionCard"_s), invitations.data());
    }

    // `rows` are the keys right after the change, rows on their way out included; `entering` are
    // those among them that animate in.
    void attentionListReconciles_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("entering");
        QTest::newRow("an empty list changes nothing")
            << QStringList{u"a"_s, u"b"_s} << QStringList{} << QStringList{u"a"_s, u"b"_s}
            << QStringList{};
        // b is gone from the new list but keeps its place as a leaving row; d comes in after it
        // and before c. Inserting d first would put it on the other side of b.
        QTest::newRow("removed before inserted, places kept")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"a"_s, u"d"_s, u"c"_s}
            << QStringList{u"a"_s, u"b"_s, u"d"_s, u"c"_s} << QStringList{u"d"_s};
        QTest::newRow("a kept key does not move")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"a"_s}
            << QStringList{u"a"_s, u"b"_s} << QStringList{};
        QTest::newRow("items without a key are left out")
            << QStringList{u"a"_s} << QStringList{u"a"_s, u""_s, u"e"_s}
            << QStringList{u"a"_s, u"e"_s} << QStringList{u"e"_s};
    }
    void attentionListReconciles()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, entering);
        const auto items = [](const QStringList &keys) {
            QVariantList list;
            for (const QString &key : keys)
                list.append(QVariantMap{{u"key"_s, key}, {u"text"_s, key + u"!"_s}});
            return list;
        };
        AnimatedAttentionModel model;
        // Attached before the first change, so that every signal of the model is checked against
        // its contents; an inconsistency fails the test even where the keys come out right.
        QAbstractItemModelTester tester(&model);
        model.setItems(items(before));
        QCOMPARE(model.rowKeys(), before);
        if (!after.contains(QString()))
            model.setItems(items(after));
        else {
            // Has to be announced before the call that logs it. An announced message that never
            // comes fails the test, so this stands only in the branch where a key is missing.
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"without a key"_s));
            model.setItems(items(after));
        }
        QCOMPARE(model.rowKeys(), rows);
        QStringList entered;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (model.data(index, AnimatedAttentionModel::EnteringRole).toBool())
                entered.append(model.data(index, AnimatedAttentionModel::ItemKeyRole).toString());
            // Reads as an implication: a row marked as leaving must not be in the new list. It
            // guards against a kept card being folded away.
            QVERIFY(
                !model.data(index, AnimatedAttentionModel::LeavingRole).toBool() ||
                !after.contains(model.data(index, AnimatedAttentionModel::ItemKeyRole).toString()));
        }
        QCOMPARE(entered, entering);
    }

    // The first list, and a list after an empty one, show at once; a leaving row goes once
    // its exit is over.
    void attentionListResetsAfterNothing()
    {
        AnimatedAttentionModel model;
        // Connected before the first setItems, so that the very first reset is counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setItems({QVariantMap{{u"key"_s, u"a"_s}}});
        QCOMPARE(resets.size(), 1);
        // An empty list leaves the old row in place but is remembered: the next list replaces
        // everything by a reset, where it would otherwise have faded a out and b in.
        model.setItems({});
        QCOMPARE(model.rowKeys(), QStringList{u"a"_s});
        model.setItems({QVariantMap{{u"key"_s, u"b"_s}}});
        QCOMPARE(resets.size(), 2);
        QCOMPARE(model.rowKeys(), QStringList{u"b"_s});
        QVERIFY(!model.data(model.index(0), AnimatedAttentionModel::EnteringRole).toBool());

        model.setItems({QVariantMap{{u"key"_s, u"c"_s}}});
        QCOMPARE(model.rowKeys(), (QStringList{u"b"_s, u"c"_s}));
        // Rows are released by serial, not by index, because indexes shift while other rows come
        // and go. The row is read here at index 0, where b still stands ahead of c.
        const int leaving = model.data(model.index(0), AnimatedAttentionModel::SerialRole).toInt();
        model.release(leaving);
        QCOMPARE(model.rowKeys(), QStringList{u"c"_s});
        // Still two resets: the step from b to c was made by single insertions and removals, which
        // is what lets a view animate it.
        QCOMPARE(resets.size(), 2);
    }

    void importIssueContent_data()
    {
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("action");
        QTest::newRow("songs to review") << 2 << u"Review songs"_s;
        QTest::newRow("nothing to review") << 0 << u"View details"_s;
    }
    // The details' counts and texts; without them the generic texts and no counts.
    void importIssueContent()
    {
        QFETCH(int, pending);
        QFETCH(QString, action);
        const auto detail = SongImportDetailResponse::fromJson(importDetail(pending));
        // Qualified because the test function has the same name and hides the free function inside
        // this class.
        const ImportIssueContent content = melodeck::importIssueContent(detail, nullptr);
        QCOMPARE(content.title, u"hymns.zip"_s);
        QCOMPARE(content.reviewSongCount, pending);
        QCOMPARE(content.importedSongCount, 3);
        QCOMPARE(content.skippedItemCount, 1);
        QCOMPARE(content.actionLabel, action);
        QVERIFY(content.hasLoadedDetails);
        QVERIFY(!content.description.isEmpty());
        // The generic content has the same action label as an import with songs to review, so
        // hasLoadedDetails is what tells the two apart.
        const ImportIssueContent generic = genericImportIssueContent();
        QCOMPARE(generic.title, u"Imported songs"_s);
        QCOMPARE(generic.actionLabel, u"Review songs"_s);
        QVERIFY(!generic.hasLoadedDetails);
    }

    // Shown at once when revealed from the start; folded in 360 ms, revealed in 420 ms.
    void visibilityFoldsAndReveals()
    {
        InboxScreenFixture f;
        QVERIFY(f.showHost(u"VisibilityHost.qml"_s, {400, 300}));
        QQuickItem *box = f.item(u"homeAttentionVisibility"_s);
        QVERIFY(box);
        // Checked without moving the clock, so a reveal animation at the start would show here as
        // a smaller height.
        QCOMPARE(box->height(), 80.0);
        f.view.rootObject()->setProperty("revealed", false);
        f.registry.clock.advance(std::chrono::milliseconds(200));
        // The fold is caught half way: the registry's clock stands at 200 ms while the check is
        // repeated in real time. The next 170 make 370, just past the fold's 360.
        QTRY_VERIFY(box->height() < 80);
        f.registry.clock.advance(std::chrono::milliseconds(170));
        QVERIFY(f.waitFor([&] { return box->height() == 0; }));
        f.view.rootObject()->setProperty("revealed", true);
        f.registry.clock.advance(std::chrono::milliseconds(300));
        // The first child carries the fade. At 300 ms the box already has its full height while
        // the content is still partly transparent, so height and opacity run over different spans;
        // 130 ms more make 430 and end the fade.
        QQuickItem *reveal = box->childItems().constFirst();
        QTRY_COMPARE(box->height(), 80.0);
        QVERIFY(reveal->opacity() < 1);
        f.registry.clock.advance(std::chrono::milliseconds(130));
        QVERIFY(f.waitFor([&] { return reveal->opacity() > 0.999; }));
    }
};

// Supplies main() and runs the slots above. The class has Q_OBJECT in a .cpp file, so the moc
// output is included after it, where the class is already defined.
QTEST_MAIN(HomeAttentionScreensTest)
#include "test_home_attention_screens.moc"
