#include "components/clock_animation.h"
#include "components/easing_curves.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "model_testers.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "rendering/renderer_kind.h"
#include "screen_view.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class MotionControlsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_registry = std::make_unique<TestRegistry>(); }
    void cleanup()
    {
        m_modelTesters.clear();
        m_view.reset();
        m_registry.reset();
    }

    // A removed child folds sideways and fades along ease-in-out over 320 ms of the
    // screen's clock while the others close up, then goes.
    void removedChildCollapsesOverTime_data()
    {
        QTest::addColumn<int>("elapsedMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("a quarter") << 80;
        QTest::newRow("half") << 160;
        QTest::newRow("three quarters") << 240;
        QTest::newRow("end") << 320;
    }
    void removedChildCollapsesOverTime()
    {
        QFETCH(int, elapsedMs);
        show();
        setKeys({u"a"_s, u"c"_s});
        advance(Milliseconds(elapsedMs));
        const double expected = EasingCurves::easeInOut().valueForProgress(1 - elapsedMs / 320.0);
        if (elapsedMs < 320) {
            QQuickItem *leaving = wrapperOf(u"box-b"_s);
            QVERIFY(leaving);
            QCOMPARE(qRound(leaving->width() * 100), qRound(100 * expected * 100));
            QCOMPARE(leaving->opacity(), expected);
            QVERIFY(!leaving->isEnabled());
        }
        // The leaving child moved to the end: c stands right after a.
        QCOMPARE(wrapperOf(u"box-c"_s)->x(), 110.0);
        if (elapsedMs == 320) {
            QTRY_VERIFY(!findItem(m_view->rootObject(), u"box-b"_s));
        }
    }

    // A row that finishes leaving as its list goes (the page around it torn down at a sign-in
    // or a language switch) is let go quietly: nothing runs against a list no longer there.
    void rowLeavingAsItsListGoesLeavesNoError()
    {
        installQmlWarningCollector();
        const auto uninstall = qScopeGuard([] { uninstallQmlWarningCollector(); });
        qmlWarnings().clear();
        m_view = std::make_unique<ScreenView>();
        const QByteArray page = QByteArrayLiteral(
            "import QtQuick\nimport Melodeck.Components\n"
            "Item { width: 300; height: 300; property var keys: ['a', 'b']\n"
            " AnimatedItemList { objectName: 'list'; anchors.fill: parent; duration: 320\n"
            "  items: parent.keys.map(key => ({ id: key }))\n"
            "  rowDelegate: Rectangle { property var modelData; objectName: 'row-' + modelData.id\n"
            "   width: 100; height: 40 } } }");
        QVERIFY(showScreenQml(*m_view, *m_registry->container, page, u"list"_s, {300, 300}));
        advance(400ms);
        m_view->rootObject()->setProperty("keys", QStringList{u"a"_s});
        QCoreApplication::processEvents();
        QVERIFY(findItem(m_view->rootObject(), u"row-b"_s));
        // The exit ends, and the list goes before the next turn.
        QPointer<QQuickItem> list = findItem(m_view->rootObject(), u"list"_s);
        ClockAnimation *exit = nullptr;
        for (QQuickItem *item = findItem(list, u"row-b"_s); item && !exit;
             item = item->parentItem())
            exit = item->findChild<ClockAnimation *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(exit);
        connect(exit, &ClockAnimation::dismissed, list, [list] { delete list.data(); });
        advance(400ms);
        QVERIFY(!list);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void childGivenBackGrowsFromWhereItWas()
    {
        show();
        setKeys({u"a"_s, u"c"_s});
        advance(160ms);
        setKeys({u"a"_s, u"b"_s, u"c"_s});
        advance(80ms);
        QQuickItem *back = wrapperOf(u"box-b"_s);
        const double value = 0.75; // 0.5 left, then 80 of 320 ms forward
        QCOMPARE(qRound(back->width() * 100),
                 qRound(100 * EasingCurves::easeInOut().valueForProgress(value) * 100));
        QVERIFY(back->isEnabled());
        QTRY_COMPARE(back->x(), 110.0); // in its place again
        advance(400ms);
        QCOMPARE(back->width(), 100.0);
        QVERIFY(findItem(m_view->rootObject(), u"box-b"_s));
    }

    // The settings reveal: shown from the start without a run; else it grows from its top
    // edge, fades in and slides 8 px down over 220 ms (ease-out cubic), and a turn mid-way
    // goes back from where it stood (ease-in cubic) without a jump.
    void settingsRevealShownFromTheStartDoesNotAnimate()
    {
        showReveal(true);
        QQuickItem *reveal = findItem(m_view->rootObject(), u"reveal"_s);
        QCOMPARE(reveal->height(), 100.0);
        QCOMPARE(reveal->opacity(), 1.0);
        QCOMPARE(reveal->childItems().constFirst()->y(), 0.0);
        // The same flag again restarts nothing.
        m_view->rootObject()->setProperty("on", true);
        advance(16ms);
        QCOMPARE(reveal->height(), 100.0);
    }
    void settingsRevealGrowsOver220msAndTurnsWithoutAJump()
    {
        showReveal(false);
        QQuickItem *reveal = findItem(m_view->rootObject(), u"reveal"_s);
        QQuickItem *inner = reveal->childItems().constFirst();
        QCOMPARE(reveal->height(), 0.0);
        QCOMPARE(reveal->opacity(), 0.0);
        m_view->rootObject()->setProperty("on", true);
        advance(112ms);
        const double shown = EasingCurves::easeOutCubic().valueForProgress(112.0 / 220);
        QCOMPARE(qRound(reveal->height() * 100), qRound(shown * 100 * 100));
        QCOMPARE(qRound(reveal->opacity() * 1000), qRound(shown * 1000));
        QCOMPARE(qRound(inner->y() * 1000), qRound((1 - shown) * -8 * 1000));
        // Turned round: the same place first, then down along ease-in cubic.
        m_view->rootObject()->setProperty("on", false);
        QCoreApplication::processEvents();
        QCOMPARE(qRound(reveal->height() * 100), qRound(shown * 100 * 100));
        advance(48ms);
        const double back =
            shown * EasingCurves::easeInCubic().valueForProgress((112.0 - 48) / 112);
        QCOMPARE(qRound(reveal->height() * 100), qRound(back * 100 * 100));
        advance(64ms);
        QCOMPARE(reveal->height(), 0.0);
        QCOMPARE(reveal->opacity(), 0.0);
        // Forward again from hidden reaches its full height after 220 ms.
        m_view->rootObject()->setProperty("on", true);
        advance(224ms);
        QCOMPARE(reveal->height(), 100.0);
        QCOMPARE(inner->y(), 0.0);
    }

    void reducedMotionRemovesInTheSameFrame()
    {
        m_registry->desktopAccessibility->set({true, 1.0});
        m_registry->settle();
        show();
        QCOMPARE(wrapperOf(u"box-a"_s)->width(), 100.0); // no entry animation either
        setKeys({u"a"_s, u"c"_s});
        QTRY_VERIFY(!findItem(m_view->rootObject(), u"box-b"_s));
        QCOMPARE(wrapperOf(u"box-c"_s)->x(), 110.0);
    }

    // A child whose key stays while its data changes shows the new data in place.
    void keptChildFollowsItsNewData()
    {
        m_view = std::make_unique<ScreenView>();
        QVERIFY(showScreenQml(*m_view, *m_registry->container,
                              "import QtQuick\nimport Melodeck.Components\n"
                              "AnimatedItemWrap { width: 300\n"
                              "  items: [{ key: 'a', label: 'guitar' }]\n"
                              "  delegate: Text { property var modelData\n"
                              "    objectName: 'label'; text: modelData.label } }",
                              u"wrap_page"_s, QSize(300, 100)));
        QQuickItem *wrap = m_view->rootObject();
        m_modelTesters = testModelsUnder(wrap);
        QVERIFY(!m_modelTesters.empty());
        QQuickItem *label = findItem(wrap, u"label"_s);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), u"guitar"_s);
        wrap->setProperty("items",
                          QVariantList{QVariantMap{{u"key"_s, u"a"_s}, {u"label"_s, u"piano"_s}}});
        QCOMPARE(findItem(wrap, u"label"_s), label);
        QCOMPARE(label->property("text").toString(), u"piano"_s);
    }

    // A press on the handle starts the drag at once (no long press); disabled, nothing.
    void reorderHandleStartsOnPress_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("enabled") << true << QStringList{u"start 3"_s, u"move"_s, u"end"_s};
        QTest::newRow("disabled") << false << QStringList{};
    }
    void reorderHandleStartsOnPress()
    {
        QFETCH(bool, enabled);
        QFETCH(QStringList, log);
        show();
        m_view->rootObject()->setProperty("handleEnabled", enabled);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, QPoint(20, 140));
        if (enabled)
            QCOMPARE(m_view->rootObject()->property("dragLog").toStringList(),
                     QStringList{u"start 3"_s});
        QTest::mouseMove(m_view.get(), QPoint(20, 170));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, QPoint(20, 170));
        QCOMPARE(m_view->rootObject()->property("dragLog").toStringList(), log);
    }

    // A removed list row folds its height (with its leading gap) and fades over 320 ms of
    // the screen's clock, then leaves the model; the rows below move up with it.
    void removedListRowCollapses_data()
    {
        QTest::addColumn<int>("elapsedMs");
        QTest::newRow("a quarter") << 80;
        QTest::newRow("half") << 160;
        QTest::newRow("three quarters") << 240;
    }
    void removedListRowCollapses()
    {
        QFETCH(int, elapsedMs);
        show();
        QQuickItem *third = listRowOf(u"row-r3"_s);
        QVERIFY(third);
        m_view->rootObject()->setProperty("rowKeys", QStringList{u"r1"_s, u"r3"_s});
        QCoreApplication::processEvents();
        advance(Milliseconds(elapsedMs));
        const double factor = EasingCurves::easeInOut().valueForProgress(1 - elapsedMs / 320.0);
        QQuickItem *leaving = listRowOf(u"row-r2"_s);
        QVERIFY(leaving);
        QCOMPARE(qRound(leaving->height() * 100), qRound(50 * factor * 100));
        QCOMPARE(leaving->opacity(), factor);
        QTRY_COMPARE(third->y(), 40 + leaving->height());
        advance(320ms);
        QTRY_VERIFY(!findItem(m_view->rootObject(), u"row-r2"_s));
        QTRY_COMPARE(third->y(), 40.0);
    }

    void listRowsComeInGrowing()
    {
        show();
        m_view->rootObject()->setProperty("rowKeys",
                                          QStringList{u"r1"_s, u"r2"_s, u"r3"_s, u"r4"_s});
        QCoreApplication::processEvents();
        QTRY_VERIFY(listRowOf(u"row-r4"_s)); // made at the list's next layout
        QQuickItem *added = listRowOf(u"row-r4"_s);
        QCOMPARE(added->height(), 0.0);
        advance(160ms);
        QCOMPARE(qRound(added->height() * 100),
                 qRound(50 * EasingCurves::easeInOut().valueForProgress(0.5) * 100));
        advance(200ms);
        QCOMPARE(added->height(), 50.0);
    }

    // The chip awaits its handler, then centres itself in the rail; a failing handler
    // leaves the rail where it is.
    void chipScrollsIntoViewAfterItsHandler_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("handler succeeds") << true;
        QTest::newRow("handler fails") << false;
    }
    void chipScrollsIntoViewAfterItsHandler()
    {
        QFETCH(bool, succeeds);
        show();
        QQuickItem *rail = findItem(m_view->rootObject(), u"chipRail"_s);
        QQuickItem *chip = findItem(m_view->rootObject(), u"farChip"_s);
        QVERIFY(QMetaObject::invokeMethod(chip, "tap"));
        proveNothingHappensFor(50);
        QCOMPARE(rail->property("contentX").toDouble(), 0.0); // still waiting for the handler
        QVERIFY(
            QMetaObject::invokeMethod(m_view->rootObject(), "finish", Q_ARG(QVariant, succeeds)));
        const double centred = 700 + chip->width() / 2 - 100;
        if (succeeds) {
            QTRY_COMPARE(rail->property("contentX").toDouble(), centred);
        } else {
            proveNothingHappensFor(400);
            QCOMPARE(rail->property("contentX").toDouble(), 0.0);
        }
    }

    void fieldLetsGoOfTheFocusOnATapOutside()
    {
        show();
        QQuickItem *field = findItem(m_view->rootObject(), u"field"_s);
        QQuickItem *input = qvariant_cast<QQuickItem *>(field->property("input"));
        QVERIFY(input);
        const QPoint inside = input->mapToScene(QPointF(10, input->height() / 2)).toPoint();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, inside);
        QTRY_VERIFY(input->hasActiveFocus());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, inside); // a tap inside keeps it
        QVERIFY(input->hasActiveFocus());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(550, 190));
        QTRY_VERIFY(!input->hasActiveFocus());
    }

    // A counted label rolls its number where the language puts it, with the gap its text has
    // there: "12 set lists", and in Korean the noun first and the counter close ("셋리스트 12개").
    void countedLabelPlacesTheNumberAsTheLanguageDoes_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("gapBefore");
        QTest::addColumn<int>("gapAfter");
        QTest::newRow("English") << u"en"_s << QString() << u"set lists"_s << 0 << 6;
        QTest::newRow("Korean") << u"ko"_s << u"셋리스트"_s << u"개"_s << 6 << 0;
    }
    void countedLabelPlacesTheNumberAsTheLanguageDoes()
    {
        QFETCH(QString, tag);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, gapBefore);
        QFETCH(int, gapAfter);
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        m_view = std::make_unique<ScreenView>();
        QVERIFY(showScreenQml(*m_view, *m_registry->container,
                              "import QtQuick\nimport Melodeck.Components\n"
                              "AnimatedCountLabel { key: 'sets.set_label'; count: 12\n"
                              "  numberObjectName: 'number' }",
                              u"count_label"_s, QSize(300, 60)));
        const QList<QQuickItem *> parts = m_view->rootObject()->childItems();
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[1]->objectName(), u"number"_s);
        QCOMPARE(parts[0]->isVisible() ? parts[0]->property("text").toString() : QString(), before);
        QCOMPARE(parts[2]->property("text").toString(), after);
        QCOMPARE(qRound(parts[0]->property("rightPadding").toReal()), gapBefore);
        QCOMPARE(qRound(parts[2]->property("leftPadding").toReal()), gapAfter);
        QCOMPARE(parts[2]->x(), parts[1]->x() + parts[1]->width());
    }

    // The motion rules with the renderer the scene graph found after the screen was built, as
    // at start-up: only where the processor draws every frame do the loops hold still (the
    // shimmer with its band across the middle), and only the desktop's reduced motion takes
    // the transitions' time away.
    void loopsHoldStillWhereTheProcessorDrawsEveryFrame_data()
    {
        QTest::addColumn<RendererKind>("kind");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("steadyLoops");
        QTest::addColumn<bool>("breathes");
        QTest::addColumn<int>("transitionMs");
        QTest::newRow("graphics processor")
            << RendererKind::GraphicsProcessor << false << false << true << 220;
        QTest::newRow("software scene graph")
            << RendererKind::SoftwareSceneGraph << false << false << true << 220;
        QTest::newRow("processor") << RendererKind::Processor << false << true << false << 220;
        QTest::newRow("graphics processor, reduced motion")
            << RendererKind::GraphicsProcessor << true << false << false << 0;
        QTest::newRow("processor, reduced motion")
            << RendererKind::Processor << true << true << false << 0;
    }
    void loopsHoldStillWhereTheProcessorDrawsEveryFrame()
    {
        QFETCH(RendererKind, kind);
        QFETCH(bool, reduced);
        QFETCH(bool, steadyLoops);
        QFETCH(bool, breathes);
        QFETCH(int, transitionMs);
        m_registry->desktopAccessibility->set({reduced, 1.0});
        m_registry->settle();
        m_view = std::make_unique<ScreenView>();
        QVERIFY(showScreenQml(*m_view, *m_registry->container, R"(
import QtQuick
import Melodeck.Components
Item {
    readonly property bool steadyLoops: Motion.steadyLoops
    readonly property bool breathes: Motion.breathes
    readonly property int transitionMs: Motion.ms(220)
    SkeletonAnimation {
        objectName: "shimmer"
        width: 300; height: 60
        SkeletonBox { anchors.fill: parent }
    }
}
)",
                              u"motion rules"_s, {300, 60}));
        QObject *root = m_view->rootObject();
        QObject *shimmer = findItem(m_view->rootObject(), u"shimmer"_s);
        // Before the scene graph is up every loop runs.
        QVERIFY(!root->property("steadyLoops").toBool());
        QTRY_VERIFY(shimmer->property("phase").toDouble() > 0);

        m_registry->container->notifier(rendererKindProvider).sceneGraphReady(kind);
        m_registry->settle();
        QCOMPARE(root->property("steadyLoops").toBool(), steadyLoops);
        QCOMPARE(root->property("breathes").toBool(), breathes);
        QCOMPARE(root->property("transitionMs").toInt(), transitionMs);
        if (steadyLoops) {
            QCOMPARE(shimmer->property("phase").toDouble(), 0.5);
            QVERIFY2(framesAtRest(*m_view) == 0, qPrintable(runningAnimations(root).join(u'\n')));
        } else {
            const double phase = shimmer->property("phase").toDouble();
            QTRY_VERIFY(shimmer->property("phase").toDouble() != phase);
        }
    }

private:
    void showReveal(bool on)
    {
        m_view = std::make_unique<ScreenView>();
        const QByteArray page =
            QByteArrayLiteral("import QtQuick\nimport Melodeck.Components\n"
                              "Item { width: 400; height: 300; property bool on: ") +
            (on ? "true" : "false") +
            QByteArrayLiteral(
                "\n AnimatedSettingsReveal { objectName: \"reveal\"; width: 400; shown: parent.on\n"
                "  Rectangle { width: 400; height: 100; color: \"teal\" } } }");
        QVERIFY(showScreenQml(*m_view, *m_registry->container, page, u"reveal"_s, {400, 300}));
    }
    void show()
    {
        m_view = showScreen(*m_registry->container,
                            QUrl::fromLocalFile(QStringLiteral(
                                MELODECK_SOURCE_DIR "/tests/components/MotionControlsPage.qml")));
        QVERIFY(m_view);
        // The wrap's and the list's models keep their invariants through every change below.
        m_modelTesters = testModelsUnder(m_view->rootObject());
        QVERIFY(!m_modelTesters.empty());
        advance(400ms);
    }
    void setKeys(const QStringList &keys)
    {
        m_view->rootObject()->setProperty("keys", QVariant(keys));
        QCoreApplication::processEvents();
    }
    void advance(Milliseconds by)
    {
        m_registry->clock.advance(by);
        QCoreApplication::processEvents(); // the flow places its children after the frame
    }
    // The animated row of the list around a box (box, its holder, the gap, the transition's
    // content item, the transition).
    QQuickItem *listRowOf(const QString &box) const
    {
        QQuickItem *item = findItem(m_view->rootObject(), box);
        for (int i = 0; i < 4 && item; ++i)
            item = item->parentItem();
        return item;
    }
    // The AnimatedWrapItem around a box.
    QQuickItem *wrapperOf(const QString &box) const
    {
        QQuickItem *item = findItem(m_view->rootObject(), box);
        return item && item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    }

    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
    ModelTesters m_modelTesters;
};

QTEST_MAIN(MotionControlsTest)
#include "motion_controls_test.moc"
