/*
 * Tests the unused accounts page, mostly through its state object and, in the last two tests, on
 * the QML screen. A purge takes two POSTs to the same path: a dry run supplies the preview, the
 * state then asks for confirmation, and a confirmed answer sends the real purge, after which the
 * list is loaded again. UnusedFixture joins the service, the state and the means to answer that
 * question, and its counts of requests show how far a purge got. Time is moved by hand on the
 * fixture's clock, which makes the delays of typing and fading exact.
 */
#include "admin_screen_fixture.h"
#include "admin_unused_accounts_screen_state.h"
#include "features/auth/application/user_me_notifier.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "screen_test_case.h"

#include <QTest>
#include <QTimer>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace std::chrono_literals;

namespace {

const QString kUnused = u"/admin/users/unused"_s;
// The preview and the deletion share this path and differ in dry_run, so scripts look into the
// body to tell them apart.
const QString kPurge = u"/admin/users/unused/purge"_s;

// The optional fields vary with the id: odd ids have a language, multiples of 3 a code request. Id
// 5 has just the language, id 6 just the request, id 3 both and id 2 neither, so the first page
// covers all four cases.
Json account(qint64 id)
{
    return {{"id", id},
            {"email", u"trial%1@example.com"_s.arg(id).toStdString()},
            {"language_code", id % 2 ? Json("de") : Json(nullptr)},
            {"created_at", "2026-01-02T10:00:00Z"},
            {"otp_requested_at", id % 3 ? Json(nullptr) : Json("2026-01-03T10:00:00Z")}};
}

// `total` accounts from id 1, in pages as asked.
void scriptList(FakeService &service, int total)
{
    service.on(u"GET"_s, kUnused, [total](const RecordedRequest &request) {
        const int page = request.query.queryItemValue(u"page"_s).toInt();
        const int size = request.query.queryItemValue(u"page_size"_s).toInt();
        Json items = Json::array();
        // The last page is cut at the total: with 120 accounts in pages of 50, page 3 runs from
        // 101 to 120. Page 4 would start at 151 and come out empty.
        for (int id = (page - 1) * size + 1; id <= std::min(page * size, total); ++id)
            items.push_back(account(id));
        return FakeReply::json(
            200, Json{{"meta", {{"page", page}, {"page_size", size}, {"total_items", total}}},
                      {"content", items}});
    });
}

// Left at its default, remaining is null: the service gives no number of accounts still to purge.
Json purgeReply(bool dryRun, const Json &deleted, const Json &skipped = Json::array(),
                const Json &remaining = nullptr)
{
    return envelope({{"dry_run", dryRun},
                     {"min_age_hours", 24},
                     {"deleted", deleted},
                     {"skipped", skipped},
                     {"remaining", remaining}});
}

// The state is declared after the fixture and so destroyed before it, while the container it is
// attached to still exists.
struct UnusedFixture
{
    AdminFixture fixture;
    AdminUnusedAccountsScreenState state;

    // By default 120 accounts fill two pages of 50 and a third of 20.
    explicit UnusedFixture(int total = 120)
    {
        scriptList(fixture.service, total);
        fixture.loadAdmin();
        state.attach(*fixture.registry.container);
    }
    // Counts since the start of the test. The first load makes it 1, so a 2 further down means
    // that the list was asked for once more.
    int lists() const { return fixture.service.count(u"GET"_s, kUnused); }
    int purges() const { return fixture.service.count(u"POST"_s, kPurge); }
    // Waits for at least one account, so it is of no use with a total of 0.
    bool loaded()
    {
        return fixture.waitUntil(
            [&] { return !state.initialLoading() && state.accounts().size() > 0; });
    }
    // Settling first finishes what is already queued at the old time, so a delay just started is
    // measured from there. Settling again carries out what the advance set off.
    void pass(std::chrono::milliseconds time)
    {
        fixture.registry.settle();
        fixture.registry.clock.advance(time);
        fixture.registry.settle();
    }
    // Answers the next confirmation with `answer` once the dialog would show.
    void answerWith(const QVariant &answer)
    {
        // Connected before the purge starts, since the question comes while the purge is being
        // waited for. The connection serves one question; a second one would stay unanswered.
        QObject::connect(
            &state, &AdminUnusedAccountsScreenState::confirmationNeeded, &state,
            [this, answer] {
                // Answered from the event loop and not inside the signal, so the code that asked
                // has gone on to wait for its answer, as with a real dialog.
                QTimer::singleShot(0, &state, [this, answer] { state.answerConfirmation(answer); });
            },
            Qt::SingleShotConnection);
    }
    bool purge(bool selectedOnly)
    {
        bool done = false;
        // A coroutine lambda keeps its captures in the lambda object and not in the coroutine. It
        // therefore needs a name and a life as long as the task; called as a temporary, it would
        // leave the references dangling after the first suspension.
        auto flow = [&]() -> QCoro::Task<> {
            co_await state.runPurge(selectedOnly);
            done = true;
        };
        // Holds the task while the event loop works on it.
        auto running = flow();
        return fixture.waitUntil([&] { return done; });
    }
};

} // namespace

// The unused accounts page: its filters, selection and endless paging, and the purge flow with
// its dialog and outcomes.
class AdminUnusedScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    // QML warnings are gathered per test: emptied here, checked in cleanup().
    void init()
    {
        qmlWarnings().clear();
        Translator::instance().setLocale(AppLocale::english());
    }
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void typingMakesOneRequestAndPendingTextDisablesTheActions()
    {
        UnusedFixture f;
        QVERIFY(f.loaded());
        // One day is the default age, which appears as min_age_hours=24 in the requests.
        QCOMPARE(f.state.minAgeDays(), 1);
        QCOMPARE(f.lists(), 1);
        f.state.toggle(1);
        QCOMPARE(f.state.selectedCount(), 1);
        f.state.searchChanged(u"t"_s);
        // The selection goes with the first letter typed, before any new list has been asked for:
        // the chosen rows may not match the search.
        QCOMPARE(f.state.selectedCount(), 0);
        // Typed text not yet applied: every purge action, row taps and the retry wait.
        QVERIFY(f.state.hasPendingFilters());
        QVERIFY(!f.state.canAct());
        QVERIFY(!f.state.canSelectLoaded());
        QVERIFY(!f.state.rowTappable(2));
        QVERIFY(!f.state.canRetry());
        // Each letter starts the wait of 300 ms again. Typed at 0, 100 and 200 ms, the text is
        // sent at 500: after 299 ms more there is still one request, and one more millisecond
        // sends the second.
        f.pass(100ms);
        f.state.searchChanged(u"tr"_s);
        f.pass(100ms);
        f.state.searchChanged(u"tri"_s);
        f.pass(299ms);
        QCOMPARE(f.lists(), 1);
        f.pass(1ms);
        QVERIFY(f.fixture.waitUntil([&] { return f.lists() == 2; }));
        // The whole query is compared: the search starts again at page 1 and carries the last text
        // alone, with no request for "t" or "tr".
        QCOMPARE(f.fixture.service.requests(u"GET"_s, kUnused).last().query.toString(),
                 u"page=1&page_size=50&min_age_hours=24&search=tri"_s);
        QVERIFY(!f.state.hasPendingFilters());
    }

    void selectLoadedStopsAtAThousand()
    {
        UnusedFixture f;
        QVERIFY(f.loaded());
        f.state.loadNextPageIfNeeded(100, 500);
        // Each page has to arrive before the next is asked for. The list grows from 50 to 100 and
        // then to 120.
        QVERIFY(f.fixture.waitUntil([&] { return f.state.accounts().size() == 100; }));
        f.state.loadNextPageIfNeeded(100, 500);
        QVERIFY(f.fixture.waitUntil([&] { return f.state.accounts().size() == 120; }));
        // None of these 950 ids is in the list, so they fill the selection without taking any
        // loaded account.
        for (qint64 id = 10001; id <= 10950; ++id)
            f.state.toggle(id);
        QCOMPARE(f.state.selectedCount(), 950);
        QVERIFY(f.state.canSelectLoaded());
        f.state.selectLoaded();
        QCOMPARE(f.state.selectedCount(), 1000);
        // 950 picks leave room for 50, so of the 120 loaded accounts just ids 1 to 50 are added,
        // behind the earlier ones and in the list's order.
        QCOMPARE(f.state.selectedIds().at(950), 1);
        QCOMPARE(f.state.selectedIds().last(), 50);
        QVERIFY(!f.state.canSelectLoaded());
        // At the limit a new row cannot be tapped, but a selected one can, or there would be no
        // way to take it out again. Toggling an unselected id changes nothing then.
        QVERIFY(!f.state.rowTappable(51));
        QVERIFY(f.state.rowTappable(50));
        f.state.toggle(51);
        QCOMPARE(f.state.selectedCount(), 1000);
        f.state.toggle(50);
        QCOMPARE(f.state.selectedCount(), 999);
    }

    // The second row mixes one deletion with two refusals: it checks the singular in the message
    // and the wording for each reason.
    void purgeOfThreeSelected_data()
    {
        QTest::addColumn<QByteArray>("purged");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("skipped");
        QTest::newRow("all deleted") << QByteArray(R"({"deleted":[2,4,6],"skipped":[]})")
                                     << u"Deleted 3 accounts."_s << QStringList();
        QTest::newRow("two skipped")
            << QByteArray(
                   R"({"deleted":[4],"skipped":[{"id":2,"reason":"not_found"},{"id":6,"reason":"not_unused"}]})")
            << u"Deleted 1 account."_s
            << QStringList{u"#2 · no longer exists"_s, u"#6 · no longer unused"_s};
    }

    void purgeOfThreeSelected()
    {
        QFETCH(QByteArray, purged);
        QFETCH(QString, message);
        QFETCH(QStringList, skipped);
        UnusedFixture f;
        QVERIFY(f.loaded());
        const Json reply = Json::parse(purged.toStdString());
        // The dry run repeats the ids it was sent, as if all could be deleted. What the data row
        // says applies to the real purge, so accounts can drop out between preview and deletion.
        f.fixture.service.on(u"POST"_s, kPurge, [reply](const RecordedRequest &request) {
            const Json body = request.json();
            if (body["dry_run"].get<bool>())
                return FakeReply::json(200, purgeReply(true, body["user_ids"]));
            return FakeReply::json(200, purgeReply(false, reply["deleted"], reply["skipped"]));
        });
        // Picked out of order, to show that the ids are sent as chosen and not sorted.
        for (const qint64 id : {6, 2, 4})
            f.state.toggle(id);
        f.answerWith(true);
        QVERIFY(f.purge(true));
        const auto sent = f.fixture.service.requests(u"POST"_s, kPurge);
        QCOMPARE(sent.size(), 2);
        // Compared as text, which checks the order of the ids and of the keys and that no other
        // field is sent. The second body may differ in dry_run alone.
        QCOMPARE(QString::fromStdString(sent.at(0).json().dump()),
                 u"{\"user_ids\":[6,2,4],\"min_age_hours\":24,\"dry_run\":true}"_s);
        QCOMPARE(QString::fromStdString(sent.at(1).json().dump()),
                 u"{\"user_ids\":[6,2,4],\"min_age_hours\":24,\"dry_run\":false}"_s);
        QCOMPARE(f.state.resultMessage(), message);
        // skipped() is a list of variants, so the expected strings are turned into one as well.
        QCOMPARE(f.state.skipped(), QVariant(skipped).toList());
        // Emptied even where accounts were skipped: nothing of a finished purge stays selected.
        QCOMPARE(f.state.selectedCount(), 0);
        QVERIFY(!f.state.busy());
        QVERIFY(f.fixture.waitUntil([&] { return f.lists() == 2; }));
    }

    void aDismissedDialogPurgesNothing()
    {
        UnusedFixture f;
        QVERIFY(f.loaded());
        // Json{3} in braces is a list with one id, not the number 3.
        f.fixture.service.on(u"POST"_s, kPurge, FakeReply::json(200, purgeReply(true, Json{3})));
        f.state.toggle(3);
        // An invalid variant is what a dialog closed without a choice gives.
        f.answerWith(QVariant());
        QVERIFY(f.purge(true));
        // The one POST is the dry run. Nothing was deleted, so the selection stays and no outcome
        // is shown.
        QCOMPARE(f.purges(), 1);
        QCOMPARE(f.state.resultMessage(), QString());
        QCOMPARE(f.state.selectedCount(), 1);
        QVERIFY(!f.state.busy());
    }

    // Once the real purge has been sent, a lost connection does not tell whether it was carried
    // out. The state has to say so and cannot report a plain failure.
    void aNetworkFailureAfterConfirmingLeavesTheOutcomeUnknown()
    {
        UnusedFixture f;
        QVERIFY(f.loaded());
        f.fixture.service.on(u"POST"_s, kPurge, [](const RecordedRequest &request) {
            if (request.json()["dry_run"].get<bool>())
                return FakeReply::json(200, purgeReply(true, Json{3}));
            return FakeReply::noAnswer();
        });
        f.state.toggle(3);
        f.answerWith(true);
        bool done = false;
        // Written out instead of using f.purge(), because the wait below has to cut the connection
        // as well as look for the end.
        auto flow = [&]() -> QCoro::Task<> {
            co_await f.state.runPurge(true);
            done = true;
        };
        auto running = flow();
        QVERIFY(f.fixture.waitUntil([&] {
            // The real purge reaches the service at some moment after the confirmation, so held
            // requests are closed on every look until one was there and the flow has ended.
            f.fixture.service.closeHeld();
            return done;
        }));
        QVERIFY(f.state.resultMessage().startsWith(
            u"The purge may not have finished: which accounts were deleted cannot be told.\n"_s));
        // The sentence with its line break has 77 characters, so a length above 80 shows that the
        // error's own text follows it.
        QVERIFY(f.state.resultMessage().size() > 80);
        // The chosen accounts may be gone, so the selection is dropped and the list is asked for
        // again.
        QCOMPARE(f.state.selectedCount(), 0);
        QVERIFY(f.fixture.waitUntil([&] { return f.lists() == 2; }));
    }

    // A purge the client refuses before sending deleted nothing: the error alone, selection kept.
    void aPurgeRefusedBeforeSendingKeepsTheSelection()
    {
        UnusedFixture f;
        QVERIFY(f.loaded());
        // The preview names 1001 accounts, one above the 1000 that a selection can hold.
        Json many = Json::array();
        for (qint64 id = 1; id <= 1001; ++id)
            many.push_back(id);
        f.fixture.service.on(u"POST"_s, kPurge, FakeReply::json(200, purgeReply(true, many)));
        f.state.toggle(3);
        f.answerWith(true);
        QVERIFY(f.purge(true));
        // Just the dry run arrived. The confirmed purge was stopped on the client's side, so
        // unlike after a lost connection the outcome is known and one account stays selected.
        QCOMPARE(f.purges(), 1);
        QCOMPARE(f.state.resultMessage(), u"The request failed."_s);
        QCOMPARE(f.state.selectedCount(), 1);
        QVERIFY(!f.state.busy());
    }

    void deleteAllWithASearchOffersTheNextBatch()
    {
        UnusedFixture f;
        QVERIFY(f.loaded());
        f.state.searchChanged(u"trial"_s);
        // Applies the typed text at once, without the clock being moved past the typing delay.
        f.state.submitSearch();
        QVERIFY(f.fixture.waitUntil([&] { return f.lists() == 2 && !f.state.initialLoading(); }));
        // From here on the list fills whatever page size is asked for and reports 2500 matches, so
        // one request can yield a whole batch.
        f.fixture.service.on(u"GET"_s, kUnused, [](const RecordedRequest &request) {
            const int size = request.query.queryItemValue(u"page_size"_s).toInt();
            Json items = Json::array();
            for (int id = 1; id <= size; ++id)
                items.push_back(account(id));
            return FakeReply::json(
                200, Json{{"meta", {{"page", 1}, {"page_size", size}, {"total_items", 2500}}},
                          {"content", items}});
        });
        f.fixture.service.on(u"POST"_s, kPurge, [](const RecordedRequest &request) {
            const Json body = request.json();
            // The reply gives no remaining number. The 1,500 below has to come from the list's
            // total: 2500 matches less the 1000 in the batch.
            return FakeReply::json(200, purgeReply(body["dry_run"].get<bool>(), body["user_ids"]));
        });
        QVariantMap preview;
        // The preview is copied while the question is being asked; after the purge it need not be
        // there any more. The answer comes later from the event loop, so it cannot overtake this.
        QObject::connect(&f.state, &AdminUnusedAccountsScreenState::confirmationNeeded, &f.state,
                         [&] { preview = f.state.preview(); });
        f.answerWith(true);
        QVERIFY(f.purge(false));
        QCOMPARE(preview.value(u"message"_s).toString(),
                 u"1,000 unused accounts will be deleted for good."_s);
        QCOMPARE(preview.value(u"searchScope"_s).toString(),
                 u"Only accounts whose e-mail matches “trial”."_s);
        QCOMPARE(preview.value(u"remaining"_s).toString(),
                 u"1,500 more matching accounts remain for a next batch."_s);
        QCOMPARE(f.state.resultMessage(), u"Deleted 1,000 accounts."_s);
        // The offer outlives the dialog: the same sentence is there again beside the result, for
        // the next batch.
        QCOMPARE(f.state.pendingRemaining(),
                 u"1,500 more matching accounts remain for a next batch."_s);
    }

    void anotherAdminEmptiesTheDialog()
    {
        UnusedFixture f;
        QVERIFY(f.loaded());
        f.fixture.service.on(u"POST"_s, kPurge, FakeReply::json(200, purgeReply(true, Json{3})));
        f.state.toggle(3);
        bool asked = false;
        QObject::connect(&f.state, &AdminUnusedAccountsScreenState::confirmationNeeded, &f.state,
                         [&] { asked = true; });
        // Started without f.purge(), which would wait for the end: here the flow has to stay at
        // its question while the admin changes.
        auto running = f.state.runPurge(true);
        QVERIFY(f.fixture.waitUntil([&] { return asked; }));
        QVERIFY(f.state.previewAdminHolds());
        f.fixture.setMe(true, 8);
        // Reading the user again is what brings admin 8 into the container; settling passes the
        // change on to the state.
        static_cast<void>(await(f.fixture.registry.container->notifier(userMeProvider).refresh()));
        f.fixture.registry.settle();
        QVERIFY(!f.state.previewAdminHolds());
        // Even a confirmation deletes nothing now, since the preview was made for the admin
        // before. The count stays at the one dry run.
        f.state.answerConfirmation(true);
        f.fixture.registry.settle();
        QCOMPARE(f.purges(), 1);
    }

    // Entering and leaving selection mode cross-fades the header's controls and slides them
    // sideways while their room turns to the new group's width; the group on its way out
    // takes no input.
    void theHeaderControlsCrossFade()
    {
        AdminScreenFixture fixture({1280, 860});
        QVERIFY(fixture.view);
        scriptList(fixture.service, 120);
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        const auto navigator = fixture.registry.container->read(rootNavigatorProvider);
        openAdminUnusedAccounts(*fixture.registry.container, navigator->navigator(), true);
        QTRY_VERIFY(fixture.item(u"admin-unused-1"_s));
        fixture.pass();
        auto *state = fixture.item(u"adminUnusedAccountsScreen"_s)
                          ->findChild<AdminUnusedAccountsScreenState *>();
        QQuickItem *actions = fixture.item(u"adminUnusedSelectionActions"_s);
        QQuickItem *idle = fixture.item(u"adminUnusedIdleActions"_s);
        QVERIFY(state && actions && idle);
        // The selection's controls do not exist until the first account is chosen.
        QVERIFY(!fixture.item(u"adminUnusedSelectionGroup"_s));
        const double idleWidth = actions->width();
        QCOMPARE(idleWidth, idle->implicitWidth());

        // Selects through the screen's own state, so the header reacts as it would to a tapped
        // row.
        state->toggle(1);
        QQuickItem *selection = findItem(actions, u"adminUnusedSelectionGroup"_s);
        QVERIFY(selection);
        // The group's width is its row's, laid out at the next polish ("Delete 1", no longer
        // "Delete 0"); the registry's clock stands still meanwhile.
        QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
        const double selectionWidth = selection->implicitWidth();
        QVERIFY(selectionWidth > idleWidth);
        // Nothing has moved yet, and select-loaded already takes no input.
        QCOMPARE(idle->opacity(), 1.0);
        QVERIFY(!idle->isEnabled());
        QVERIFY(selection->isEnabled());
        QCOMPARE(actions->width(), idleWidth);
        fixture.registry.settle();
        fixture.registry.clock.advance(96ms);
        // 96 ms of a 180 ms fade is just over half. The bounds of 0.3 and 0.7 leave the easing
        // curve free but rule out a jump.
        QVERIFY(idle->opacity() > 0.3 && idle->opacity() < 0.7);
        QCOMPARE(selection->opacity(), 1 - idle->opacity());
        // Centred in the room, the group would stand at half the difference of the widths: -50 for
        // a group of 300 in a room of 200. A larger x means that it is still to the right of its
        // place and sliding in.
        QVERIFY(selection->x() > (actions->width() - selectionWidth) / 2);
        QVERIFY(actions->width() > idleWidth && actions->width() < selectionWidth);
        fixture.registry.clock.advance(96ms);
        // The fade has ended (180 ms); the room still grows (220 ms).
        QVERIFY(!idle->isVisible());
        QCOMPARE(selection->opacity(), 1.0);
        QVERIFY(actions->width() < selectionWidth);
        // 96 + 96 + 40 makes 232 ms, past the 220 ms of the width. Group and room are equally wide
        // then, which puts x at 0.
        fixture.pass(40ms);
        QCOMPARE(actions->width(), selectionWidth);
        QCOMPARE(selection->x(), 0.0);
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(), u"admin-unused-workspace-selecting.png"_s);

        state->clearSelection();
        // The rule holds the other way round too: the group that is leaving stops taking input at
        // once, before it has faded.
        QVERIFY(!selection->isEnabled());
        fixture.registry.settle();
        fixture.registry.clock.advance(96ms);
        QVERIFY(idle->isVisible() && idle->opacity() > 0.3 && idle->opacity() < 0.7);
        fixture.pass();
        QVERIFY(!selection->isVisible());
        QCOMPARE(actions->width(), idleWidth);
    }

    void screens_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::newRow("workspace") << true;
        QTest::newRow("phone") << false;
    }

    void screens()
    {
        QFETCH(bool, workspace);
        AdminScreenFixture fixture(workspace ? QSize(1280, 860) : QSize(420, 860));
        QVERIFY(fixture.view);
        scriptList(fixture.service, 2500);
        fixture.service.on(u"POST"_s, kPurge, [](const RecordedRequest &request) {
            const Json body = request.json();
            const bool dry = body["dry_run"].get<bool>();
            // Without a search or a selection the body may come without user_ids, and accounts 1
            // and 2 stand in for the service's own choice. Account 12 is skipped and 400 remain,
            // so that the outcome has all its parts to show.
            return FakeReply::json(
                200, purgeReply(dry, body.contains("user_ids") ? body["user_ids"] : Json{1, 2},
                                Json{{{"id", 12}, {"reason", "not_found"}}}, 400));
        });
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        const auto navigator = fixture.registry.container->read(rootNavigatorProvider);
        openAdminUnusedAccounts(*fixture.registry.container, navigator->navigator(), workspace);
        QTRY_VERIFY(fixture.item(u"admin-unused-1"_s));
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        const QString layout = workspace ? u"workspace"_s : u"phone"_s;
        saveScreenshot(fixture.view->grabWindow(), u"admin-unused-%1.png"_s.arg(layout));
        auto *state = fixture.item(u"adminUnusedAccountsScreen"_s)
                          ->findChild<AdminUnusedAccountsScreenState *>();
        QVERIFY(state);
        // The screen's entry point for a purge: it returns at once, and the test follows it by
        // what appears on the screen.
        state->purge(false);
        QTRY_VERIFY(fixture.item(u"adminUnusedPurgeDialog"_s));
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(), u"admin-unused-%1-dialog.png"_s.arg(layout));
        // Closes the dialog with true, the value that confirms. The argument is passed as a
        // QVariant because that is how QML functions take untyped parameters.
        QMetaObject::invokeMethod(fixture.item(u"adminUnusedPurgeDialog"_s), "close",
                                  Q_ARG(QVariant, true));
        // The offer to go on appears because the reply left 400 accounts.
        QTRY_VERIFY(fixture.item(u"adminUnusedContinue"_s));
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(), u"admin-unused-%1-outcome.png"_s.arg(layout));
    }
};

QTEST_MAIN(AdminUnusedScreensTest)
#include "test_admin_unused_screens.moc"
