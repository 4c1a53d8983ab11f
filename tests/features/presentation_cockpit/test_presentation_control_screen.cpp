/*
 * Drives the presentation control screen's state object under Qt Test, with recorded dialogs,
 * windows, displays and service replies in place of real ones. Each test builds its own
 * ControlFixture, so no state passes from one to the next. A test brings the screen up, acts
 * through the screen state or the presentation notifier, and then reads what followed from the
 * dialogs, the window calls and the presentation state. Where a dialog should get a reply, the
 * test sets f.answers before the action that asks. Tests use waitUntil for a change that must
 * come, and settle before checking that nothing has happened.
 */
#include "../presentation_media/upload_fixture.h"
#include "control_screen_fixture.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

// Qt Test runs each private slot as a test, except that a slot whose name ends in _data supplies
// the rows for the slot it is named after.
class PresentationControlScreenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theOutputToggleWaitsForTheSettings()
    {
        ControlFixture f;
        // The settings request stays open for the whole test, so the screen never gets past
        // waiting for it. That is why this test attaches the state itself instead of calling
        // start().
        f.service.on(u"GET"_s, u"/setlist/5/presentation-settings"_s, FakeReply::noAnswer());
        f.screenState->attach(f.container());
        f.settle();
        f.screenState->toggleOutput();
        f.settle();
        // The press must leave no trace. A busy flag left set here would have nothing to clear it,
        // as no window or dialog is under way.
        QVERIFY(!f.screenState->isOutputBusy());
        QVERIFY(f.windows->createdArguments.isEmpty());
        QVERIFY(f.dialogs.isEmpty());
    }

    void automaticPlacementWithOneDisplayFloatsUnwatched()
    {
        ControlFixture f(true, {kMain});
        f.setAutomatic();
        f.start();
        f.openOutput();
        QCOMPARE(f.toast(), u"No second display is connected. The output opens in a window."_s);
        QCOMPARE(f.windows->createdArguments.size(), 1);
        // A floating window is left where the operator puts it.
        f.displays->set({});
        // Settling, not waiting, is right here: the test expects no reaction to the empty display
        // list, so there is no condition to wait for.
        f.settle();
        QVERIFY(f.screenState->isOutputOpen());
        QVERIFY(f.windows->closed.isEmpty());
    }

    void aCancelledChooserLeavesTheToggleUsable()
    {
        ControlFixture f(true, {kMain, kProjector, kSideScreen});
        f.setAutomatic();
        f.start();
        // No answer has been set, so the chooser ends without a pick.
        f.screenState->toggleOutput();
        QVERIFY(f.waitUntil([&] { return f.dialogs.size() == 1; }));
        f.settle();
        QCOMPARE(f.dialogs.first(), u"PresentationOutputDisplayChooserDialog.qml"_s);
        // Three displays are connected but the chooser is offered only two of them.
        QCOMPARE(f.dialogProperties.first().value(u"displays"_s).toList().size(), 2);
        QVERIFY(!f.screenState->isOutputOpen());
        QVERIFY(!f.screenState->isOutputBusy());
        QVERIFY(f.windows->createdArguments.isEmpty());
        // Asked again, the second display is chosen and remembered.
        f.answers = {1};
        f.openOutput();
        QCOMPARE(f.dialogs.size(), 2);
        // The answer 1 is a position in the offered list, while the preference keeps the display's
        // id. A stored position could mean another display once the list changes.
        QCOMPARE(f.container().notifier(presentationOutputPreferencesProvider).state().displayId,
                 std::optional<QString>(u"C"_s));
    }

    void aRemovedOutputDisplayClosesTheOutputAndLeavesEditMode()
    {
        ControlFixture f;
        f.setAutomatic();
        f.start();
        f.openOutput();
        f.screenState->toggleEditMode();
        // An unsaved slide is in the draft when the display goes, so the test also shows that a
        // forced close neither asks about it nor drops it.
        f.presentation().addCountdownCustomSlide();
        QVERIFY(f.screenState->isEditMode());
        // Another display coming does not matter; the projector going does.
        f.displays->set({kMain, kProjector, kSideScreen});
        f.settle();
        QVERIFY(f.screenState->isOutputOpen());
        f.displays->set({kMain});
        QVERIFY(f.waitUntil([&] { return !f.screenState->isOutputOpen(); }));
        QVERIFY(!f.screenState->isEditMode());
        QVERIFY(!f.screenState->isOutputBusy());
        QCOMPARE(f.toast(), u"The output display was disconnected."_s);
        QVERIFY(!f.window());
        // An organisation's set list keeps the countdown added while editing.
        QCOMPARE(f.presentation().state().liveCustomSlides().size(), 1);
        QVERIFY(f.dialogs.isEmpty());
    }

    void unsavedSlidesAskBeforeLeaving()
    {
        ControlFixture f;
        f.start();
        // The key pairs organisation 3 with set list 5, and the media for that pair must be loaded
        // before the screen's readiness to leave is checked.
        QVERIFY(f.waitUntil([&] {
            return f.container().notifier(presentationMediaControllerProvider({3, 5})).isLoaded();
        }));
        QSignalSpy closed(f.screenState.get(),
                          &LyricsPresentationControlScreenState::closeRequested);
        // Reads as an implication: if the screen can be popped, there are no draft custom slides.
        // It accepts either starting state.
        QVERIFY(!f.screenState->canPop() || f.presentation().state().draftCustomSlides().isEmpty());
        f.presentation().addCountdownCustomSlide();
        QVERIFY(!f.screenState->canPop());
        f.answers = {false};
        f.screenState->leaveWorkspace();
        // A refused leave emits no signal, so the end of the closing flag is the only thing to
        // wait for. The confirmed leave further down waits for closeRequested instead.
        QVERIFY(f.waitUntil([&] { return !f.screenState->isClosingWorkspace(); }));
        QCOMPARE(f.dialogs, QStringList{u"ConfirmationDialog.qml"_s});
        QCOMPARE(f.dialogProperties.first().value(u"title"_s).toString(), u"Unsaved slides"_s);
        QCOMPARE(closed.size(), 0);
        f.answers = {true};
        f.screenState->leaveWorkspace();
        QVERIFY(f.waitUntil([&] { return closed.size() == 1; }));
    }

    void leavingWhileTheLayoutsUploadsRunShowsThemAndStays()
    {
        ControlFixture f;
        f.start();
        QVERIFY(f.waitUntil([&] {
            return f.container().notifier(presentationMediaControllerProvider({3, 5})).isLoaded();
        }));
        // The upload is held open, which keeps the layout save running for as long as the test
        // needs it.
        f.service.on(u"POST"_s, u"/organization/3/media"_s, FakeReply::noAnswer());
        auto &uploads = f.container().notifier(presentationMediaUploadProvider({3, 5}));
        await(uploads.addFile(picked(u"Stage.jpg"_s), false));
        // The result is kept and not awaited, because the save cannot finish until releaseHeld()
        // is called and awaiting it here would block the test.
        auto saving = uploads.saveLayout();
        // Waiting for the held request proves that the upload has reached the service, not merely
        // that a save was asked for.
        QVERIFY(f.waitUntil([&] { return f.service.openHeld() == 1; }));
        QVERIFY(uploads.isSaving());
        QSignalSpy closed(f.screenState.get(),
                          &LyricsPresentationControlScreenState::closeRequested);
        QCOMPARE(f.screenState->workspaceTab(), u"songs"_s);
        QVERIFY(!f.screenState->canPop());
        f.screenState->leaveWorkspace();
        f.settle();
        // Instead of closing, the screen moves from the songs tab to the slides tab, where the
        // running uploads are shown.
        QCOMPARE(f.screenState->workspaceTab(), u"slides"_s);
        // A second try stays as well, and nothing is asked.
        f.screenState->leaveWorkspace();
        f.settle();
        QCOMPARE(f.screenState->workspaceTab(), u"slides"_s);
        QVERIFY(f.dialogs.isEmpty());
        QCOMPARE(closed.size(), 0);
        // The service gives up: the save fails and leaving asks no more than before.
        f.service.releaseHeld();
        // The failed upload surfaces as an exception from the kept save. The saving flag must drop
        // on this path too, or the screen would go on refusing to close.
        QVERIFY_THROWS_EXCEPTION(std::exception, await(std::move(saving)));
        QVERIFY(!uploads.isSaving());
    }

    void leavingWithTheOutputOpenAsksToStopIt()
    {
        ControlFixture f(false);
        f.start();
        f.openOutput();
        QSignalSpy closed(f.screenState.get(),
                          &LyricsPresentationControlScreenState::closeRequested);
        f.screenState->leaveWorkspace();
        // Without an answer the question counts as declined, so both the output and the screen
        // stay.
        QVERIFY(f.waitUntil([&] { return !f.screenState->isClosingWorkspace(); }));
        QCOMPARE(f.dialogs, QStringList{u"LyricsPresentationStopConfirmationDialog.qml"_s});
        QVERIFY(f.screenState->isOutputOpen());
        QCOMPARE(closed.size(), 0);
        f.answers = {true};
        f.screenState->leaveWorkspace();
        QVERIFY(f.waitUntil([&] { return closed.size() == 1; }));
        QVERIFY(!f.screenState->isOutputOpen());
        QVERIFY(!f.window());
    }

    // The question to stop the output brings the cockpit over it; a "no" raises the output
    // back in front (without taking the keys), a "yes" closes it.
    void aCancelledStopBringsTheOutputBackInFront_data()
    {
        // The first column picks the way the question is reached and the second the reply to it.
        // Leaving with a yes is not a row here, since leavingWithTheOutputOpenAsksToStopIt goes
        // through it.
        QTest::addColumn<bool>("leaving");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("close the output, cancelled") << false << false;
        QTest::newRow("leave the workspace, cancelled") << true << false;
        QTest::newRow("close the output, confirmed") << false << true;
    }
    void aCancelledStopBringsTheOutputBackInFront()
    {
        QFETCH(bool, leaving);
        QFETCH(bool, confirmed);
        ControlFixture f(false);
        f.start();
        f.openOutput();
        // The id is copied while the window exists. In the confirmed row f.window() is empty
        // afterwards and could not be dereferenced.
        const qint64 output = *f.window();
        // Counts afresh at each call, so the same lambda serves for the baseline and for the
        // result.
        const auto raises = [&] {
            return std::count_if(f.windows->invocations.cbegin(), f.windows->invocations.cend(),
                                 [&](const auto &call) {
                                     return call.target == output &&
                                            call.method == u"raisePresentationOutputWindow"_s;
                                 });
        };
        // Opening the output must not raise it by itself, otherwise the single raise expected
        // after a "no" would prove nothing.
        QCOMPARE(raises(), 0);
        f.answers = {confirmed};
        if (leaving)
            f.screenState->leaveWorkspace();
        else
            f.screenState->toggleOutput();
        // Both flags are also down before the flow begins, so the dialog count is needed to keep
        // this wait from passing too early.
        QVERIFY(f.waitUntil([&] {
            return f.dialogs.size() == 1 && !f.screenState->isOutputBusy() &&
                   !f.screenState->isClosingWorkspace();
        }));
        QCOMPARE(f.dialogs, QStringList{u"LyricsPresentationStopConfirmationDialog.qml"_s});
        QCOMPARE(f.screenState->isOutputOpen(), !confirmed);
        QCOMPARE(raises(), confirmed ? 0 : 1);
    }

    void leavingInEditModeKeepsTheDraftLive()
    {
        ControlFixture f(false);
        f.start();
        f.screenState->toggleEditMode();
        f.presentation().showSlide(2);
        // In edit mode showSlide(2) moves only the draft, and the live slide stays at 0.
        QCOMPARE(f.presentation().state().liveSlideIndex(), 0);
        QSignalSpy closed(f.screenState.get(),
                          &LyricsPresentationControlScreenState::closeRequested);
        f.screenState->leaveWorkspace();
        QVERIFY(f.waitUntil([&] { return closed.size() == 1; }));
        QVERIFY(!f.presentation().state().isEditMode());
        // Leaving carries the draft position over, so the live index goes from 0 to 2, and no
        // patch is recorded for it.
        QCOMPARE(f.presentation().state().liveSlideIndex(), 2);
        QVERIFY(f.patches().isEmpty());
    }

    void anAccessLossClosesOutputAndScreenWithoutAsking()
    {
        ControlFixture f;
        f.start();
        f.openOutput();
        QSignalSpy closed(f.screenState.get(),
                          &LyricsPresentationControlScreenState::closeRequested);
        // Another organisation's loss leaves the screen alone.
        f.container().notifier(organizationAccessLossProvider).publish(9);
        // Gives a wrong reaction to organisation 9 time to show before the signal count is read.
        f.settle();
        QCOMPARE(closed.size(), 0);
        f.container().notifier(organizationAccessLossProvider).publish(3);
        QVERIFY(f.waitUntil([&] { return closed.size() == 1; }));
        QVERIFY(!f.screenState->isOutputOpen());
        QVERIFY(!f.window());
        // The output was open, which would lead to a question if the user were leaving. A loss of
        // access skips it.
        QVERIFY(f.dialogs.isEmpty());
    }

    void aSavedSongEditWaitsWhileProjecting()
    {
        ControlFixture f(false);
        f.start();
        f.openOutput();
        // Taken before the refresh, as the later check compares the draft with the old words.
        const QString before = f.presentation().state().draftSlides().first().lyrics();
        // The editor saved new words: the set list's songs are read again.
        f.detail["songs"][0]["song"]["content"] = verse(3, u"mercy"_s).toStdString();
        f.detail["songs"][0]["song"]["version"] = 4;
        auto refreshing = f.container().notifier(resolvedSetlistSongsProvider(5)).refresh();
        await(std::move(refreshing));
        // The await covers only the reading of the songs. Settling lets whatever depends on them
        // react before the status is checked.
        f.settle();
        auto &songs = f.container().notifier(lyricsPresentationSongsRefreshProvider(5));
        QCOMPARE(songs.state().status, LyricsPresentationSongsRefreshStatus::updatesAvailable);
        // While the output is open the new words are only announced, and the draft keeps the old
        // ones until applySongUpdates() is called.
        QCOMPARE(f.presentation().state().draftSlides().first().lyrics(), before);
        f.screenState->applySongUpdates();
        QVERIFY(f.presentation().state().draftSlides().first().lyrics().contains(u"mercy"_s));
    }

    void keysStepTheOutputOnlyWhileItIsOpen()
    {
        ControlFixture f(false);
        f.start();
        // A false result means the key was not taken, and with the output closed even an arrow key
        // is left alone.
        QVERIFY(!f.screenState->handleKey(Qt::Key_Right));
        QCOMPARE(f.presentation().state().liveSlideIndex(), 0);
        f.openOutput();
        QVERIFY(f.screenState->handleKey(Qt::Key_Right));
        QVERIFY(f.screenState->handleKey(Qt::Key_PageDown));
        QVERIFY(!f.screenState->handleKey(Qt::Key_Space));
        QVERIFY(!f.screenState->handleKey(Qt::Key_Backspace));
        QVERIFY(!f.screenState->handleKey(Qt::Key_A));
        // Right goes from 0 to 1 and Page Down from 1 to 2. The three refused keys in between add
        // nothing.
        QCOMPARE(f.presentation().state().liveSlideIndex(), 2);
        QVERIFY(f.screenState->handleKey(Qt::Key_Left));
        QCOMPARE(f.presentation().state().liveSlideIndex(), 1);
        // With a custom slide selected the keys move among the custom slides.
        f.presentation().addCountdownCustomSlide();
        // Two custom slides are needed so that Down has somewhere to go from index 0.
        f.presentation().addCountdownCustomSlide();
        f.presentation().showCustomSlide(0);
        QVERIFY(f.screenState->handleKey(Qt::Key_Down));
        QCOMPARE(f.presentation().state().liveCustomSlideIndex(), 1);
        // The song position stays at 1 while the keys move among the custom slides, so the two
        // indexes are kept apart.
        QCOMPARE(f.presentation().state().liveSlideIndex(), 1);
    }

    void theOutputWindowsNoticesReachTheShownScreenOnly()
    {
        ControlFixture f(false);
        f.start();
        f.openOutput();
        // The first argument is the window that sends the notice and the map names the window it
        // is about. Here both are 40, the open output, so the live slide goes from 0 to 1.
        await(f.windows->deliver(40, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 40}, {u"direction"_s, u"next"_s}}));
        QCOMPARE(f.presentation().state().liveSlideIndex(), 1);
        // Window 8 naming window 40 steers nothing.
        await(f.windows->deliver(8, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 40}, {u"direction"_s, u"next"_s}}));
        QCOMPARE(f.presentation().state().liveSlideIndex(), 1);
        // The window's own close notice closes the output at once.
        await(f.windows->deliver(40, u"presentationOutputClosed"_s, 40));
        QVERIFY(!f.screenState->isOutputOpen());
        // A closed screen leaves the service's callbacks empty.
        f.screenState.reset();
        // The service is read from the container, so it can still be used after the screen state
        // is gone.
        auto service = f.container().read(lyricsPresentationOutputWindowServiceProvider);
        QVERIFY(await(service->open(f.presentation().state().outputSnapshot(), std::nullopt)));
        await(f.windows->deliver(41, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 41}, {u"direction"_s, u"next"_s}}));
        // Window 41 is open and names itself correctly, yet the slide stays at 1 because no screen
        // is left to act on the notice.
        QCOMPARE(f.presentation().state().liveSlideIndex(), 1);
    }

    void editsOutsideEditModeReachTheOutputAndApplyUpdatesIt()
    {
        ControlFixture f(false);
        f.start();
        f.openOutput();
        // Counts the updates sent to the output so far. The checks compare counts instead of
        // expecting fixed totals, so updates sent while opening do not matter.
        const auto sent = [&] {
            int count = 0;
            for (const auto &call : f.windows->invocations)
                count += call.method == u"updatePresentationOutput"_s ? 1 : 0;
            return count;
        };
        const int before = sent();
        f.presentation().nextSlide();
        QVERIFY(f.waitUntil([&] { return sent() > before; }));
        f.screenState->toggleEditMode();
        f.settle();
        // Read again after entering edit mode, so that an update sent by the switch itself is not
        // taken for a leaked edit.
        const int editing = sent();
        f.presentation().nextSlide();
        f.settle();
        QCOMPARE(sent(), editing);
        f.screenState->applyDraft();
        // Waits for the apply to finish and for a new update to go out, since either alone would
        // leave the other unproven.
        QVERIFY(f.waitUntil([&] { return !f.screenState->isApplyingDraft() && sent() > editing; }));
        QVERIFY(!f.screenState->isEditMode());
        // The first nextSlide() took the live slide from 0 to 1, the one in edit mode took the
        // draft from 1 to 2, and applying made 2 live.
        QCOMPARE(f.presentation().state().liveSlideIndex(), 2);
    }
};

// The include that follows is needed because the Q_OBJECT class is defined in a .cpp file. Without
// it the class's meta-object code would be missing when linking.
QTEST_MAIN(PresentationControlScreenTest)
#include "test_presentation_control_screen.moc"
