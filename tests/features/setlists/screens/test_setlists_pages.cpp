/*
 * Shows the set list pages in a test view over a fake service, and checks them through items found
 * by object name, page state and recorded requests. A test registers its replies, shows a page,
 * waits for the items that prove the data has arrived, then taps and looks again. Animations
 * follow the registry's clock, which the tests advance by hand, so a fold can be examined at an
 * exact moment. Replies can be replaced while a page is open, which is how a test lets a later
 * read return something else. Many steps also leave a screenshot, but the checks do not depend on
 * the pictures.
 */
#include "components/easing_curves.h"
#include "setlist_pages_fixture.h"
#include "setlists_screen_test_case.h"

using namespace melodeck;
using namespace melodeck::test;

class SetlistsPagesTest : public SetlistsScreenTestCase
{
    Q_OBJECT
private Q_SLOTS:
    void setsListTabsAndSelection();
    void emptySetsOfferCreating();
    void detailShowsTheSummaryOverSkeletonRows();
    void overviewFoldsWithItsParticipants();
    void pastSetIsReadOnly();
    void addPillAddsSongsThroughThePicker();
    void participantDialogSavesTheChosenMembers();
    void emptySetInAnEmptyLibraryAsksForSongs();
    void unreadBadgeShowsTheCountUpTo99_data();
    void unreadBadgeShowsTheCountUpTo99();
    void heroArtworkRepaintsOnlyForNewColours();
};

void SetlistsPagesTest::setsListTabsAndSelection()
{
    // The number given to dated() is in days from the test's today: 2 and 9 are upcoming and -5 is
    // past. Tile 3 must therefore be missing from the first tab and appear on the second.
    Pages f(listOf({dated(setlistRowJson(1, u"Evensong"_s, 4), 2),
                    dated(setlistRowJson(2, u"Carol service"_s), 9),
                    dated(setlistRowJson(3, u"Advent"_s), -5)}));
    QVERIFY(f.show(u"SetsScreen"_s, {}));
    QTRY_VERIFY(f.item(u"setsTile_1"_s));
    QVERIFY(f.item(u"setsTile_2"_s));
    QVERIFY(!f.item(u"setsTile_3"_s));
    f.shoot(u"setlists-sets-upcoming.png"_s);

    auto *sets = qobject_cast<SetsScreenState *>(f.pageState("sets"));
    // The cast gives null when the page has another state type, so this check has to come before
    // the first use.
    QVERIFY(sets);
    sets->setSelectedTab(1);
    QTRY_VERIFY(f.item(u"setsTile_3"_s));
    f.shoot(u"setlists-sets-past.png"_s);

    sets->setSelectedTab(0);
    // The press lasts 200 ms longer than the platform's hold interval, so it counts as a hold and
    // not as a tap. The held set is itself the first one selected, which makes the count 1.
    f.press(u"setsTile_1"_s, QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
    QTRY_VERIFY(sets->isSelectionMode());
    QCOMPARE(sets->selectedCount(), 1);
    QTRY_VERIFY(f.item(u"setsSelectionBar"_s));
    f.shoot(u"setlists-sets-selection.png"_s);
}

void SetlistsPagesTest::emptySetsOfferCreating()
{
    Pages f;
    QVERIFY(f.show(u"SetsScreen"_s, {}));
    QTRY_VERIFY(f.item(u"setsEmpty_0"_s));
    QCOMPARE(f.item(u"setsEmpty_0"_s)->property("title").toString(), u"No upcoming set lists"_s);
    // The label has a wait of its own, so it may appear later than the title.
    QTRY_COMPARE(f.item(u"setsEmpty_0"_s)->property("actionLabel").toString(), u"New set list"_s);
    f.shoot(u"setlists-sets-empty.png"_s);
}

void SetlistsPagesTest::detailShowsTheSummaryOverSkeletonRows()
{
    Json row = dated(setlistRowJson(5, u"Evensong"_s, 4), 3);
    row["chat_available"] = true;
    // 75 minutes is deliberately not a whole hour: the overview has to split it into 1 h 15 min.
    row["reminder_minutes_before"] = 75;
    Pages f(listOf({row}));
    Json detail = row;
    detail["songs"] = fourSongs();
    FakeReply held = FakeReply::json(200, envelope(detail));
    // A held reply keeps the page loading until releaseHeld(), so the skeleton can be checked
    // without racing the answer.
    held.hold = true;
    f.service.on(u"GET"_s, u"/setlist/5"_s, held);
    QVERIFY(f.show(u"SetlistDetailScreen"_s,
                   {{u"setlistId"_s, 5},
                    {u"setlist"_s, QVariant::fromValue(SetlistResponse::fromJson(row))}}));
    QTRY_VERIFY(f.item(u"setlistSongsSkeleton"_s));
    QCOMPARE(f.item(u"setlistOverviewTitle"_s)->property("text").toString(), u"Evensong"_s);
    // The row already says that chat is available, yet the pill stays away while the detail is
    // loading.
    QVERIFY(!f.item(u"setlistChatPill"_s));
    f.shoot(u"setlists-detail-loading.png"_s);

    f.service.releaseHeld(FakeReply::json(200, envelope(detail)));
    // Later reads of the same set are answered at once, with the same detail that was just
    // released.
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    QTRY_VERIFY(f.item(u"animated-setlist-song-52"_s));
    QCOMPARE(f.item(u"setlistOverviewReminder"_s)->property("text").toString(),
             u"Reminder: 1 h 15 min before"_s);
    // 2026-01-04 is a Sunday.
    QCOMPARE(f.item(u"scheduleRelativeDay"_s)->property("text").toString(), u"In 3 days"_s);
    f.shoot(u"setlists-detail-full.png"_s);

    f.press(u"setlistOverviewToggle"_s);
    // 300 ms is more than the 280 ms that the fold takes, so the schedule must be gone afterwards.
    f.registry.clock.advance(300ms);
    QTRY_VERIFY(!f.item(u"setlistOverviewSchedule"_s));
    f.shoot(u"setlists-detail-collapsed.png"_s);
}

// The caret folds the overview's details and the participants together: their height over
// 280 ms (ease-in-out cubic), their opacity over 180 ms (ease-out); they stop taking taps at
// once, and come back the same way.
void SetlistsPagesTest::overviewFoldsWithItsParticipants()
{
    Json row = dated(setlistRowJson(5, u"Evensong"_s, 4), 3);
    Json detail = row;
    detail["songs"] = fourSongs();
    Pages f(listOf({row}));
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    QVERIFY(f.show(u"SetlistDetailScreen"_s,
                   {{u"setlistId"_s, 5},
                    {u"setlist"_s, QVariant::fromValue(SetlistResponse::fromJson(row))}}));
    QTRY_VERIFY(f.item(u"participantsAddPill"_s));
    QTRY_VERIFY(f.item(u"animated-setlist-song-52"_s));
    // The heights read below are the measure for every later check, so the page must have stopped
    // moving first.
    QVERIFY(waitUntilSettled(f.view));
    QQuickItem *details = f.item(u"setlistOverviewReveal"_s);
    QQuickItem *participants = f.item(u"setlistParticipantsReveal"_s);
    const double detailsHeight = details->height();
    const double participantsHeight = participants->height();
    QVERIFY(detailsHeight > 0 && participantsHeight > 0);
    // The fade is applied to the first child of the reveal, while the reveal itself carries the
    // height and the enabled flag.
    const auto opacityOf = [](QQuickItem *reveal) {
        return reveal->childItems().constFirst()->opacity();
    };

    QQuickItem *toggle = f.item(u"setlistOverviewToggle"_s);
    QVERIFY(waitUntilStill(toggle));
    // The times below count from this click, so the clock must not be advanced between it and the
    // 96 ms step.
    QTest::mouseClick(&f.view, Qt::LeftButton, {}, centreOf(toggle));
    QTRY_VERIFY(!details->isEnabled());
    QVERIFY(!participants->isEnabled());
    f.registry.clock.advance(96ms);
    // 96 of 180 ms is a progress of about 0.53. The easing turns that into the part already faded,
    // and the rest is the opacity, compared in whole per cent.
    const double faded = 1 - EasingCurves::easeOut().valueForProgress(96.0 / 180);
    QCOMPARE(qRound(opacityOf(details) * 100), qRound(faded * 100));
    QCOMPARE(qRound(opacityOf(participants) * 100), qRound(faded * 100));
    f.registry.clock.advance(48ms);
    // 144 of 280 ms: a little past half the height.
    const double folded = 1 - EasingCurves::easeInOutCubic().valueForProgress(144.0 / 280);
    QCOMPARE(qRound(details->height()), qRound(detailsHeight * folded));
    QCOMPARE(qRound(participants->height()), qRound(participantsHeight * folded));
    // 192 ms have now passed: the 180 ms fade is over, but the 280 ms height change is not, so the
    // parts are invisible and still take up room.
    f.registry.clock.advance(48ms);
    QCOMPARE(opacityOf(details), 0.0);
    QVERIFY(details->height() > 0);
    // The total is now 288 ms, just past the end of the height animation, so both heights must be
    // exactly zero.
    f.registry.clock.advance(96ms);
    QCOMPARE(details->height(), 0.0);
    QCOMPARE(participants->height(), 0.0);
    QVERIFY(!f.item(u"participantsAddPill"_s));
    f.shoot(u"setlists-detail-folded.png"_s);

    QTest::mouseClick(&f.view, Qt::LeftButton, {}, centreOf(toggle));
    QTRY_VERIFY(details->isEnabled());
    // Unfolding is run through in one step, again 288 ms for 280. It must end at the very heights
    // measured before the fold.
    f.registry.clock.advance(288ms);
    QCOMPARE(details->height(), detailsHeight);
    QCOMPARE(participants->height(), participantsHeight);
    QCOMPARE(opacityOf(participants), 1.0);
    QVERIFY(f.item(u"participantsAddPill"_s));
}

void SetlistsPagesTest::pastSetIsReadOnly()
{
    // A date three days back is what makes the set read-only. Its organisation is the same 4 as in
    // the editable sets of the other tests.
    Json row = dated(setlistRowJson(5, u"Advent"_s, 4), -3);
    Json detail = row;
    detail["songs"] = fourSongs();
    Pages f(listOf({row}));
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    QVERIFY(f.show(u"SetlistDetailScreen"_s,
                   {{u"setlistId"_s, 5},
                    {u"setlist"_s, QVariant::fromValue(SetlistResponse::fromJson(row))}}));
    QTRY_VERIFY(f.item(u"animated-setlist-song-52"_s));
    // The songs are on screen by now, so the missing slot is due to the past date and not to a
    // page still loading.
    QVERIFY(!f.item(u"assignMeSlot"_s));
    auto *page = qobject_cast<SetlistDetailScreenState *>(f.pageState("detail"));
    QVERIFY(page);
    // Being past takes away editing but not reading: the songs still arrive as a value. The select
    // pill also stays, and tapping it explains the refusal in a toast.
    QVERIFY(page->isPastSet());
    QVERIFY(!page->canEdit());
    QCOMPARE(page->songsState(), u"value"_s);
    // One tap: the click waits until the page has come in and stands still.
    click(f.view, f.item(u"setlistSelectPill"_s));
    f.pump();
    QTRY_COMPARE(f.toast(), u"This set list is in the past and can no longer be changed"_s);
    f.shoot(u"setlists-detail-read-only.png"_s);
}

void SetlistsPagesTest::addPillAddsSongsThroughThePicker()
{
    // No organisation is given, so this is a personal set; the scope in the song request checked
    // further down follows from that.
    Json row = dated(setlistRowJson(5, u"Evensong"_s), 3);
    Json detail = row;
    detail["songs"] = fourSongs();
    Pages f(listOf({row}));
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(201, 203, 1, 20, 3)));
    f.service.on(u"POST"_s, u"/setlist/5/songs/batch"_s,
                 FakeReply::json(201, envelope(Json::array({entryJson(60, 202, 4)}))));
    QVERIFY(f.show(u"SetlistDetailScreen"_s,
                   {{u"setlistId"_s, 5},
                    {u"setlist"_s, QVariant::fromValue(SetlistResponse::fromJson(row))}}));
    QTRY_VERIFY(f.item(u"animated-setlist-song-52"_s));
    // The reads so far are counted before anything is added, so the last check can tell a fresh
    // read from the first load.
    const int reads = f.service.count(u"GET"_s, u"/setlist/5"_s);
    // The rows have grown in; a tap on a view still settling only stops it.
    f.registry.clock.advance(2s);
    f.pump();
    // A tap may be lost on a view that is still moving, so up to three are made. The loop stops
    // once the dialog is there, so it is not tapped again.
    for (int i = 0; i < 3 && !f.item(u"addSongsToSetlistDialog"_s); ++i) {
        click(f.view, f.item(u"setlistAddSongsPill"_s));
        f.pump();
    }
    QTRY_VERIFY(f.item(u"songPickerRow_202"_s));
    // The personal set lists the personal library, by title.
    const RecordedRequest listed = f.service.requests(u"GET"_s, u"/song"_s).last();
    QCOMPARE(listed.query.queryItemValue(u"scope"_s), u"personal"_s);
    QCOMPARE(listed.query.queryItemValue(u"sort_by"_s), u"title"_s);
    f.press(u"songPickerRow_202"_s);
    f.press(u"dialogPrimaryButton"_s);
    QTRY_VERIFY(!f.item(u"addSongsToSetlistDialog"_s));
    // One request with one song is expected, and a song picked without further settings goes in
    // with no transposition.
    QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/setlist/5/songs/batch"_s),
             QStringList{u"{\"songs\":[{\"song_id\":202,\"transpose_steps\":0}]}"_s});
    // More reads than before is enough; the exact number is left open, since the page may read the
    // set more than once.
    QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist/5"_s) > reads);
}

void SetlistsPagesTest::participantDialogSavesTheChosenMembers()
{
    Json row = dated(setlistRowJson(5, u"Evensong"_s, 4), 3);
    Json detail = row;
    detail["songs"] = fourSongs();
    Pages f(listOf({row}));
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    // This test needs names to show in the checklist, so the member reply is set here with two
    // accepted members, 7 and 8.
    f.service.on(u"GET"_s, u"/organization/4/members"_s,
                 FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 4},
                                                                 {"user_id", 7},
                                                                 {"status", "ACCEPTED"},
                                                                 {"role", "OWNER"},
                                                                 {"first_name", "Ann"},
                                                                 {"last_name", "Lee"}},
                                                            Json{{"organization_id", 4},
                                                                 {"user_id", 8},
                                                                 {"status", "ACCEPTED"},
                                                                 {"role", "MEMBER"},
                                                                 {"first_name", "Mara"},
                                                                 {"last_name", "Stone"}}}))));
    f.service.on(u"POST"_s, u"/setlist/5/participants"_s,
                 FakeReply::json(201, envelope(participantJson(8, "Mara"))));
    QVERIFY(f.show(u"SetlistDetailScreen"_s,
                   {{u"setlistId"_s, 5},
                    {u"setlist"_s, QVariant::fromValue(SetlistResponse::fromJson(row))}}));
    QTRY_VERIFY(f.item(u"participantsAddPill"_s));
    f.registry.clock.advance(2s);
    f.pump();
    // As with the song picker, the tap is repeated at most three times until the dialog is open.
    for (int i = 0; i < 3 && !f.item(u"addParticipantDialog"_s); ++i) {
        click(f.view, f.item(u"participantsAddPill"_s));
        f.pump();
    }
    QTRY_VERIFY(f.item(u"checklistOption_8"_s));
    f.press(u"checklistOption_8"_s);
    f.shoot(u"setlists-participant-dialog-picked.png"_s);
    // The new detail must be in place before the dialog is confirmed. Otherwise a read that
    // follows the save would return the set without Mara.
    detail["participants"] = Json::array({participantJson(8, "Mara")});
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    f.press(u"dialogPrimaryButton"_s);
    QTRY_VERIFY(!f.item(u"addParticipantDialog"_s));
    // Just the newly ticked member is sent, in a single request.
    QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/setlist/5/participants"_s),
             QStringList{u"{\"user_id\":8}"_s});
    QTRY_VERIFY(f.item(u"participant_8"_s));
}

void SetlistsPagesTest::emptySetInAnEmptyLibraryAsksForSongs()
{
    Json row = dated(setlistRowJson(5, u"Evensong"_s), 3);
    Json detail = row;
    detail["songs"] = Json::array();
    Pages f(listOf({row}));
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    // Just the id is passed, without the list row that other detail tests hand over.
    QVERIFY(f.show(u"SetlistDetailScreen"_s, {{u"setlistId"_s, 5}}));
    QTRY_VERIFY(f.item(u"setlistSongsEmpty"_s));
    QTRY_COMPARE(f.item(u"setlistSongsEmpty"_s)->property("title").toString(), u"No songs yet"_s);
    // With no songs in the library there is nothing to pick, so the message asks the user to write
    // or import one.
    QCOMPARE(f.item(u"setlistSongsEmpty"_s)->property("message").toString(),
             u"Write or import a song to get started."_s);
    f.shoot(u"setlists-detail-empty.png"_s);
}

// The rows cover both limits: 0 has an empty text, which stands for no badge at all, and 99 and
// 100 lie on either side of the change to 99+.
void SetlistsPagesTest::unreadBadgeShowsTheCountUpTo99_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("seven") << 7 << u"7"_s;
    QTest::newRow("ninety-nine") << 99 << u"99"_s;
    QTest::newRow("a hundred") << 100 << u"99+"_s;
}

void SetlistsPagesTest::unreadBadgeShowsTheCountUpTo99()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    Pages f;
    // The count is written into the QML source, so each row builds a new badge with its number
    // already set.
    const QByteArray qml =
        "import QtQuick\nimport Melodeck.Setlists\n"
        "Rectangle { color: \"#1A1A2E\"; ChatUnreadBadge { x: 20; y: 20; count: " +
        QByteArray::number(count) + " } }";
    QVERIFY(showScreenQml(f.view, f.container(), qml, u"badge"_s, {120, 60}));
    QQuickItem *badge = findVisibleItem(f.view.contentItem(), u"chatUnreadBadge"_s);
    // The badge must be there exactly when a text is expected. For 0 the pointer is null, hence
    // the test before its text is read.
    QCOMPARE(badge != nullptr, !text.isEmpty());
    if (badge)
        QCOMPARE(findVisibleItem(badge, u"chatUnreadBadgeText"_s)->property("text").toString(),
                 text);
    // The picture is taken for one row, because all rows would write to the same file name.
    if (count == 100)
        f.shoot(u"setlists-chat-unread-badge.png"_s);
}

void SetlistsPagesTest::heroArtworkRepaintsOnlyForNewColours()
{
    Pages f;
    QVERIFY(f.show(u"NextSetHeroSurface"_s, {{u"radius"_s, 24}}, {400, 220}));
    QTRY_VERIFY(f.item(u"nextSetHeroArtwork"_s));
    QQuickItem *artwork = f.item(u"nextSetHeroArtwork"_s);
    QTRY_VERIFY(artwork->property("paintCount").toInt() > 0);
    f.shoot(u"setlists-next-set-hero.png"_s);
    // How many paints the first display takes is left open, so the later checks are relative to
    // this number.
    const int painted = artwork->property("paintCount").toInt();

    // Writing the value a property already has is not a change. The pump gives an unwanted repaint
    // the chance to happen before the count is compared.
    artwork->setProperty("primaryColor", artwork->property("primaryColor"));
    f.pump();
    QCOMPARE(artwork->property("paintCount").toInt(), painted);
    artwork->setProperty("secondaryColor", QColor(u"#10B981"_s));
    // One new colour must cost exactly one repaint, so a count that runs further ahead is a
    // failure too.
    QTRY_COMPARE(artwork->property("paintCount").toInt(), painted + 1);
}

QTEST_MAIN(SetlistsPagesTest)
#include "test_setlists_pages.moc"
