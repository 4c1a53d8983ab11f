/*
 * Drives the song viewer's notifier against a scripted service and checks which requests leave, in
 * what form, and what state the viewer shows afterwards. A typical test scripts replies, opens a
 * viewer through the fixture, waits for the opening requests, changes something and then advances
 * the fixture's clock so that queued changes are sent. Display settings are collected and sent
 * together as a PATCH, while a transposition is written to the set-list entry with a PUT. Other
 * tests cover writing one text style to a whole set list, with its overlay and toasts, and finding
 * the viewer's place in its context.
 */
#include "viewer_fixture.h"

#include "components/app_toast_notifier.h"
#include "components/deferred_loading_overlay_controller.h"
#include "components/loading_dialog_presenter.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/viewer/apply_text_style_to_setlist.h"
#include "features/viewer/song_preview_context_index.h"
#include "features/viewer/song_preview_notifier.h"
#include "idle_frames.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The overlay of a viewer screen: remembers every label it showed.
class RecordingOverlay : public LoadingDialogPresenter
{
public:
    // Tests set this to false to play a viewer screen that was closed while the write was running.
    bool callerShown() const override { return shown; }
    std::unique_ptr<Dialog> open(DeferredLoadingOverlayController &controller) override
    {
        // The label present at opening is stored by hand, because labelChanged only reports later
        // ones. The connection ends with the controller, but its lambda uses this overlay, so the
        // overlay must live at least as long as the controller's last label change.
        labels.append(controller.label());
        QObject::connect(&controller, &DeferredLoadingOverlayController::labelChanged, &controller,
                         [this, &controller] { labels.append(controller.label()); });
        return std::make_unique<Closed>();
    }

    bool shown = true;
    QStringList labels;

private:
    struct Closed : Dialog
    {
        // Finishes without suspending, so code that awaits the closing goes straight on.
        QCoro::Task<> close() override { co_return; }
    };
};

} // namespace

// Request counts include the opening GETs: one for a viewer opened with songArgs(), two with
// setlistArgs(), where the set list is loaded as well. A test that expects one further write
// therefore waits for two or three requests in total.
class TestSongPreviewNotifier : public QObject
{
    Q_OBJECT

private slots:
    void opensWithDefaultsThenStoredSettings()
    {
        ViewerFixture f;
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        // A reset gives 18 with the source "default", so 20 with the source "song" can only come
        // from the stored settings.
        QCOMPARE(viewer.state().fontSize, 20.0);
        QCOMPARE(viewer.state().settingsSource, u"song"_s);
        QCOMPARE(viewer.confirmedState()->fontSize, 20.0);
    }

    void movingToTheEntryShownDoesNothing()
    {
        ViewerFixture f;
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        viewer.setFontSize(24);
        // Index 0 is already shown. A real move would send the queued font size at once and load
        // settings, so a log holding just the opening GET shows that neither happened.
        viewer.goToContextIndex(0);
        f.settle();
        QCOMPARE(log(f.service), QStringList({u"GET /song/1/settings"_s}));
    }

    void burstSendsOnePatchAndMoveFlushesFirst()
    {
        ViewerFixture f;
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        // The values replace each other in the queue, and the last one is clamped from 40 to 32.
        // One PATCH with 32 is all that leaves.
        for (const double size : {19.0, 20.0, 21.0, 22.0, 23.0, 40.0})
            viewer.setFontSize(size);
        QCOMPARE(viewer.state().fontSize, 32.0);
        // Stays within the time a change waits before it is sent; elsewhere 700 ms is enough to
        // send it. The PATCH is therefore still queued when the move comes.
        f.advance(300);
        viewer.goToContextIndex(1);
        QVERIFY(f.waitForRequests(3));
        // Both leave at the move; the second song never receives the first one's change.
        QStringList sent = log(f.service);
        // The PATCH for the old song and the GET for the new one may arrive in either order, so
        // the log is sorted before it is compared.
        sent.sort();
        QCOMPARE(sent,
                 QStringList({u"GET /song/1/settings"_s, u"GET /song/2/settings"_s,
                              u"PATCH /song/1/settings {\"song_preview_font_size\":32.0}"_s}));
        // Long enough for the original wait to run out: the flush must have cleared the queue, or
        // the same change would go out twice.
        f.advance(1000);
        QCOMPARE(f.service.requests().size(), 3);
        QCOMPARE(viewer.state().currentSongId, 2);
    }

    // The number picks a case of the switch in setterBodies(). A new row needs its own case, or no
    // change is made and the wait for the second request fails. Bodies are compared as text, so
    // the order of the keys counts.
    void setterBodies_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("body");
        QTest::newRow("right alignment sends 0") << 0 << u"{\"song_preview_text_align\":0}"_s;
        QTest::newRow("dim with lyrics hidden sends both")
            << 1 << u"{\"song_preview_dim_lyrics\":true,\"song_preview_show_lyrics\":true}"_s;
        QTest::newRow("columns clamped") << 2 << u"{\"song_preview_columns\":2}"_s;
        QTest::newRow("chord size clamped") << 3 << u"{\"song_preview_chord_size_level\":0}"_s;
    }

    void setterBodies()
    {
        QFETCH(int, operation);
        QFETCH(QString, body);
        ViewerFixture f;
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        switch (operation) {
        case 0:
            viewer.setTextAlign(PreviewTextAlign::right);
            QCOMPARE(viewer.state().textAlign, PreviewTextAlign::right);
            break;
        // Dimming hidden lyrics would have no visible effect, so toggling it also shows them
        // again, and the PATCH has to carry both fields.
        case 1: {
            SongPreviewState hidden = viewer.state();
            hidden.showLyrics = false;
            viewer.previewDisplaySettings(hidden);
            viewer.toggleDimLyrics();
            QVERIFY(viewer.state().showLyrics);
            break;
        }
        case 2:
            // One above the largest column count; the body shows that 2 is sent.
            viewer.setColumns(3);
            break;
        case 3:
            // Below the smallest level; the body shows that 0 is sent.
            viewer.setChordSizeLevel(-1);
            break;
        }
        f.advance(700);
        QVERIFY(f.waitForRequests(2));
        QCOMPARE(log(f.service, u"PATCH"_s), QStringList({u"PATCH /song/1/settings "_s + body}));
    }

    void applyingTheConfirmedStateQueuesNothing()
    {
        ViewerFixture f;
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        // Nothing differs from what the service has confirmed, so there is no field to send even
        // after the waiting time has passed.
        viewer.applyDisplaySettings(*viewer.confirmedState());
        f.advance(1000);
        QCOMPARE(f.service.requests().size(), 1);
    }

    void failedPatchGoesOutWithTheNextChange()
    {
        ViewerFixture f;
        // The replies are used in order: the first PATCH fails, the second succeeds.
        f.service.onSequence(u"PATCH"_s, u"/song/1/settings"_s,
                             {FakeReply::json(500, Json{{"code", "INTERNAL"}}),
                              FakeReply::json(200, envelope(settingsJson(24)))});
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        viewer.setFontSize(24);
        f.advance(700);
        QVERIFY(f.waitForRequests(2));
        // A server error starts no retry of its own, however long the viewer stays idle.
        f.advance(5000);
        QCOMPARE(f.service.requests().size(), 2);
        viewer.toggleChords();
        f.advance(700);
        QVERIFY(f.waitForRequests(3));
        // The failed font size stayed queued and travels with the chord toggle in a single body.
        QCOMPARE(f.service.requests().at(2).json(),
                 Json({{"song_preview_font_size", 24.0}, {"song_preview_show_chords", false}}));
    }

    void failedPatchIsDroppedAfterAMove()
    {
        ViewerFixture f;
        // The delay lets the move to song 2 happen before the failure is known. Put back in the
        // queue at that point, song 1's font size would be sent to song 2.
        f.service.on(
            u"PATCH"_s, u"/song/1/settings"_s,
            FakeReply::json(500, Json{{"code", "INTERNAL"}}).after(std::chrono::milliseconds(100)));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        viewer.setFontSize(24);
        viewer.goToContextIndex(1);
        QVERIFY(f.waitForRequests(3));
        // The failed write's answer comes meanwhile; what is sent next shows it changed nothing.
        proveNothingHappensFor(200);
        f.settle();
        viewer.toggleChords();
        f.advance(700);
        QVERIFY(f.waitForRequests(4));
        QCOMPARE(f.service.requests().at(3).path, u"/song/2/settings"_s);
        // Only the toggle is in the body; the 24 meant for song 1 is gone.
        QCOMPARE(f.service.requests().at(3).json(), Json({{"song_preview_show_chords", false}}));
    }

    void validationErrorRestoresConfirmedZoom_data()
    {
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::newRow("still shown") << false;
        QTest::newRow("changed meanwhile") << true;
    }

    void validationErrorRestoresConfirmedZoom()
    {
        QFETCH(bool, changedMeanwhile);
        ViewerFixture f;
        // A refused value would be refused again, so unlike a server error it is not kept for the
        // next PATCH. The delay leaves room for a newer zoom to be set before the answer.
        f.service.on(u"PATCH"_s, u"/song/1/settings"_s,
                     FakeReply::json(422, Json{{"code", "VALIDATION_ERROR"}})
                         .after(std::chrono::milliseconds(100)));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        viewer.setDiagramZoom(2.0);
        f.advance(700);
        // This has to return while the answer is still on its way, or the preview below would come
        // after the refusal instead of before it.
        QVERIFY(f.service.waitForRequests(2));
        if (changedMeanwhile) {
            viewer.previewDiagramZoom(1.5);
            // The refusal comes meanwhile and leaves the newer zoom.
            proveNothingHappensFor(250);
        } else {
            QVERIFY(QTest::qWaitFor([&] {
                f.settle();
                return viewer.state().diagramZoom == 1.0;
            }));
        }
        f.settle();
        // The confirmed 1.0 returns only if the refused 2.0 is still shown; a zoom changed since
        // then is left alone.
        QCOMPARE(viewer.state().diagramZoom, changedMeanwhile ? 1.5 : 1.0);
        // Neither the refused zoom nor the previewed 1.5 is sent: the count stays at the opening
        // GET and the one PATCH.
        f.advance(1000);
        QCOMPARE(f.service.requests().size(), 2);
    }

    void resetDropsThePendingChangeAndWaitsForWritesInFlight()
    {
        ViewerFixture f;
        // The answer carries 30 and comes after the reset, so it would bring the old size back if
        // the viewer still took it in.
        f.service.on(
            u"PATCH"_s, u"/song/1/settings"_s,
            FakeReply::json(200, envelope(settingsJson(30))).after(std::chrono::milliseconds(150)));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        viewer.setFontSize(30);
        f.advance(700); // the PATCH is now in flight
        QVERIFY(f.service.waitForRequests(2));
        // Queued but not yet sent. The reset has to discard it, since a PATCH after the DELETE
        // would store settings again.
        viewer.setFontSize(14);
        viewer.resetDisplaySettings();
        // The default shows at once, before the DELETE has been sent and answered.
        QCOMPARE(viewer.state().fontSize, 18.0);
        QVERIFY(f.waitForRequests(3));
        f.advance(1000);
        // mid(1) leaves out the opening GET. No PATCH with 14 appears, and the DELETE comes after
        // the PATCH.
        QCOMPARE(log(f.service).mid(1),
                 QStringList({u"PATCH /song/1/settings {\"song_preview_font_size\":30.0}"_s,
                              u"DELETE /song/1/settings"_s}));
        QCOMPARE(viewer.state().settingsSource, u"default"_s);
        QCOMPARE(viewer.state().fontSize, 18.0);
    }

    void setlistWriteIsSharedAndCountsSongsOnce()
    {
        ViewerFixture f;
        // Each triple is entry id, song id and stored transposition. Song 1 is in the list twice,
        // so three entries make only two songs to write.
        f.service.on(
            u"GET"_s, u"/setlist/5"_s,
            FakeReply::json(200, envelope(setlistJson({{11, 1, 0}, {12, 2, 0}, {13, 1, 0}}))));
        for (const int id : {1, 2}) {
            f.service.on(u"GET"_s, u"/setlist/5/songs/%1/settings"_s.arg(id),
                         FakeReply::json(200, envelope(settingsJson())));
            // The delay keeps the first write running while the second is requested, so that the
            // second has something to join.
            f.service.on(u"PATCH"_s, u"/setlist/5/songs/%1/settings"_s.arg(id),
                         FakeReply::json(200, envelope(settingsJson(26)))
                             .after(std::chrono::milliseconds(50)));
        }
        SongPreviewNotifierArgs args = ViewerFixture::setlistArgs();
        // Moves the settings to the set list's own paths, /setlist/5/songs/…/settings, and
        // provides the scope without which a write to the whole set list fails.
        args.settingsSetlistId = 5;
        SongPreviewNotifier &viewer = f.open(args);
        QVERIFY(f.waitForRequests(2));
        SongPreviewState wanted = viewer.state();
        wanted.fontSize = 26;
        QList<QPair<int, int>> progress;
        const auto first =
            start(viewer.applyDisplaySettingsToSetlist(wanted, [&](int done, int total) {
                progress.append({done, total});
            }));
        const auto second = start(viewer.applyDisplaySettingsToSetlist(viewer.state(), {}));
        QVERIFY(QTest::qWaitFor([&] { return first->finished && second->finished; }));
        QCOMPARE(first->value->total, 2);
        QCOMPARE(second->value->saved, first->value->saved);
        // The first call comes before any song is written. The total is 2, not 3, because songs
        // are counted and not entries.
        QCOMPARE(progress, (QList<QPair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
        // One load for the viewer's entry tracking, one for the write; none for the second request.
        QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5"_s), 2);
        QCOMPARE(viewer.state().fontSize, 26.0);
    }

    void setlistWriteNeedsAScope()
    {
        ViewerFixture f;
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        // Without a set-list scope the task ends in an exception and has no value, so callers must
        // be ready to catch it.
        const auto outcome = settle(viewer.applyDisplaySettingsToSetlist(viewer.state(), {}));
        QCOMPARE(outcome.errorAs<std::exception>().has_value(), true);
        QVERIFY(!outcome.value);
    }

    void transposeIsStoredOnTheEntryOnly()
    {
        ViewerFixture f;
        // The three answers are the opening load, a refresh that does not show the write yet, and
        // a later one that does.
        f.service.onSequence(
            u"GET"_s, u"/setlist/5"_s,
            {FakeReply::json(200, envelope(setlistJson({{11, 1, 0}, {12, 2, 1}, {13, 1, 0}}))),
             FakeReply::json(200, envelope(setlistJson({{11, 1, 0}, {12, 2, 1}, {13, 1, 0}}))),
             FakeReply::json(200, envelope(setlistJson({{11, 1, 2}, {12, 2, 1}, {13, 1, 0}})))});
        f.service.on(u"PUT"_s, u"/setlist/5/songs/11"_s,
                     FakeReply::json(200, envelope(setlistEntryJson(11, 1))));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::setlistArgs());
        QVERIFY(f.waitForRequests(2));
        viewer.applyTranspose(2);
        QCOMPARE(viewer.state().transposeSteps, 2);
        // Two opening requests, the PUT and the refresh that follows it.
        QVERIFY(f.waitForRequests(4));
        QCOMPARE(log(f.service, u"PUT"_s),
                 QStringList({u"PUT /setlist/5/songs/11 {\"transpose_steps\":2}"_s}));
        // The refresh that still shows 0 is ignored; the next one confirms the write.
        QCOMPARE(viewer.state().transposeSteps, 2);
        f.container().invalidate(setlistDetailApiProvider(5));
        QVERIFY(f.waitForRequests(5));
        QCOMPARE(viewer.state().transposeSteps, 2);
        // Entry 12 brings its own stored step of 1; the 2 written for entry 11 does not move
        // along.
        viewer.goToContextIndex(1);
        QCOMPARE(viewer.state().transposeSteps, 1);
        QCOMPARE(viewer.state().currentSetlistSongId, 12);
    }

    // Song ids without set-list ids: the entry of a song is found by that song, so song 2
    // never takes song 1's stored key, and a transposition is written on song 2's entry.
    void unpairedContextFindsTheEntryBySong()
    {
        ViewerFixture f;
        f.service.on(u"GET"_s, u"/setlist/5"_s,
                     FakeReply::json(200, envelope(setlistJson({{11, 1, 2}, {12, 2, 5}}))));
        f.service.on(u"PUT"_s, u"/setlist/5/songs/12"_s,
                     FakeReply::json(200, envelope(setlistEntryJson(12, 2))));
        SongPreviewNotifierArgs args = ViewerFixture::setlistArgs();
        args.songIds = std::make_shared<const QList<qint64>>(QList<qint64>{1, 2});
        // With no entry ids the two lists differ in length, so a position in one says nothing
        // about the other and the song id has to decide.
        args.setlistSongIds = std::make_shared<const QList<qint64>>();
        SongPreviewNotifier &viewer = f.open(args);
        QVERIFY(f.waitForRequests(2));
        QCOMPARE(viewer.state().currentSetlistSongId, 11);
        QCOMPARE(viewer.state().transposeSteps, 2);

        viewer.goToContextIndex(1);
        QCOMPARE(viewer.state().currentSongId, 2);
        QCOMPARE(viewer.state().currentSetlistSongId, 12);
        QCOMPARE(viewer.state().transposeSteps, 5);
        // The PUT must name entry 12. Had the viewer kept entry 11 after the move, song 1's key
        // would be overwritten.
        viewer.applyTranspose(3);
        QTRY_COMPARE(f.service.count(u"PUT"_s, u"/setlist/5/songs/12"_s), 1);
        QCOMPARE(f.service.count(u"PUT"_s, u"/setlist/5/songs/11"_s), 0);
    }

    void transposeOutsideASetlistIsNotStored()
    {
        ViewerFixture f;
        SongPreviewNotifier &viewer = f.open(ViewerFixture::songArgs());
        QVERIFY(f.waitForRequests(1));
        // There is no entry to store the steps on, so they and the target key live in the viewer's
        // state only, and the opening GET remains the sole request.
        viewer.applyTranspose(3, true, u"Eb"_s);
        f.advance(1000);
        QCOMPARE(viewer.state().transposeSteps, 3);
        QCOMPARE(viewer.state().transposeTargetKey, u"Eb"_s);
        QCOMPARE(f.service.requests().size(), 1);
    }

    void failedTransposeWriteIsShownAndTheStoredValueReturns()
    {
        ViewerFixture f;
        f.container().notifier(appToastProvider).attachHost();
        f.service.on(u"GET"_s, u"/setlist/5"_s,
                     FakeReply::json(200, envelope(setlistJson({{11, 1, 4}}))));
        f.service.on(u"PUT"_s, u"/setlist/5/songs/11"_s,
                     FakeReply::json(500, Json{{"code", "INTERNAL"}}));
        SongPreviewNotifier &viewer = f.open(ViewerFixture::setlistArgs());
        QVERIFY(f.waitForRequests(2));
        QCOMPARE(viewer.state().transposeSteps, 4);
        viewer.applyTranspose(2);
        // Set list, settings, the failed PUT, and a second load of the set list, from which the
        // stored 4 comes back.
        QVERIFY(f.waitForRequests(4));
        QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5"_s), 2);
        QCOMPARE(viewer.state().transposeSteps, 4);
        const AppToastState toast = f.container().read(appToastProvider);
        QVERIFY(toast.toast);
        QCOMPARE(toast.toast->kind, AppToast::Error);
    }

    void setlistStyleIsReported_data()
    {
        QTest::addColumn<int>("secondStatus");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("toast");
        // Song 1 always succeeds and the status is that of song 2. An empty toast text means that
        // no toast is expected.
        QTest::newRow("every song")
            << 200 << true << u"Text style applied to every song of the set list"_s;
        QTest::newRow("one failed") << 500 << true << u"Text style applied to 1 of 2 songs"_s;
        QTest::newRow("screen closed meanwhile") << 200 << false << QString();
    }

    void setlistStyleIsReported()
    {
        QFETCH(int, secondStatus);
        QFETCH(bool, shown);
        QFETCH(QString, toast);
        ViewerFixture f;
        f.container().notifier(appToastProvider).attachHost();
        f.service.on(u"GET"_s, u"/setlist/5"_s,
                     FakeReply::json(200, envelope(setlistJson({{11, 1, 0}, {12, 2, 0}}))));
        for (const int id : {1, 2}) {
            f.service.on(u"GET"_s, u"/setlist/5/songs/%1/settings"_s.arg(id),
                         FakeReply::json(200, envelope(settingsJson())));
            f.service.on(u"PATCH"_s, u"/setlist/5/songs/%1/settings"_s.arg(id),
                         FakeReply::json(id == 1 ? 200 : secondStatus, envelope(settingsJson(26)))
                             .after(std::chrono::milliseconds(50)));
        }
        SongPreviewNotifierArgs args = ViewerFixture::setlistArgs();
        args.settingsSetlistId = 5;
        SongPreviewNotifier &viewer = f.open(args);
        QVERIFY(f.waitForRequests(2));
        RecordingOverlay overlay;
        // Closing the screen silences the overlay, the toast and the callback, but the writes
        // still go out: song 2's PATCH is expected in all three cases.
        overlay.shown = shown;
        int saved = 0;
        SongPreviewState wanted = viewer.state();
        wanted.fontSize = 26;
        const auto run = start(
            applyTextStyleToSetlist(f.container(), viewer, overlay, wanted, [&] { ++saved; }));
        // The overlay shows at once: on the next turn of the clock.
        f.advance(0);
        QVERIFY(QTest::qWaitFor([&] { return run->finished; }));
        QCOMPARE(f.service.count(u"PATCH"_s, u"/setlist/5/songs/2/settings"_s), 1);
        const AppToastState state = f.container().read(appToastProvider);
        QCOMPARE(state.toast ? state.toast->message : QString(), toast);
        // The callback runs once per write to the set list, also when one of the songs failed.
        QCOMPARE(saved, shown ? 1 : 0);
        QCOMPARE(overlay.labels.isEmpty(), !shown);
        if (shown) {
            QCOMPARE(overlay.labels.first(), u"Text style for the whole set list"_s);
            // Progress counts songs dealt with, not songs saved, so it reaches 2 of 2 even if the
            // second one failed.
            QCOMPARE(overlay.labels.last(), u"Applying to the set list… 2 of 2"_s);
        }
    }

    void setlistWithoutSongsHasItsOwnMessage()
    {
        ViewerFixture f;
        f.container().notifier(appToastProvider).attachHost();
        // The set list is empty although the viewer itself still shows song 1 from its arguments.
        f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(setlistJson({}))));
        f.service.on(u"GET"_s, u"/setlist/5/songs/1/settings"_s,
                     FakeReply::json(200, envelope(settingsJson())));
        SongPreviewNotifierArgs args = ViewerFixture::setlistArgs();
        args.settingsSetlistId = 5;
        SongPreviewNotifier &viewer = f.open(args);
        QVERIFY(f.waitForRequests(2));
        RecordingOverlay overlay;
        const auto run =
            start(applyTextStyleToSetlist(f.container(), viewer, overlay, viewer.state(), [] {}));
        f.advance(0);
        QVERIFY(QTest::qWaitFor([&] { return run->finished; }));
        const AppToastState state = f.container().read(appToastProvider);
        QVERIFY(state.toast);
        QCOMPARE(state.toast->kind, AppToast::Error);
        QCOMPARE(state.toast->message, u"This set list has no songs to apply the text style to"_s);
        // The song on screen is not written either: the songs come from the loaded set list, not
        // from the viewer's context.
        QCOMPARE(f.service.count(u"PATCH"_s, u"/setlist/5/songs/1/settings"_s), 0);
    }

    void contextIndex_data()
    {
        // An invalid QVariant stands for "no entry id" and becomes nullopt in the test.
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<qint64>("song");
        QTest::addColumn<QList<qint64>>("entries");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("summary");
        // Song 1 stands at 0 and 2 in the list used below; entry 13 picks the second of them.
        QTest::newRow("by entry") << QVariant(13) << qint64(1) << QList<qint64>{11, 12, 13} << 2
                                  << u"song=1:setlistSong=13:index=2:transpose=-2"_s;
        QTest::newRow("unknown entry falls back to the song")
            << QVariant(99) << qint64(2) << QList<qint64>{11, 12, 13} << 1
            << u"song=2:setlistSong=99:index=1:transpose=-2"_s;
        // Entry 12 cannot be looked up in an empty list, so the first place of song 1 is taken.
        // The summary still prints the entry id it was given.
        QTest::newRow("lists of different lengths go by song")
            << QVariant(12) << qint64(1) << QList<qint64>{} << 0
            << u"song=1:setlistSong=12:index=0:transpose=-2"_s;
        QTest::newRow("outside the context") << QVariant() << qint64(7) << QList<qint64>{} << -1
                                             << u"song=7:setlistSong=null:index=-1:transpose=-2"_s;
    }

    void contextIndex()
    {
        QFETCH(QVariant, entry);
        QFETCH(qint64, song);
        QFETCH(QList<qint64>, entries);
        QFETCH(int, index);
        QFETCH(QString, summary);
        const QList<qint64> songs{1, 2, 1};
        const std::optional<qint64> setlistSongId =
            entry.isValid() ? std::optional<qint64>(entry.toLongLong()) : std::nullopt;
        QCOMPARE(songPreviewContextIndex(setlistSongId, song, entries, songs), index);
        SongPreviewState state;
        state.currentSongId = song;
        state.currentSetlistSongId = setlistSongId;
        state.transposeSteps = -2;
        QCOMPARE(previewSongStateSummary(state, entries, songs), summary);
    }
};

// Creates an application object, whose event loop the waits in these tests need to let replies and
// coroutines proceed.
QTEST_MAIN(TestSongPreviewNotifier)
#include "test_song_preview_notifier.moc"
