#include "features/live/live_overrides.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "idle_frames.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "rendering/renderer_kind.h"
#include "screen_test_case.h"
#include "screen_view.h"
#include "shell/ports/live_sessions_port.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QUrl gallery(u"qrc:/Melodeck/Live/LiveGallery.qml"_s);

// The live badge on the first of two tabs built once and then only hidden, as the main
// screen keeps them, in a list that scrolls, on a panel that may fade out.
const QByteArray dotHost = R"(
import QtQuick
import Melodeck.Live
Item {
    id: host
    property int selectedTab: 0
    property real scrolled: 0
    property real fade: 1
    Item {
        anchors.fill: parent
        visible: host.selectedTab === 0
        opacity: host.fade
        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: 2000
            contentY: host.scrolled
            SetlistLiveBadge { x: 20; y: 20 }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: host.selectedTab === 1
        color: "#202040"
    }
}
)";

QString countText(QQuickItem *root, const char *button)
{
    QQuickItem *strip = findItem(root, QString::fromLatin1(button));
    QQuickItem *badge = strip ? findItem(strip, u"liveStripCount"_s) : nullptr;
    return badge && badge->isVisible() ? strip->property("countText").toString() : QString();
}

} // namespace

class LiveControlsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;

    void show()
    {
        m_view = showScreen(*m_registry->container, gallery, {720, 520});
        QVERIFY(m_view);
    }
    // The badge the homes and the set lists place beside a live set list.
    void showBadge()
    {
        m_registry = std::make_unique<TestRegistry>(liveProviderOverrides());
        const QUrl badge = m_registry->container->read(liveSessionsPortProvider).liveBadge;
        m_view = showScreen(*m_registry->container, badge, {200, 60});
    }
    QQuickItem *root() { return m_view->rootObject(); }
    QQuickItem *scene() { return m_view->contentItem(); }
    void click(const QString &name)
    {
        QQuickItem *item = findVisibleItem(scene(), name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
    }

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void init()
    {
        qmlWarnings().clear();
        m_registry = std::make_unique<TestRegistry>();
    }
    void cleanup()
    {
        m_view.reset();
        m_registry.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void badgesCountsAndAvatars()
    {
        show();
        QCOMPARE(findItem(root(), u"badgeLive"_s)->property("label").toString(), u"Live"_s);
        QCOMPARE(findItem(root(), u"badgePreparing"_s)->property("label").toString(),
                 u"Preparing"_s);
        QCOMPARE(findItem(root(), u"badgeReady"_s)->property("label").toString(), u"Ready"_s);
        QCOMPARE(countText(root(), "stripNone"), QString());
        QCOMPARE(countText(root(), "stripNine"), u"9"_s);
        QCOMPARE(countText(root(), "stripTen"), u"9+"_s);
        // A disabled button dims with its count.
        QCOMPARE(countText(root(), "stripDisabled"), u"2"_s);
        QTRY_COMPARE(findItem(root(), u"stripDisabled"_s)->opacity(), 0.3);
        // Four participants: three avatars and "+1".
        QQuickItem *participants = findItem(root(), u"participantsButton"_s);
        QCOMPARE(countVisible(participants, u"liveParticipantAvatar"_s), 3);
        QVERIFY(findItem(participants, u"liveParticipantsMore"_s)->isVisible());
        QCOMPARE(participants->property("hiddenCount").toInt(), 1);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"live_badges_and_strip_buttons.png"_s);

        click(u"stripNone"_s);
        click(u"stripDisabled"_s);
        QTRY_COMPARE(root()->property("presses").toInt(), 1);
        // Without participants the button does nothing.
        click(u"participantsCompact"_s);
        proveNothingHappensFor(100);
        QCOMPARE(findItem(root(), u"participantsCompact"_s)->property("popupOpen").toBool(), false);
    }

    void syncPanelReportsTheSwitch()
    {
        show();
        click(u"syncButton"_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"liveSyncSwitch"_s));
        // A second tap while it is open opens no second panel.
        QVERIFY(findItem(root(), u"syncButton"_s)->property("panelOpen").toBool());
        QMetaObject::invokeMethod(findItem(root(), u"syncButton"_s), "showPanel");
        proveNothingHappensFor(250);
        QCOMPARE(countVisible(scene(), u"liveSyncSwitch"_s), 1);
        saveScreenshot(m_view->grabWindow(), u"live_sync_panel.png"_s);
        click(u"liveSyncSwitch"_s);
        QTRY_COMPARE(root()->property("syncChanges").toInt(), 1);
        // The switch follows only what the owner applies.
        QVERIFY(findVisibleItem(scene(), u"liveSyncSwitch"_s)->property("value").toBool());
        root()->setProperty("syncEnabled", false);
        QTRY_VERIFY(!findVisibleItem(scene(), u"liveSyncSwitch"_s)->property("value").toBool());
    }

    void participantsPopupMarksOnlyTheLeader()
    {
        show();
        click(u"participantsButton"_s);
        QTRY_COMPARE(countVisible(scene(), u"liveLeaderChip"_s), 1);
        QVERIFY(findItem(root(), u"participantsButton"_s)->property("popupOpen").toBool());
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"live_participants_popup.png"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!findItem(root(), u"participantsButton"_s)->property("popupOpen").toBool());
    }

    // The homes and the set lists draw the same badge; the set lists open the log.
    void portsOfferTheBadgeAndTheLog()
    {
        m_registry = std::make_unique<TestRegistry>(liveProviderOverrides());
        const QUrl badge = m_registry->container->read(liveSessionsPortProvider).liveBadge;
        const SetlistLivePort setlists = m_registry->container->read(setlistLivePortProvider);
        QCOMPARE(setlists.liveBadge, badge);
        QCOMPARE(setlists.liveAuditScreen,
                 QUrl(u"qrc:/Melodeck/Live/LiveSetlistAuditScreen.qml"_s));
        m_view = showScreen(*m_registry->container, badge, {}, {{u"compact"_s, true}});
        QVERIFY(m_view);
        QCOMPARE(m_view->rootObject()->property("label").toString(), u"Live"_s);
        QVERIFY(m_view->rootObject()->property("compact").toBool());
    }

    // A breath scales and fades the dot's own layers a few times a second: no item of the
    // window moves or changes its size for it, so nothing but the dot is drawn again.
    void theDotBreathesWithoutMovingAnything()
    {
        showBadge();
        QVERIFY(m_view);
        QQuickItem *core = findItem(root(), u"liveDotCore"_s);
        QVERIFY(core);
        QTRY_VERIFY(core->parentItem()->property("breathing").toBool());
        // The badge's own entrance has ended: only the breath goes on.
        QTRY_COMPARE(runningAnimations(root()).size(), 1);
        int moves = 0;
        visitItems(scene(), [&](QQuickItem *item) {
            for (auto change :
                 {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                  &QQuickItem::heightChanged, &QQuickItem::implicitWidthChanged,
                  &QQuickItem::implicitHeightChanged})
                QObject::connect(item, change, m_view.get(), [&moves] { ++moves; });
        });
        QSignalSpy drawn(m_view.get(), &QQuickWindow::frameSwapped);
        QSignalSpy breathed(core, &QQuickItem::scaleChanged);
        QTest::qWait(1000); // a second of the breath, whose frames and moves are counted
        QVERIFY(breathed.count() > 0);
        QCOMPARE(moves, 0);
        QVERIFY2(drawn.count() > 0 && drawn.count() <= 30,
                 qPrintable(u"%1 frames, %2 breaths"_s.arg(drawn.count()).arg(breathed.count())));
    }

    void theDotRestsWhereItCannotBeSeen_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("hidden");
        QTest::newRow("another tab") << QByteArray("selectedTab") << QVariant(1);
        QTest::newRow("scrolled away") << QByteArray("scrolled") << QVariant(400.0);
        QTest::newRow("faded out") << QByteArray("fade") << QVariant(0.0);
        QTest::newRow("minimised window") << QByteArray() << QVariant();
    }

    // Out of sight the dot holds its step (or is not made at all) and the window draws no
    // frame for it; back in sight it breathes again.
    void theDotRestsWhereItCannotBeSeen()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, hidden);
        m_view = std::make_unique<ScreenView>();
        QVERIFY(showScreenQml(*m_view, *m_registry->container, dotHost, u"dot host"_s, {400, 300}));
        const auto core = [this] { return findItem(root(), u"liveDotCore"_s); };
        const auto breathing = [&] {
            return core() && core()->parentItem()->property("breathing").toBool();
        };
        QTRY_VERIFY(breathing());
        const QVariant shown = property.isEmpty() ? QVariant() : root()->property(property);
        if (property.isEmpty())
            m_view->showMinimized();
        else
            root()->setProperty(property, hidden);
        QTRY_VERIFY(!breathing());
        if (!property.isEmpty()) {
            const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
            saveScreenshot(m_view->grabWindow(), u"live_dot_out_of_sight_%1.png"_s.arg(tag));
        }
        QVERIFY2(framesAtRest(*m_view) == 0, qPrintable(runningAnimations(root()).join(u'\n')));

        if (property.isEmpty())
            m_view->showNormal();
        else
            root()->setProperty(property, shown);
        QTRY_VERIFY(breathing());
        QSignalSpy drawn(m_view.get(), &QQuickWindow::frameSwapped);
        QSignalSpy breathed(core(), &QQuickItem::scaleChanged);
        QTRY_VERIFY(drawn.count() > 3 && breathed.count() > 3);
    }

    void theDotHoldsStillWhereMotionIsStill_data()
    {
        QTest::addColumn<RendererKind>("kind");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("breathes");
        QTest::newRow("graphics processor") << RendererKind::GraphicsProcessor << false << true;
        QTest::newRow("software scene graph") << RendererKind::SoftwareSceneGraph << false << true;
        // Each step would draw the whole window on the processor.
        QTest::newRow("processor") << RendererKind::Processor << false << false;
        QTest::newRow("reduced motion") << RendererKind::GraphicsProcessor << true << false;
    }
    // The renderer is found once the scene graph is up, after the first screen is built: a dot
    // breathing by then holds still at full size and colour where motion is still, and the
    // window draws no frame for it.
    void theDotHoldsStillWhereMotionIsStill()
    {
        QFETCH(RendererKind, kind);
        QFETCH(bool, reduced);
        QFETCH(bool, breathes);
        m_registry->desktopAccessibility->set({reduced, 1.0});
        m_registry->settle();
        show();
        QQuickItem *core = findItem(findItem(root(), u"badgeLive"_s), u"liveDotCore"_s);
        QVERIFY(core);
        QQuickItem *dot = core->parentItem();
        QTRY_COMPARE(dot->property("breathing").toBool(), !reduced);

        m_registry->container->notifier(rendererKindProvider).sceneGraphReady(kind);
        m_registry->settle();
        QCOMPARE(dot->property("breathing").toBool(), breathes);
        if (breathes) {
            QSignalSpy breathed(core, &QQuickItem::scaleChanged);
            QTRY_VERIFY(breathed.count() > 3);
        } else {
            QCOMPARE(core->scale(), 1.0);
            QCOMPARE(dot->property("breath").toDouble(), 1.0);
            QVERIFY2(framesAtRest(*m_view) == 0, qPrintable(runningAnimations(root()).join(u'\n')));
        }
    }
};

QTEST_MAIN(LiveControlsTest)
#include "test_live_controls.moc"
