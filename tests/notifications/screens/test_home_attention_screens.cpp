// The home's attention pieces on the fake service with real input: the announcements
// carousel with its compact cards and page counter.
#include "inbox_screen_fixture.h"

#include "accessibility_settings.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "screen_test_case.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString POST = u"POST"_s;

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
    for (int id = 1; id <= count; ++id)
        for (const char *change : {"seen", "dismiss", "dismiss-home"})
            service.on(POST, u"/announcements/%1/%2"_s.arg(id).arg(QLatin1StringView(change)),
                       FakeReply::json(200, envelope(Json{{"ok", true}})));
}

struct CarouselFixture : InboxScreenFixture
{
    explicit CarouselFixture(int count, std::vector<Override> extra = {})
        : InboxScreenFixture(Json::array(), announcements(count), std::move(extra))
    {
        acceptAnnouncementChanges(service, count);
    }

    bool show(QSize size)
    {
        if (!showHost(u"CarouselHost.qml"_s, size))
            return false;
        return waitFor([&] { return carousel() && list() && pager(); });
    }
    QQuickItem *carousel() { return item(u"announcementsCarousel"_s); }
    QQuickItem *list() { return item(u"announcements-carousel-list"_s); }
    QObject *pager() { return carousel()->property("pager").value<QObject *>(); }
    int page() { return pager()->property("index").toInt(); }
    // The list's offset from its first page's start.
    double offset()
    {
        return list()->property("contentX").toDouble() + list()->property("leftMargin").toDouble();
    }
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
        return waitFor([&] {
            pump(40);
            return done();
        });
    }
    bool atPage(int wanted)
    {
        return settleUntil(
            [&] { return page() == wanted && qAbs(offset() - wanted * pageWidth()) < 0.5; });
    }
    bool seenSent(int id)
    {
        return settleUntil(
            [&] { return service.count(u"POST"_s, u"/announcements/%1/seen"_s.arg(id)) == 1; });
    }
    double pageWidth() { return pager()->property("pageWidth").toDouble(); }
    bool enabledButton(const QString &name)
    {
        QQuickItem *button = item(name);
        return button && button->isEnabled();
    }
};

} // namespace

class HomeAttentionScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpScreenTests(); }
    void init() { qmlWarnings().clear(); }
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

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
        CarouselFixture f(1, {textScaleFactorProvider.overrideWithValue(textScale)});
        QVERIFY(f.show({windowWidth, 420}));
        QCOMPARE(f.carousel()->height(), height);
    }

    // One announcement: "1 / 1", no arrows, and the counter lets a tap through to the card.
    void singleAnnouncementHasNoArrows()
    {
        CarouselFixture f(1);
        QVERIFY(f.show({1000, 320}));
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCompactCard-1"_s) != nullptr; }));
        QCOMPARE(f.counterText(), u"1 / 1"_s);
        QVERIFY(!f.item(u"announcement-carousel-previous"_s));
        QVERIFY(!f.item(u"announcement-carousel-next"_s));
        QVERIFY(!f.item(u"announcement-carousel-counter"_s)->isEnabled());
        // The only card is wholly shown: seen once.
        QVERIFY(f.seenSent(1));
        f.shoot(u"announcements_carousel_single"_s);
        QVERIFY(f.click(u"announcement-carousel-counter"_s));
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
        f.pump(300);
        QCOMPARE(f.service.count(POST, u"/announcements/2/seen"_s), 0);
        f.shoot(u"announcements_carousel_arrows"_s);

        QVERIFY(f.click(u"announcement-carousel-next"_s));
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
        QCOMPARE(f.service.count(POST, u"/announcements/3/dismiss"_s), 0);
        QVERIFY(f.atPage(1));
        QCOMPARE(f.counterText(), u"2 / 2"_s);
        const AnnouncementsState state = f.container().read(announcementsProvider);
        QCOMPARE(state.items.size(), 3);
        QCOMPARE(state.homeItems().size(), 2);
    }

    // A resize keeps the page on screen.
    void resizeKeepsThePage()
    {
        CarouselFixture f(3);
        QVERIFY(f.show({1000, 320}));
        QVERIFY(f.waitFor([&] { return f.item(u"announcementCompactCard-2"_s) != nullptr; }));
        QVERIFY(f.click(u"announcement-carousel-next"_s));
        QVERIFY(f.atPage(1));
        f.view.resize(760, 320);
        QVERIFY(f.waitFor([&] { return f.pageWidth() == 720; }));
        QVERIFY(f.atPage(1));
    }
};

QTEST_MAIN(HomeAttentionScreensTest)
#include "test_home_attention_screens.moc"
