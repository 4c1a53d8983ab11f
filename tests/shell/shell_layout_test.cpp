/*
 * Pins the width thresholds that the shell's layout rules switch at, and the timing of the
 * selection control's animation. The layout checks are table-driven: a `_data` slot lists rows on
 * both sides of each boundary, and the slot of the same name compares the static layout functions
 * with them. The selection checks build a state object on a fake clock and step that clock by
 * hand, so 180 ms of animation pass without real waiting. No state is shared between the slots;
 * each builds what it needs.
 */
#include "fake_clock.h"
#include "shell/chrome/workspace_chrome_layout.h"
#include "shell/chrome/workspace_selection_controls_state.h"
#include "shell/size_classes.h"

#include <QTest>

#include <limits>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// `addColumn` and `QFETCH` carry the enum through Qt's meta-type system. The macro has to stand at
// global scope, ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(ShellLayout::SizeClass)

class ShellLayoutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The boundaries do not all fall on the same side: 600, 900 and 1200 already belong to the
    // larger size class, while the tablet range leaves out 600 and still includes 1024.
    void sizeClasses_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<ShellLayout::SizeClass>("sizeClass");
        QTest::addColumn<bool>("panes");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("largeShell");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("599.5") << 599.5 << ShellLayout::Compact << false << false << false << false;
        // At exactly 600 the large shell is in use although the width does not yet count as a
        // tablet; 600.5 does.
        QTest::newRow("600") << 600.0 << ShellLayout::Medium << false << false << false << true;
        QTest::newRow("600.5") << 600.5 << ShellLayout::Medium << false << true << false << true;
        QTest::newRow("899.5") << 899.5 << ShellLayout::Medium << false << true << false << true;
        QTest::newRow("900") << 900.0 << ShellLayout::Expanded << true << true << false << true;
        QTest::newRow("1024") << 1024.0 << ShellLayout::Expanded << true << true << false << true;
        QTest::newRow("1024.5") << 1024.5 << ShellLayout::Expanded << true << false << true << true;
        QTest::newRow("1199.5") << 1199.5 << ShellLayout::Expanded << true << false << true << true;
        QTest::newRow("1200") << 1200.0 << ShellLayout::Wide << true << false << true << true;
        // Ordered comparisons with NaN are false, so this row fixes where an unordered width ends
        // up: in the widest class with panes, yet neither tablet nor desktop nor large shell.
        // Rewriting a threshold test as its negation can change this row and leave the others
        // passing.
        QTest::newRow("not a number")
            << nan << ShellLayout::Wide << true << false << false << false;
    }
    void sizeClasses()
    {
        QFETCH(double, width);
        QFETCH(ShellLayout::SizeClass, sizeClass);
        QFETCH(bool, panes);
        QFETCH(bool, tablet);
        QFETCH(bool, desktop);
        QFETCH(bool, largeShell);
        QCOMPARE(ShellLayout::sizeClass(width), sizeClass);
        QCOMPARE(ShellLayout::usesPaneWorkspace(width), panes);
        QCOMPARE(ShellLayout::isTablet(width), tablet);
        QCOMPARE(ShellLayout::isDesktop(width), desktop);
        QCOMPARE(ShellLayout::usesLargeShell(width), largeShell);
    }

    void phoneSizedByTheShortestSide_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("phone");
        // The smaller side decides: min(1000, 550) = 550 is below 600, so a wide window still
        // counts as a phone.
        QTest::newRow("short wide window") << 1000.0 << 550.0 << true;
        QTest::newRow("narrow tall window") << 599.0 << 900.0 << true;
        QTest::newRow("600 square") << 600.0 << 600.0 << false;
        QTest::newRow("desktop") << 1280.0 << 720.0 << false;
    }
    void phoneSizedByTheShortestSide()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, phone);
        QCOMPARE(ShellLayout::isPhoneSized(width, height), phone);
    }

    // Wordmark and brand gap change together at 980, whereas the side padding has its own steps at
    // 900 and 1400. The rows at 899, 979 and 1399 hold the last value before each step.
    void largeShellMetrics_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("wordmark");
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("padding");
        QTest::newRow("700") << 700.0 << false << 18.0 << 24.0;
        QTest::newRow("899") << 899.0 << false << 18.0 << 24.0;
        QTest::newRow("900") << 900.0 << false << 18.0 << 32.0;
        QTest::newRow("979") << 979.0 << false << 18.0 << 32.0;
        QTest::newRow("980") << 980.0 << true << 34.0 << 32.0;
        QTest::newRow("1300") << 1300.0 << true << 34.0 << 32.0;
        QTest::newRow("1399") << 1399.0 << true << 34.0 << 32.0;
        QTest::newRow("1400") << 1400.0 << true << 34.0 << 40.0;
    }
    void largeShellMetrics()
    {
        QFETCH(double, width);
        QFETCH(bool, wordmark);
        QFETCH(double, gap);
        QFETCH(double, padding);
        QCOMPARE(ShellLayout::showsWordmark(width), wordmark);
        QCOMPARE(ShellLayout::brandGap(width), gap);
        QCOMPARE(ShellLayout::contentSidePadding(width), padding);
    }

    // The two rules are independent: trailing content stacks below 720 whatever the flag says,
    // while actions stack below 620 and just when stacking is allowed. At 619 the flag alone turns
    // the actions' result from true to false.
    void headerLayout_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("stackAllowed");
        QTest::addColumn<bool>("actionsStacked");
        QTest::addColumn<bool>("trailingStacked");
        QTest::newRow("720") << 720.0 << true << false << false;
        QTest::newRow("719") << 719.0 << true << false << true;
        QTest::newRow("620 stacking") << 620.0 << true << false << true;
        QTest::newRow("619 stacking") << 619.0 << true << true << true;
        QTest::newRow("619 no stacking") << 619.0 << false << false << true;
        QTest::newRow("300 no stacking") << 300.0 << false << false << true;
    }
    void headerLayout()
    {
        QFETCH(double, width);
        QFETCH(bool, stackAllowed);
        QFETCH(bool, actionsStacked);
        QFETCH(bool, trailingStacked);
        QCOMPARE(WorkspaceChromeLayout::stacksActions(width, stackAllowed), actionsStacked);
        QCOMPARE(WorkspaceChromeLayout::stacksSubtitleTrailing(width), trailingStacked);
    }

    void subtitleRow_data()
    {
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("element");
        QTest::addColumn<bool>("trailing");
        QTest::addColumn<bool>("shown");
        // Whitespace does not count as a subtitle, so blank text by itself must not open a row.
        QTest::newRow("only spaces") << u"   "_s << false << false << false;
        QTest::newRow("text") << u"12 songs"_s << false << false << true;
        QTest::newRow("only a trailing element") << QString() << false << true << true;
        QTest::newRow("only an element") << QString() << true << false << true;
    }
    void subtitleRow()
    {
        QFETCH(QString, subtitle);
        QFETCH(bool, element);
        QFETCH(bool, trailing);
        QFETCH(bool, shown);
        QCOMPARE(WorkspaceChromeLayout::showsSubtitleRow(subtitle, element, trailing), shown);
    }

    void inlineControlsStackOnPhoneScreens()
    {
        // Here 600 is still on the phone side, unlike `isPhoneSized`, where a 600 square is not a
        // phone.
        QCOMPARE(WorkspaceChromeLayout::stacksInlineControls(600), true);
        QCOMPARE(WorkspaceChromeLayout::stacksInlineControls(601), false);
    }

    void aPillPressedTwiceWithinTheAnimationActsOnce()
    {
        FakeClock clock;
        WorkspaceSelectionControlsState controls;
        // The state is handed a plain pointer to the clock. Declaring the clock first means it is
        // destroyed last and outlives the state that uses it.
        controls.setClock(&clock);
        int enters = 0;
        controls.setSelectionMode(false);
        controls.setActions(
            [&] {
                ++enters;
                // The callback calls back into the state from within its own notification, as a
                // caller does that owns the mode and confirms the change.
                controls.setSelectionMode(true);
            },
            [] {});
        controls.press();
        clock.advance(179ms);
        // At 179 ms the 180 ms animation is still running, so this press must be ignored.
        // Selection mode is on by now, so a press that acted would start a cancel, which `enters`
        // would not count; the label check below catches that case.
        controls.press();
        QCOMPARE(enters, 1);
        QCOMPARE(controls.showCancelLabel(), true);
        // 179 + 1 = 180 ms: the animation is over at exactly its full length.
        clock.advance(1ms);
        QCOMPARE(controls.animating(), false);
    }

    void cancelRunsAfterTheCollapse()
    {
        FakeClock clock;
        WorkspaceSelectionControlsState controls;
        controls.setClock(&clock);
        // The press below comes at the same instant and has to act, so this first setting of the
        // mode must not leave an animation running that swallows it.
        controls.setSelectionMode(true);
        int cancels = 0;
        controls.setActions([] {},
                            [&] {
                                ++cancels;
                                controls.setSelectionMode(false);
                            });
        controls.press();
        QCOMPARE(controls.showCancelLabel(), false);
        QCOMPARE(controls.expanded(), false);
        // Label and width change at the press itself, but the callback waits for the collapse to
        // finish at 180 ms.
        QCOMPARE(cancels, 0);
        clock.advance(180ms);
        QCOMPARE(cancels, 1);
        QCOMPARE(controls.selectionMode(), false);
    }

    void leavingSelectionModeDuringTheCollapseSkipsCancel()
    {
        FakeClock clock;
        WorkspaceSelectionControlsState controls;
        controls.setClock(&clock);
        controls.setSelectionMode(true);
        int cancels = 0;
        controls.setActions([] {}, [&] { ++cancels; });
        controls.press();
        clock.advance(90ms);
        // The mode ends halfway through the collapse, so the pending cancel has nothing left to
        // leave and must be dropped. The second 90 ms reach the moment it was due.
        controls.setSelectionMode(false);
        clock.advance(90ms);
        QCOMPARE(cancels, 0);
        QCOMPARE(controls.showCancelLabel(), false);
    }

    void theCallerLeavingSelectionModeCollapsesTheControl()
    {
        FakeClock clock;
        WorkspaceSelectionControlsState controls;
        controls.setClock(&clock);
        controls.setSelectionMode(true);
        int cancels = 0;
        controls.setActions([] {}, [&] { ++cancels; });
        QCOMPARE(controls.expanded(), true);
        // No press takes place here: the change of mode alone collapses the control and starts the
        // animation. The cancel callback must stay silent even after 180 ms, since the caller has
        // already left the mode.
        controls.setSelectionMode(false);
        QCOMPARE(controls.showCancelLabel(), false);
        QCOMPARE(controls.expanded(), false);
        QCOMPARE(controls.animating(), true);
        clock.advance(180ms);
        QCOMPARE(cancels, 0);
    }
};

// The class with `Q_OBJECT` is defined in this source file, so its meta-object code is included
// after it; without that the slots could not be found and run.
QTEST_MAIN(ShellLayoutTest)
#include "shell_layout_test.moc"
