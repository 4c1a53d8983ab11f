/*
 * Checks the rules behind the cockpit's inspector without loading any QML. The first tests drive a
 * CountdownDurationFieldState key by key and compare its text, active segment and stored duration.
 * The next ones connect a PresentationInspectorState to a presentation and follow its tabs as the
 * selection changes. The rest mostly call small functions for the footer, style controls,
 * transport, background panel and media status line with values at their limits. State objects
 * keep what earlier calls did to them, so the order of calls within a test is part of what it
 * checks.
 */
#include "features/presentation_cockpit/inspector/background_panel_rules.h"
#include "features/presentation_cockpit/inspector/countdown_duration_field_state.h"
#include "features/presentation_cockpit/inspector/inspector_selection.h"
#include "features/presentation_cockpit/inspector/media_status_line.h"
#include "features/presentation_cockpit/inspector/presentation_inspector_state.h"
#include "features/presentation_cockpit/inspector/preview_transport.h"
#include "features/presentation_cockpit/inspector/style_control_values.h"
#include "features/presentation_cockpit/workspace/inspector_tab_rules.h"
#include "inspector_fixtures.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Lets QVariant carry the type, which QTest::addColumn and QFETCH need for the MediaStatusInputs
// column. The macro has to stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(melodeck::PresentationInspectorTab)
Q_DECLARE_METATYPE(melodeck::MediaStatusInputs)

namespace {

using Tab = PresentationInspectorTab;
using Field = CountdownDurationFieldState;

// A countdown of 30 minutes at custom index 0 of set list 7, with two songs of 9 lines.
struct CountdownFixture
{
    // The notifier and slide index tell the field where to store; the duration to show is handed
    // in separately, as a binding would do it.
    CountdownFixture()
    {
        f.notifier().configure(u"Sunday"_s, {entry(1, 10, u"Amazing Grace"_s, verse(9)),
                                             entry(2, 11, u"Be Thou My Vision"_s, verse(9))});
        f.notifier().addCountdownCustomSlide();
        field.setNotifier(&f.notifier());
        field.setSlideIndex(0);
        field.setDurationMs(duration().count());
    }
    // Reads the draft slide again on each call, so it shows what the field has really stored, not
    // what it displays.
    Milliseconds duration() { return f.state().draftCustomSlides().at(0).countdownDuration(); }
    // Types keys into the field as a keyboard would: a press carrying its character.
    void type(const QString &keys)
    {
        // Accepts digits alone: '7' becomes Qt::Key_0 + 7, which is Qt::Key_7. The last two
        // arguments say that the key is pressed and that it is not a repeat.
        for (QChar key : keys)
            QVERIFY(field.handleKey(Qt::Key_0 + (key.unicode() - u'0'), QString(key), true, false));
    }
    // For keys that carry no character. It also requires the field to take the key, so a press
    // that falls through fails the test.
    void press(int key) { QVERIFY(field.handleKey(key, QString(), true, false)); }

    PresentationFixture f;
    // Declared after the presentation, so it is destroyed before the notifier it points to.
    Field field;
};

} // namespace

// Each test makes its own objects, so nothing carries over between slots. Enum values are mostly
// compared as int, so a failure prints numbers that must be looked up in the enum.
class CockpitInspectorRulesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Countdown duration field.

    void typingFillsSegmentsAndEnterStoresTheDuration()
    {
        CountdownFixture c;
        c.field.tap();
        QVERIFY(c.field.inlineEditing());
        // Two digits complete a segment and move on to the next, so six digits run through hours,
        // minutes and seconds without an arrow key.
        c.type(u"013045"_s);
        QCOMPARE(c.field.text(), u"01:30:45"_s);
        c.press(Qt::Key_Return);
        QVERIFY(!c.field.inlineEditing());
        // 01:30:45 is 3600 + 1800 + 45 = 5445 seconds, stored as 5,445,000 ms.
        QCOMPARE(c.duration(), Milliseconds((3600 + 30 * 60 + 45) * 1000));
    }

    void aMinutesDigitThatCannotStartWaitsAndTabCompletesIt()
    {
        CountdownFixture c;
        c.field.tap();
        c.press(Qt::Key_Right);
        QCOMPARE(c.field.activeSegment(), int(Field::Minutes));
        // The 7 replaces the fixture's 30 and shows as 07, while the segment stays active for a
        // second digit.
        c.type(u"7"_s);
        QCOMPARE(c.field.text(), u"00:07:00"_s);
        c.type(u"5"_s); // 75 > 59
        QCOMPARE(c.field.text(), u"00:07:00"_s);
        QCOMPARE(c.field.activeSegment(), int(Field::Minutes));
        // Tab accepts the single digit as 07 and goes on. The seconds begin at character 6 of
        // "00:07:00", which is where the selection has to start.
        c.press(Qt::Key_Tab);
        QCOMPARE(c.field.activeSegment(), int(Field::Seconds));
        QCOMPARE(c.field.selectionStart(), 6);
        QCOMPARE(c.field.text(), u"00:07:00"_s);
    }

    void twentyFourHoursOnlyWithZeroMinutes_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("text");
        // 24 hours is the upper limit, so it is allowed with zero minutes. With 30 minutes the 4
        // would make 24:30:00; it is refused and the 2 remains as 02.
        QTest::newRow("minutes 00") << u"00"_s << u"24:00:00"_s;
        QTest::newRow("minutes 30 refuses the 4") << u"30"_s << u"02:30:00"_s;
    }
    void twentyFourHoursOnlyWithZeroMinutes()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, text);
        CountdownFixture c;
        c.field.tap();
        c.press(Qt::Key_Right);
        c.type(minutes);
        // Two digits in the minutes have moved the field to the seconds, so it takes two steps
        // left to reach the hours.
        c.press(Qt::Key_Left);
        c.press(Qt::Key_Left);
        c.type(u"24"_s);
        QCOMPARE(c.field.text(), text);
    }

    void backspaceClearsTheSegmentThenMovesLeft()
    {
        CountdownFixture c;
        c.field.tap();
        // Clears the 30 minutes of the fixture and leaves the field in the seconds, where 45 goes
        // next.
        c.type(u"0000"_s);
        c.type(u"45"_s);
        QCOMPARE(c.field.text(), u"00:00:45"_s);
        // The first Backspace sets the segment to 00 and stays there. The second finds it already
        // empty and moves to the minutes.
        c.press(Qt::Key_Backspace);
        QCOMPARE(c.field.text(), u"00:00:00"_s);
        QCOMPARE(c.field.activeSegment(), int(Field::Seconds));
        c.press(Qt::Key_Backspace);
        QCOMPARE(c.field.activeSegment(), int(Field::Minutes));
    }

    void arrowsUpDownHomeEndChangeNothing()
    {
        CountdownFixture c;
        c.field.tap();
        c.type(u"1"_s);
        const QString before = c.field.text();
        for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End}) {
            // press() checks that the field takes these keys, so they are swallowed and not passed
            // on, although text and segment stay the same.
            c.press(key);
            QCOMPARE(c.field.text(), before);
            QCOMPARE(c.field.activeSegment(), int(Field::Hours));
        }
        // The draft went with the first of them: a next digit starts the segment anew.
        c.type(u"2"_s);
        // If the earlier 1 were still pending, the 2 would complete it to 12. The result 02 shows
        // that the segment began again.
        QCOMPARE(c.field.text(), u"02:30:00"_s);
    }

    void releasesAndRepeatsAreTakenAndIgnored()
    {
        CountdownFixture c;
        c.field.tap();
        // A release, then an automatic repeat. Both return true, so nothing else acts on them, but
        // the 5 does not reach the text.
        QVERIFY(c.field.handleKey(Qt::Key_5, u"5"_s, false, false));
        QVERIFY(c.field.handleKey(Qt::Key_5, u"5"_s, true, true));
        QCOMPARE(c.field.text(), u"00:30:00"_s);
        c.field.commitTextOrReset(true);
        // With the edit over, even a plain press returns false and is left for others to handle.
        QVERIFY(!c.field.handleKey(Qt::Key_5, u"5"_s, true, false));
    }

    void aClickElsewhereCommitsLikeEnterWithoutTakingTheFocus()
    {
        CountdownFixture c;
        QSignalSpy unfocus(&c.field, &Field::unfocusRequested);
        // Gaining the focus starts the edit just as tap() does, and losing it commits: one typed
        // digit turns 00:30:00 into 01:30:00, or 90 minutes.
        c.field.focusChanged(true);
        c.type(u"1"_s);
        c.field.focusChanged(false);
        QCOMPARE(c.field.text(), u"01:30:00"_s);
        QCOMPARE(c.duration(), Milliseconds(90 * 60 * 1000));
        QVERIFY(!c.field.inlineEditing());
        // The focus has already gone elsewhere, so the field must not ask to give it up as well.
        QCOMPARE(unfocus.size(), 0);
    }

    void anInvalidCommitRestoresTheStoredDurationAndSelectsHours()
    {
        CountdownFixture c;
        // Given to the field alone; the slide itself still has 30 minutes. The restored text below
        // therefore comes from the duration last handed to the field.
        c.field.setDurationMs(24 * 3600 * 1000);
        c.field.tap();
        c.press(Qt::Key_Right);
        // 24:30:00 lies past the 24 hour limit, so Return cannot store it. The field goes back to
        // 24:00:00 and stays in editing for another try.
        c.type(u"30"_s);
        c.press(Qt::Key_Return);
        QCOMPARE(c.field.text(), u"24:00:00"_s);
        QVERIFY(c.field.inlineEditing());
        QCOMPARE(c.field.activeSegment(), int(Field::Hours));
    }

    void thePickerButtonKeepsTheFieldFromEditing()
    {
        CountdownFixture c;
        c.field.tap();
        c.type(u"1"_s);
        // Pressing the picker button drops the typed 1 instead of committing it, so the picker
        // opens on the stored 30 minutes.
        c.field.suppressInlineFocusForPickerButton();
        QVERIFY(!c.field.inlineEditing());
        QCOMPARE(c.field.text(), u"00:30:00"_s);
        // The focus may still arrive after the button was pressed. While the guard is up it must
        // not start an edit.
        c.field.focusChanged(true);
        QVERIFY(!c.field.inlineEditing());
        QCOMPARE(c.field.pickerInitialMs(), qint64(30 * 60 * 1000));
        // A late release of an older press leaves a newer guard up.
        const int older = c.field.pickerGuardGeneration();
        // Raises the guard a second time under a new generation. A release carrying the older
        // number is then out of date and has no effect.
        c.field.suppressInlineFocusForPickerButton();
        c.field.releasePickerGuard(older);
        QVERIFY(c.field.pickerGuard());
        // -1 means that the picker closed without a choice, so the duration stays at 30 minutes.
        // After endPickerDialog() the guard is down.
        c.field.pickerClosed(-1);
        c.field.endPickerDialog();
        QVERIFY(!c.field.pickerGuard());
        QCOMPARE(c.duration(), Milliseconds(30 * 60 * 1000));
        // A value from 0 up is a choice: 45,000 ms is stored and shown at once as 00:00:45.
        c.field.pickerClosed(45 * 1000);
        QCOMPARE(c.duration(), Milliseconds(45 * 1000));
        QCOMPARE(c.field.text(), u"00:00:45"_s);
    }

    void anotherSlideReplacesTheTextEvenWhileEditing()
    {
        CountdownFixture c;
        c.field.tap();
        c.type(u"1"_s);
        // A new duration for the same slide waits while the user is typing, so the text keeps the
        // typed 01. It is remembered, though, and appears once the slide index changes.
        c.field.setDurationMs(10 * 1000);
        QCOMPARE(c.field.text(), u"01:30:00"_s);
        c.field.setSlideIndex(1);
        QCOMPARE(c.field.text(), u"00:00:10"_s);
    }

    // Inspector tabs.

    // The bar offers the selection's own tabs; with the settings page open (general or output)
    // they stay beneath it, for the way back.
    void tabsOfferedForEachSelection_data()
    {
        // `selection` is a kind understood by selectInspectorSlide(), `chosen` the tab asked for,
        // and `tabs` the ids expected in the bar, in order.
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("song slide")
            << u"song"_s << u"text"_s << QStringList{u"text"_s, u"background"_s, u"layout"_s};
        QTest::newRow("countdown") << u"countdown"_s << u"countdown"_s
                                   << QStringList{u"countdown"_s, u"text"_s, u"background"_s};
        QTest::newRow("document") << u"document"_s << u"document"_s
                                  << QStringList{u"document"_s, u"background"_s};
        QTest::newRow("video") << u"video"_s << u"video"_s
                               << QStringList{u"video"_s, u"background"_s};
        QTest::newRow("nothing") << u"none"_s << u"text"_s
                                 << QStringList{u"text"_s, u"background"_s};
        // The chosen page is not among the ids expected here: general and output replace the
        // content, not the bar.
        QTest::newRow("general on a song")
            << u"song"_s << u"general"_s << QStringList{u"text"_s, u"background"_s, u"layout"_s};
        QTest::newRow("output on a video")
            << u"video"_s << u"output"_s << QStringList{u"video"_s, u"background"_s};
    }
    void tabsOfferedForEachSelection()
    {
        QFETCH(QString, selection);
        QFETCH(QString, chosen);
        QFETCH(QStringList, tabs);
        PresentationFixture f;
        // The slide is selected before the inspector gets the notifier, so the inspector must read
        // the state it finds and not wait for a change.
        selectInspectorSlide(f, selection);
        PresentationInspectorState inspector;
        inspector.setNotifier(&f.notifier());
        inspector.selectTab(chosen);
        QStringList ids;
        // The bar's entries are maps made for QML; their "value" holds the tab's id.
        for (const QVariant &tab : inspector.tabs())
            ids.append(tab.toMap().value(u"value"_s).toString());
        QCOMPARE(ids, tabs);
        QCOMPARE(inspector.settingsMode(), chosen == u"general"_s || chosen == u"output"_s);
    }

    // The settings page stays open while slides are selected beneath it, and its way back
    // leads to the slide tab last shown, fitted to the selection then; only a new selection
    // moves the tab, so an empty presentation keeps the slide tabs.
    void theSettingsPageLeadsBackToTheSlideTab()
    {
        PresentationFixture f;
        PresentationInspectorState inspector;
        inspector.setNotifier(&f.notifier());
        QSignalSpy moved(&inspector, &PresentationInspectorState::tabMoved);
        QCOMPARE(inspector.selectedTab(), u"text"_s);
        QVERIFY(!inspector.settingsMode());
        selectInspectorSlide(f, u"song"_s);
        inspector.selectTab(u"layout"_s);
        inspector.selectTab(u"general"_s);
        QVERIFY(inspector.settingsMode());
        QCOMPARE(inspector.slideTab(), u"layout"_s);
        // Nine lines make more than one slide, so this moves within the first song. The selection
        // changes, but the page stays open.
        f.notifier().showSlide(1);
        QCOMPARE(inspector.selectedTab(), u"general"_s);
        // A countdown beneath the page takes its own tab there.
        f.notifier().addCountdownCustomSlide();
        f.notifier().showCustomSlide(0);
        QCOMPARE(inspector.selectedTab(), u"general"_s);
        QCOMPARE(inspector.slideTab(), u"countdown"_s);
        inspector.selectTab(u"output"_s);
        // The layout tab chosen earlier does not exist for a countdown, so the way back leads to
        // the countdown's own tab.
        inspector.backToSlide();
        QCOMPARE(inspector.selectedTab(), u"countdown"_s);
        QVERIFY(!inspector.settingsMode());
        // Three tabs were chosen by selectTab() up to here without raising the signal. The one
        // report is for the tab the inspector moved by itself.
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.constLast().constFirst().toString(), u"countdown"_s);
        // Back on a song slide from the page opened on the countdown, the layout shown last
        // before the page does not return: the countdown's tab was the last slide tab.
        inspector.selectTab(u"general"_s);
        f.notifier().showSlide(0);
        // The last slide tab, countdown, does not fit a song slide, so the inspector falls back to
        // text.
        inspector.backToSlide();
        QCOMPARE(inspector.selectedTab(), u"text"_s);
    }

    // With the selection cleared (the shown custom slide removed), the way back from the
    // settings page leads to text.
    void fromAClearedSelectionTheWayBackLeadsToText()
    {
        PresentationFixture f;
        selectInspectorSlide(f, u"countdown"_s);
        PresentationInspectorState inspector;
        inspector.setNotifier(&f.notifier());
        inspector.selectTab(u"background"_s);
        // Songs are still in the set list, but removing the shown slide selects none of them. The
        // background tab chosen before gives way to text.
        f.notifier().removeCustomSlide(0);
        QVERIFY(inspector.selectionCleared());
        QCOMPARE(inspector.selectedTab(), u"text"_s);
        inspector.selectTab(u"background"_s);
        inspector.selectTab(u"general"_s);
        inspector.backToSlide();
        QCOMPARE(inspector.selectedTab(), u"text"_s);
    }

    // The font menu sends a family only when it differs from the one shown as it opened.
    void choosingTheShownFamilySendsNothing()
    {
        PresentationFixture f;
        selectInspectorSlide(f, u"song"_s);
        PresentationInspectorState inspector;
        inspector.setNotifier(&f.notifier());
        QSignalSpy edits(&f.notifier(), &LyricsPresentationNotifier::settingsEdited);
        // The first argument is the family chosen, the second the one shown when the menu opened.
        // Both are Inter here, so no edit may be reported.
        inspector.chooseFontFamily(u"Inter"_s, u"Inter"_s);
        QCOMPARE(edits.size(), 0);
        inspector.chooseFontFamily(u"Oswald"_s, u"Inter"_s);
        QCOMPARE(f.state().draftStyle().fontFamily(), u"Oswald"_s);
        QCOMPARE(edits.size(), 1);
    }

    // Footer and output rows.

    void theFooterNamesTheSlide()
    {
        PresentationFixture f;
        f.notifier().configure(u"Sunday"_s, {entry(1, 10, u"Amazing Grace"_s, verse(9)),
                                             entry(2, 11, u"Be Thou My Vision"_s, verse(3))});
        // Slide indexes start at 0 and the footer counts from 1, so index 1 is named "Slide 2".
        // The song's number in the title is padded to two digits.
        f.notifier().showSlide(1);
        auto footer = selectedSlideFooterData(f.state());
        QVERIFY(footer);
        QCOMPARE(footer->title, u"01 Amazing Grace"_s);
        QCOMPARE(footer->meta, u"Slide 2"_s);
        f.notifier().addCountdownCustomSlide();
        f.notifier().showCustomSlide(0);
        footer = selectedSlideFooterData(f.state());
        // A custom slide has no song number, so its title is the bare kind.
        QCOMPARE(footer->title, u"Countdown"_s);
        QCOMPARE(footer->meta, u"Slide 1"_s);
        QCOMPARE(int(footer->icon), int(SelectedSlideFooterData::Icon::countdown));
    }

    void theOutputRowsCountSlidesOfTheSong()
    {
        PresentationFixture f;
        // 7 slides of at most 6 lines... a song of 42 lines in one verse makes 7.
        f.notifier().configure(u"Sunday"_s, {entry(1, 10, u"Amazing Grace"_s, verse(42))});
        f.notifier().setMaxLinesPerSlide(6);
        // Index 2 is the third slide of the seven that 42 lines make at 6 lines each, so the row
        // reads 3/7.
        f.notifier().showSlide(2);
        QCOMPARE(outputPanelCurrentSlide(f.state()), u"3/7"_s);
        QCOMPARE(outputPanelCurrentSong(f.state()), u"Amazing Grace"_s);
        // With no songs configured, both rows give a text of their own instead of an empty string
        // or 0/0.
        PresentationFixture empty;
        QCOMPARE(outputPanelCurrentSlide(empty.state()), u"None"_s);
        QCOMPARE(outputPanelCurrentSong(empty.state()), u"None"_s);
    }

    // Style controls.

    void weightPositions_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("position");
        // A weight without a place of its own goes to the first position, the same as 100.
        QTest::newRow("600 is not listed") << 600 << 0;
        QTest::newRow("100") << 100 << 0;
        QTest::newRow("700") << 700 << 3;
        QTest::newRow("900") << 900 << 4;
    }
    void weightPositions()
    {
        QFETCH(int, weight);
        QFETCH(int, position);
        QCOMPARE(presentationWeightPosition(weight), position);
        QCOMPARE(presentationWeightAt(presentationWeightPosition(700)), 700);
        // A slider may report a value between two stops; 2.4 belongs to position 2, whose weight
        // is 500.
        QCOMPARE(presentationWeightAt(2.4), 500);
    }

    void theHueBarsEndsAndTheNeutralColour()
    {
        QCOMPARE(presentationHueAt(0, 200), 0.0);
        // The bar is 200 wide, and its right end gives 359.999 because 360 would be the same red
        // as 0. Positions beyond either end are held at that end.
        QCOMPARE(presentationHueAt(200, 200), 359.999);
        QCOMPARE(presentationHueAt(260, 200), 359.999);
        QCOMPARE(presentationHueAt(-5, 200), 0.0);
        // The way back treats 359.999 as the full range, so the thumb reaches the end of the bar
        // exactly.
        QCOMPARE(presentationHueThumbX(359.999, 200), 200.0);
        QVERIFY(isNeutralPresentationColor(0xFFFFFFFF));
        QVERIFY(!isNeutralPresentationColor(presentationHueColor(210).rgba()));
        // The check mark has to stand out from its swatch: black on white, but not black on blue.
        QVERIFY(neutralSwatchCheckIsBlack(0xFFFFFFFF));
        QVERIFY(!hueThumbCheckIsBlack(presentationHueColor(240).rgba()));
    }

    void theDimSliderReportsOnlyNewRoundedLevels()
    {
        DimLevelReporter dim(40);
        // 40.3 rounds to the starting 40 and is not reported. 41.2 gives 41, and 40.6 rounds to
        // the same 41, so it stays silent.
        QCOMPARE(dim.commit(40.3), std::nullopt);
        QCOMPARE(dim.commit(41.2), std::optional<int>(41));
        QCOMPARE(dim.commit(40.6), std::nullopt);
        // reset() changes the level compared against without reporting it, so 41 counts as new
        // again. 180 is held at 100.
        dim.reset(70);
        QCOMPARE(dim.commit(41.0), std::optional<int>(41));
        QCOMPARE(dim.commit(180), std::optional<int>(100));
    }

    // Preview transport.

    void countdownSeekMapping_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<double>("elapsed");
        // A length of zero must give 0 and not a division by zero. In the last row 90 of 60
        // seconds are left, which would be -0.5 and is held at 0.
        QTest::newRow("zero length") << qint64(0) << qint64(0) << 0.0;
        QTest::newRow("a quarter gone") << qint64(60000) << qint64(45000) << 0.25;
        QTest::newRow("more left than the total") << qint64(60000) << qint64(90000) << 0.0;
    }
    void countdownSeekMapping()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, remaining);
        QFETCH(double, elapsed);
        QCOMPARE(countdownElapsedFraction(total, remaining), elapsed);
        // The reverse mapping: a release at the far end leaves no time, one at the start leaves
        // the full 60 seconds. These two checks do not depend on the row.
        QCOMPARE(countdownRemainingForRelease(60000, 1.0), qint64(0));
        QCOMPARE(countdownRemainingForRelease(60000, 0.0), qint64(60000));
    }

    void videoCommandsAndLabels()
    {
        // A quarter of 200,000 ms is 50,000. Volumes are written with three decimals, so a third
        // becomes 0.333.
        QCOMPARE(videoSeekCommand(videoSeekPositionForRelease(200000, 0.25)), u"seek_to:50000"_s);
        QCOMPARE(videoVolumeCommand(0.5), u"set_volume:0.500"_s);
        QCOMPARE(videoVolumeCommand(1.0 / 3), u"set_volume:0.333"_s);
        QCOMPARE(videoTimeLabel(std::nullopt, std::nullopt), u"0:00 / --:--"_s);
        // 187,000 ms is 3 minutes 7 seconds. 3,725,000 ms is 1 hour, 2 minutes and 5 seconds, so
        // the hours appear and the minutes get two digits.
        QCOMPARE(videoTimeLabel(187000, 3725000), u"3:07 / 1:02:05"_s);
        // A volume of 0 shows the muted icon even without the mute flag, and 0.5 already counts as
        // loud.
        QCOMPARE(int(videoSpeakerIcon(false, 0)), int(VideoSpeakerIcon::muted));
        QCOMPARE(int(videoSpeakerIcon(false, 0.4)), int(VideoSpeakerIcon::low));
        QCOMPARE(int(videoSpeakerIcon(false, 0.5)), int(VideoSpeakerIcon::loud));
    }

    void aReleasedVideoSeekHoldsUntilTheStatusCatchesUp()
    {
        PreviewSeekBarState bar;
        // Without holding, the bar would jump back to the player's old position between the
        // release and the seek taking effect.
        bar.setProperty("holdsReleasedValue", true);
        bar.setStreamedValue(0.1);
        bar.dragStarted(0.5);
        bar.dragUpdated(0.6);
        QCOMPARE(bar.shownValue(), 0.6);
        QCOMPARE(bar.released(0.6), 0.6);
        bar.setStreamedValue(0.12); // the player has not got there yet
        QCOMPARE(bar.shownValue(), 0.6);
        // 0.595 is close enough to the released 0.6 to end the hold, so the next streamed value,
        // 0.7, is shown again.
        bar.setStreamedValue(0.595);
        bar.setStreamedValue(0.7);
        QCOMPARE(bar.shownValue(), 0.7);
    }

    // Background panel.

    void backgroundNamesFromFileNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        // The name ends at the last dot, so earlier dots stay. A dot at the very start does not
        // count as an ending, as nothing would be left.
        QTest::newRow("last dot") << u"photo.final.jpg"_s << u"photo.final"_s;
        QTest::newRow("leading dot") << u".png"_s << u".png"_s;
        // The spaces left after removing the ending are no name, so the default text is used. The
        // next row shows the limit of 100 characters.
        QTest::newRow("only spaces") << u"   .jpg"_s << u"Untitled background"_s;
        QTest::newRow("long") << QString(120, u'a') + u".png"_s << QString(100, u'a');
    }
    void backgroundNamesFromFileNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QCOMPARE(backgroundImageNameFromFilename(file), name);
    }

    void stripArithmetic()
    {
        // These numbers fit three tiles of 100 with two gaps of 10: 3 * 100 + 2 * 10 = 320. An
        // infinite width, or one too small for the gaps, gives 0.
        QCOMPARE(backgroundTileSide(320), 100.0);
        QCOMPARE(backgroundTileSide(std::numeric_limits<double>::infinity()), 0.0);
        QCOMPARE(backgroundTileSide(10), 0.0);
        // The first tile centred asks for a negative offset, which the strip clamps to 0.
        QVERIFY(templateCentringTarget(0, 100, 320) < 0);
        QCOMPARE(templateCentringTarget(1, 100, 320), 0.0);
        // Tile 4 starts at 4 * 110 = 440 and has its centre at 490; taking off half the view, 160,
        // leaves 330. Tile 1 comes out at exactly 0 in the same way.
        QCOMPARE(templateCentringTarget(4, 100, 320), 330.0);
        // An upright wheel turn of 120 scrolls the strip when the third value is 210 but not when
        // it is 0. A sideways part of 30 leaves the wheel to its normal handling.
        QVERIFY(!wheelScrollsStripSideways(0, 120, 0));
        QVERIFY(wheelScrollsStripSideways(0, 120, 210));
        QVERIFY(!wheelScrollsStripSideways(30, 120, 210));
    }

    void theEditorPanelFollowsTheModeButKeepsTheImagePanelAfterADelete()
    {
        BackgroundPanelSelection selection;
        selection.setMode(u"image"_s);
        QCOMPARE(selection.panel(), u"image"_s);
        selection.choosePanel(u"generated"_s);
        QCOMPARE(selection.mode(), u"image"_s); // choosing only opens the panel
        selection.choosePanel(u"image"_s);
        // The mode changes from outside while the image panel is open, and the panel stays. The
        // change to solid below is followed, so the exception is for generated.
        selection.setMode(u"generated"_s); // the uploaded image in use was deleted
        QCOMPARE(selection.panel(), u"image"_s);
        selection.setMode(u"solid"_s);
        QCOMPARE(selection.panel(), u"solid"_s);
        // The image source picks the library shown in the image panel and can change while another
        // mode is active.
        selection.setImageSource(u"uploaded"_s);
        QCOMPARE(selection.library(), u"uploaded"_s);
    }

    // Media status line.

    void mediaStatusRules_data()
    {
        QTest::addColumn<MediaStatusInputs>("in");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("action");
        // An editable, loaded list with nothing to report. The rows copy it and change a few
        // flags, so each shows what those flags do and which of them wins.
        MediaStatusInputs base;
        base.canEdit = true;
        base.isLoaded = true;
        base.showSaveAction = true;
        MediaStatusInputs readOnly = base;
        readOnly.canEdit = false;
        // Both flags would bring a line of their own; they are set to show that being read only is
        // looked at first.
        readOnly.hasRemoteConflict = true;
        readOnly.slideshowFailed = true;
        QTest::newRow("read only beats a conflict")
            << readOnly << u"presentation.media_read_only"_s << int(MediaStatusLine::Action::none);
        MediaStatusInputs conflict = base;
        conflict.hasRemoteConflict = true;
        QTest::newRow("conflict") << conflict << u"presentation.media_conflict_desc"_s
                                  << int(MediaStatusLine::Action::reload);
        MediaStatusInputs firstLoadFailed = base;
        // The failure came before anything was loaded, so there is nothing to save again and the
        // action offered is to load once more.
        firstLoadFailed.isLoaded = false;
        firstLoadFailed.slideshowFailed = true;
        QTest::newRow("failed first load retries the load")
            << firstLoadFailed << u"presentation.media_not_saved"_s
            << int(MediaStatusLine::Action::retryLoad);
        MediaStatusInputs box = firstLoadFailed;
        // The same failure where no save action is shown: the line turns into the reorder hint and
        // offers nothing.
        box.showSaveAction = false;
        QTest::newRow("the box after a failed load")
            << box << u"presentation.media_reorder_hint"_s << int(MediaStatusLine::Action::none);
        MediaStatusInputs pending = base;
        // An item in the upload counts as an unsaved change although no other flag in the inputs
        // says so.
        pending.uploadHasItems = true;
        QTest::newRow("a slide waiting for its upload")
            << pending << u"presentation.media_unsaved_changes"_s
            << int(MediaStatusLine::Action::none);
        MediaStatusInputs saved = base;
        saved.justSaved = true;
        QTest::newRow("just saved")
            << saved << u"presentation.media_saved"_s << int(MediaStatusLine::Action::none);
    }
    void mediaStatusRules()
    {
        QFETCH(MediaStatusInputs, in);
        QFETCH(QString, key);
        QFETCH(int, action);
        const MediaStatusLine line = mediaStatusLine(in);
        QCOMPARE(line.textKey, key);
        QCOMPARE(int(line.action), action);
    }

    void theSavedFlashIsGreen()
    {
        MediaStatusInputs in;
        in.canEdit = true;
        in.isLoaded = true;
        in.justSaved = true;
        // The green lasts as long as justSaved is set; clearing it brings back the muted colour
        // with the other inputs unchanged.
        QCOMPARE(mediaStatusLine(in).color, QRgb(0xFF4ADE80));
        in.justSaved = false;
        QCOMPARE(mediaStatusLine(in).color, QRgb(0xFF8585A5));
        // Files waiting to be uploaded are enough to enable saving, but a save already running
        // disables it, so a second one cannot be started on top.
        in.uploadHasPendingFiles = true;
        QVERIFY(mediaStatusSaveEnabled(in));
        in.uploadSaving = true;
        QVERIFY(!mediaStatusSaveEnabled(in));
    }
};

// No GUI application is created, which is enough for state objects and plain functions. A test
// that loads QML or opens a window needs another main.
QTEST_GUILESS_MAIN(CockpitInspectorRulesTest)
#include "test_cockpit_inspector_rules.moc"
