/*
 * Drives the library's add, delete and copy dialogs in a real QML scene and checks what they send,
 * show and report. A test scripts replies on the fake service, starts a workflow on the root item
 * or on the SongActionsHost, clicks items by object name, then compares recorded requests, toasts
 * and visible items. The service, container and toasts are all reached through m_view, which
 * init() builds anew for each data row and cleanup() destroys. Replies have to be scripted before
 * the step that requests them. Replies held back with noAnswer() and a clock moved by hand make
 * the states in between observable.
 */
#include "idle_frames.h"
#include "library_view_fixture.h"

#include "accessibility_settings.h"
#include "components/app_toast_notifier.h"
#include "features/library/all_songs_state.h"
#include "features/library/bulk_song_copy_notifier.h"
#include "features/library/bulk_song_delete.h"
#include "features/library/library_overrides.h"
#include "features/library/song_actions_helper.h"
#include "features/library/song_actions_host.h"
#include "features/library/songbook_copy_notifier.h"
#include "features/library/songbook_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "screen_test_case.h"

#include <QFile>
#include <QTemporaryDir>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// One organisation as a test wants it listed. The owner is the part that matters: compared with
// user 7, it decides whether scriptOrganizations() also scripts a members route.
struct Organization
{
    qint64 id;
    qint64 ownerId;
    const char *name;
};

// Only id, name and owner vary between tests; type and timestamps are fixed because no test here
// looks at them.
Json organizationJson(const Organization &organization)
{
    return Json{{"id", organization.id},
                {"name", organization.name},
                {"owner_id", organization.ownerId},
                {"organization_type", "BAND"},
                {"created_at", "2024-01-01T00:00:00Z"},
                {"updated_at", "2024-01-01T00:00:00Z"}};
}

// The user (id 7) and their organisations; the user owns those with owner 7 and is no
// member of the others.
void scriptOrganizations(FakeService &service, const QList<Organization> &organizations)
{
    // The signed-in user has to be known as well, since ownership is judged by comparing owner ids
    // with this user's id.
    service.on(u"GET"_s, u"/user/me"_s, FakeReply::json(200, envelope(meJson())));
    Json list = Json::array();
    for (const Organization &organization : organizations) {
        list.push_back(organizationJson(organization));
        // For an organisation of someone else the members are looked up too, and the empty list
        // says that the user is not among them. With {30, 9, "Other"} this scripts
        // /organization/30/members.
        if (organization.ownerId != 7) {
            service.on(u"GET"_s, u"/organization/%1/members"_s.arg(organization.id),
                       FakeReply::json(200, envelope(Json::array())));
        }
    }
    service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(list)));
}

// The membership's own id is kept apart from the song's, so song 11 gets membership 111 and mixing
// up the two ids would show. The order index is 0 for every song, so nothing can be concluded from
// it.
Json membership(qint64 songbookId, qint64 songId)
{
    return Json{{"id", 100 + songId},
                {"songbook_id", songbookId},
                {"song_id", songId},
                {"order_index", 0},
                {"added_at", "2026-01-01T10:00:00Z"}};
}

// The invokable methods take their ids as a QVariantList, and Q_ARG has to name exactly that type
// for the call to be matched.
QVariantList variantIds(const QList<qint64> &ids)
{
    QVariantList list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}

// An existing song that a copied song may collide with. Its change time is the instant localTime()
// formats for the review's text, so the two have to be changed together.
Json candidate(qint64 songId, const char *title)
{
    return Json{{"song_id", songId},
                {"title", title},
                {"updated_at", "2026-02-03T14:05:00Z"},
                {"user_id", 7}};
}

// Without conflicts the song needs no decision and is copied as it is; with one or more candidates
// it turns up in the review.
Json previewSong(qint64 sourceSongId, const char *title, Json conflicts = Json::array())
{
    return Json{{"source_song_id", sourceSongId}, {"title", title}, {"conflicts", conflicts}};
}

} // namespace

// The library's workflows driven through their dialogs against the fake service.
class TestLibraryFlows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first init(), so the QML holders are registered by the time a view
    // loads the library's QML.
    void initTestCase()
    {
        setUpScreenTests();
        registerLibraryQmlHolders();
    }
    // Runs after the last cleanup(), which still reads the collected warnings.
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    // Runs before each data row as well as each test, so no row sees requests, toasts or provider
    // state of the one before.
    void init()
    {
        // Cleared before the view is built, so that warnings raised while its QML loads count
        // against this test.
        qmlWarnings().clear();
        m_view = std::make_unique<LibraryViewFixture>();
        QVERIFY(m_view->show());
        toasts().attachHost();
    }
    // Qt Test calls this after a failed test too, so a QVERIFY that returns early still gets its
    // view destroyed.
    void cleanup()
    {
        // The view goes first, so that warnings raised while its QML is torn down are part of the
        // comparison below.
        m_view.reset();
        // Comparing the joined text with an empty string, rather than checking a count, prints the
        // warnings themselves on failure.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // --- add to songbook -------------------------------------------------------------

    void addToSongbookPostsOnlyMissingSongs_data()
    {
        // "present" are the songs songbook 1 already holds, "posted" the ids expected to be sent
        // for the selection 11, 12, 13, in that order. With 11 and 13 present only 12 is left;
        // with all three present nothing is sent and the toast says so.
        QTest::addColumn<QList<qint64>>("present");
        QTest::addColumn<QList<qint64>>("posted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("two of three present")
            << QList<qint64>{11, 13} << QList<qint64>{12} << u"Added to Hymns"_s;
        QTest::newRow("all present")
            << QList<qint64>{11, 12, 13} << QList<qint64>{} << u"Already in Hymns"_s;
    }
    void addToSongbookPostsOnlyMissingSongs()
    {
        QFETCH(QList<qint64>, present);
        QFETCH(QList<qint64>, posted);
        QFETCH(QString, toast);
        scriptAddToSongbook(present);
        bool succeeded = false;
        // The empty map gives no hint about the songs' library, so the workflow has to find out
        // from the scripted songs that they are personal.
        QVERIFY(QMetaObject::invokeMethod(actions(), "moveSongs",
                                          Q_ARG(QVariantList, variantIds({11, 12, 13})),
                                          Q_ARG(QVariantMap, {}), Q_ARG(QJSValue, QJSValue())));
        // Connecting after the call is early enough, because the workflow cannot finish before the
        // clicks further down.
        connect(actions(), &SongActionsHost::workflowFinished, this,
                [&](const QString &) { succeeded = true; });
        // Personal songs: the personal songbooks only, never the organisation's.
        QTRY_VERIFY(m_view->visible(u"moveSongsOption_1"_s));
        QVERIFY(m_view->visible(u"moveSongsOption_3"_s));
        QVERIFY(!m_view->visible(u"moveSongsOption_2"_s));
        // True only for the row with one missing song, so the second row does not write over its
        // screenshot.
        if (posted.size() == 1) {
            QVERIFY(waitUntilSettled(*m_view->view));
            saveScreenshot(m_view->view->grabWindow(), u"library_add_to_songbook.png"_s);
        }
        QVERIFY(m_view->click(u"moveSongsOption_1"_s));
        QVERIFY(m_view->click(u"dialogPrimaryButton"_s));
        QTRY_VERIFY(succeeded);
        // A body without song_id is recorded as 0 and so fails the comparison instead of being
        // passed over.
        QList<qint64> sent;
        for (const RecordedRequest &request : service().requests(u"POST"_s, u"/songbook/1/songs"_s))
            sent.append(request.json().value("song_id", qint64(0)));
        QCOMPARE(sent, posted);
        QCOMPARE(toasts().message(), toast);
    }

    // Songs of two libraries fit no songbook.
    void addToSongbookOffersNothingForMixedLibraries()
    {
        scriptAddToSongbook({});
        // Song 21 is of organisation 7, while song 11, scripted by scriptAddToSongbook(), is
        // personal.
        service().on(
            u"GET"_s, u"/song/21"_s,
            FakeReply::json(200, envelope(songJson(21, u"Band"_s, u"2026-01-01T10:00:00Z"_s, 7))));
        QVERIFY(QMetaObject::invokeMethod(actions(), "moveSongs",
                                          Q_ARG(QVariantList, variantIds({11, 21})),
                                          Q_ARG(QVariantMap, {}), Q_ARG(QJSValue, QJSValue())));
        QTRY_VERIFY(m_view->visible(u"moveSongsEmpty"_s));
        // Songbook 1 would suit song 11 alone, so its absence shows that the whole selection is
        // taken into account.
        QVERIFY(!m_view->visible(u"moveSongsOption_1"_s));
        QVERIFY(waitUntilSettled(*m_view->view));
        saveScreenshot(m_view->view->grabWindow(), u"library_add_to_songbook_empty.png"_s);
    }

    // A save that fails after one song went in still reloads the songbook's lists, shows
    // the error and keeps the dialog open for another try.
    void addToSongbookFailureAfterAnAddReloadsAndStaysOpen()
    {
        // Scripted first, because the sequence below is meant to take the place of the POST
        // handler this call sets up.
        scriptAddToSongbook({});
        // The first POST, for song 11, succeeds and the second, for song 12, fails, which leaves
        // the songbook half updated.
        service().onSequence(u"POST"_s, u"/songbook/1/songs"_s,
                             {FakeReply::json(200, envelope(membership(1, 11))),
                              FakeReply::json(500, Json{{"detail", "Disk full"}})});
        // The subscription keeps the memberships provider in use for the whole test, so it loads
        // now and has a listener when the failed save makes it stale.
        Subscription memberships = container().listen(songbookMembershipsBySongIdProvider(1),
                                                      [](const auto &, const auto &) {});
        // Waiting for this first load fixes the starting count at 1. Without the wait the later
        // count of 3 could not be split into this load, the save's listing and the reload.
        QTRY_COMPARE(service().count(u"GET"_s, u"/songbook/1/songs"_s), 1);
        // Here the library is stated up front: the flag says it is known, and the invalid QVariant
        // in place of an organisation id stands for personal songs.
        QVERIFY(QMetaObject::invokeMethod(
            actions(), "moveSongs", Q_ARG(QVariantList, variantIds({11, 12})),
            Q_ARG(QVariantMap, (QVariantMap{{u"compatibleOrganizationId"_s, QVariant()},
                                            {u"hasKnownCompatibleOrganizationId"_s, true}})),
            Q_ARG(QJSValue, QJSValue())));
        QVERIFY(m_view->click(u"moveSongsOption_1"_s));
        QVERIFY(m_view->click(u"dialogPrimaryButton"_s));
        QTRY_COMPARE(toasts().kind(), int(AppToast::Error));
        // The save's own listing, then the reload of the memberships.
        QTRY_COMPARE(service().count(u"GET"_s, u"/songbook/1/songs"_s), 3);
        QVERIFY(m_view->visible(u"moveSongsOption_1"_s));
        QVERIFY(m_view->visible(u"dialogPrimaryButton"_s));
        // One request for each song and no more: the failed one is not repeated by itself.
        QCOMPARE(service().count(u"POST"_s, u"/songbook/1/songs"_s), 2);
        // The reload has to come to an end as well, not just be requested, before the dialog is
        // closed.
        QTRY_VERIFY(!container().read(songbookMembershipsBySongIdProvider(1)).isLoading());
        QVERIFY(m_view->click(u"dialogCloseButton"_s));
        QTRY_VERIFY(!m_view->visible(u"moveSongsOption_1"_s));
    }

    // --- shared song actions ----------------------------------------------------------

    void deleteSongsAsksRunsAndReports_data()
    {
        // "texts" overrides the dialog's wording, and an empty map leaves the defaults, which
        // follow the number of ids: one id gives "Delete song?", two give "Delete songs?".
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<QVariantMap>("texts");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stillWorking");
        QTest::addColumn<QString>("toast");
        QTest::newRow("one song") << QVariantList{5} << QVariantMap() << true << u"Delete song?"_s
                                  << u"Still deleting 1 song…"_s << u"Song deleted"_s;
        QTest::newRow("two songs")
            << QVariantList{5, 6} << QVariantMap() << true << u"Delete songs?"_s
            << u"Still deleting 2 songs…"_s << u"2 songs deleted"_s;
        // The waiting text is built from the caller's label and the count, so "Removing…" with two
        // ids is expected to become "Still removing 2 songs…".
        QTest::newRow("removal with own texts")
            << QVariantList{5, 6}
            << QVariantMap{{u"title"_s, u"Remove from songbook?"_s},
                           {u"loadingLabel"_s, u"Removing…"_s},
                           {u"successMessage"_s, u"Removed"_s}}
            << true << u"Remove from songbook?"_s << u"Still removing 2 songs…"_s << u"Removed"_s;
        // On failure the general error text is expected in place of any success message.
        QTest::newRow("failure") << QVariantList{5} << QVariantMap() << false << u"Delete song?"_s
                                 << u"Still deleting 1 song…"_s
                                 << u"Something went wrong. Please try again."_s;
    }
    void deleteSongsAsksRunsAndReports()
    {
        QFETCH(QVariantList, ids);
        QFETCH(QVariantMap, texts);
        QFETCH(bool, succeeds);
        QFETCH(QString, title);
        QFETCH(QString, stillWorking);
        QFETCH(QString, toast);
        // The root item's deleteSongs() starts the workflow with a delete that stays open until
        // finishDelete() is called, so the test decides when and how it ends.
        QVERIFY(QMetaObject::invokeMethod(root(), "deleteSongs", Q_ARG(QVariant, ids),
                                          Q_ARG(QVariant, texts)));
        QTRY_VERIFY(!visibleTexts(title).isEmpty());
        QVERIFY(m_view->click(u"dialogPrimaryButton"_s));
        // The property is invalid or null until the delete has begun. The clock may be moved only
        // after that, or the time would pass before the loading overlay starts to count it.
        QTRY_VERIFY(root()->property("pendingDelete").isValid() &&
                    !root()->property("pendingDelete").isNull());
        // Time passes only by this call, so the overlay reaches its longer "Still…" text without a
        // real wait.
        m_view->fixture->registry.clock.advance(6001ms);
        QTRY_COMPARE(loadingLabel(), stillWorking);
        // Ends the pending delete with the row's outcome, which decides both the toast's text and
        // its kind.
        QVERIFY(QMetaObject::invokeMethod(root(), "finishDelete", Q_ARG(QVariant, succeeds)));
        QTRY_VERIFY(!m_view->visible(u"loadingLabel"_s));
        QTRY_COMPARE(toasts().message(), toast);
        QCOMPARE(toasts().kind(), int(succeeds ? AppToast::Success : AppToast::Error));
    }

    // The set lists' picker opens only once that area has filled its slot.
    void addToSetlistNeedsTheSetListsDialog_data()
    {
        // Each row states whether addSelectedToSetlistDialogProvider holds a dialog's URL.
        QTest::addColumn<bool>("filled");
        QTest::newRow("slot empty") << false;
        QTest::newRow("slot filled") << true;
    }
    void addToSetlistNeedsTheSetListsDialog()
    {
        QFETCH(bool, filled);
        if (filled) {
            // A stand-in picker taking what the set lists' one takes and closing with true.
            QFile picker(m_files.filePath(u"SetlistPicker.qml"_s));
            QVERIFY(picker.open(QIODevice::WriteOnly));
            // The title reads songIds.length, so a dialog created without its songIds would raise
            // a QML warning, and cleanup() would fail on it.
            picker.write("import Melodeck.Components\n"
                         "ConfirmationDialog {\n"
                         "    property var songIds\n"
                         "    property var compatibleOrganizationId\n"
                         "    property bool hasKnownCompatibleOrganizationId\n"
                         "    title: songIds.length + ' songs'\n"
                         "    confirmLabel: 'Add'\n"
                         "}\n");
            // Closing flushes the text to disk before the QML engine loads the file by its URL.
            picker.close();
            // Overrides are handed over when the fixture is constructed, so the view made by
            // init() is replaced by a second one.
            m_view = std::make_unique<LibraryViewFixture>(
                std::vector<Override>{addSelectedToSetlistDialogProvider.overrideWithValue(
                    QUrl::fromLocalFile(picker.fileName()))});
            QVERIFY(m_view->show());
        }
        QVERIFY(QMetaObject::invokeMethod(root(), "addToSetlist",
                                          Q_ARG(QVariant, QVariant(QVariantList{5, 6}))));
        // Without a picker the expected list is empty from the start and the comparison below
        // would pass at once. Letting time go by first is what gives that row its meaning.
        if (filled)
            QVERIFY(m_view->click(u"dialogPrimaryButton"_s));
        else
            proveNothingHappensFor(300);
        QTRY_COMPARE(root()->property("finishedActions").toStringList(),
                     filled ? QStringList{u"setlist"_s} : QStringList());
        QVERIFY(!m_view->visible(u"dialogPrimaryButton"_s));
    }

    // --- bulk delete -----------------------------------------------------------------

    void bulkDeleteRetriesOnlyFailedSongs()
    {
        const FakeReply deleted = FakeReply::json(200, envelope(Json::object()));
        // Songs 1 and 3 are deleted at the first try, 2 and 4 fail once and then succeed, and 5 is
        // held back until releaseHeld().
        for (qint64 id = 1; id <= 5; ++id) {
            const bool fails = id == 2 || id == 4;
            // The last one waits for the test, so the dialog can be seen while it deletes.
            const FakeReply first = fails     ? FakeReply::json(500, Json{{"detail", "Locked"}})
                                    : id == 5 ? FakeReply::noAnswer()
                                              : deleted;
            service().onSequence(u"DELETE"_s, u"/song/%1"_s.arg(id), {first, deleted});
        }
        AllSongsState state;
        state.selectedSongIds = {1, 2, 3, 4, 5};
        // No organisation means a personal song, so all five fall into one group with one button.
        for (qint64 id : state.selectedSongIds)
            state.selectedSongOrganizationIds.insert(id, std::nullopt);
        // The returned handle tells whether the workflow is over, which the end of this test ties
        // to closing the dialog.
        const auto done = start(deleteSelectedSongsFromLibrary(*actions(), state));
        QVERIFY(m_view->click(u"bulkDeleteGroupButton"_s));
        QVERIFY(m_view->click(u"dialogPrimaryButton"_s)); // the confirmation
        // While the group deletes, no way out and no second delete.
        QTRY_COMPARE(service().count(u"DELETE"_s, u"/song/5"_s), 1);
        QVERIFY(!m_view->visible(u"dialogCloseButton"_s));
        // The button stays visible but has lost its handler, either unset or null, so a click on
        // it has nothing to call.
        QVERIFY(!m_view->visible(u"bulkDeleteGroupButton"_s)->property("handler").isValid() ||
                m_view->visible(u"bulkDeleteGroupButton"_s)->property("handler").isNull());
        // Answers the held request for song 5, the last one the group was waiting for.
        service().releaseHeld(deleted);
        // The count now covers only what is left to delete, songs 2 and 4.
        QTRY_COMPARE(groupTexts(u"bulkDeleteGroupCount"_s), QStringList{u"2 songs"_s});
        QCOMPARE(buttonLabel(), u"Try again"_s);
        // Still one request: the failed song waits for the user and is not tried again by itself.
        QCOMPARE(service().count(u"DELETE"_s, u"/song/2"_s), 1);
        // No question the second time, and only the two that failed.
        QVERIFY(m_view->click(u"bulkDeleteGroupButton"_s));
        QTRY_COMPARE(buttonLabel(), u"Deleted"_s);
        // Once nothing is left the label counts the whole group again, 3 from the first round and
        // 2 from the second.
        QCOMPARE(groupTexts(u"bulkDeleteGroupCount"_s), QStringList{u"5 songs"_s});
        // Song 1 stands for those deleted in the first round: the second round must not send it
        // again, while 2 and 4 have two requests each.
        QCOMPARE(service().requests(u"DELETE"_s, u"/song/1"_s).size(), 1);
        QCOMPARE(service().requests(u"DELETE"_s, u"/song/2"_s).size(), 2);
        QCOMPARE(service().requests(u"DELETE"_s, u"/song/4"_s).size(), 2);
        // Deleting everything does not end the workflow; only closing the dialog does.
        QVERIFY(!done->finished);
        QVERIFY(m_view->click(u"dialogCloseButton"_s));
        QTRY_VERIFY(done->finished);
    }

    // Personal first, then the organisations by name whatever the case; a song the selection
    // keeps no library for, and an organisation without the right to edit songs, are locked.
    void bulkDeleteGroupsAndLocks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("wide") << 1000 << u"library_bulk_delete_wide.png"_s;
        QTest::newRow("600 px") << 600 << u"library_bulk_delete_600.png"_s;
    }
    void bulkDeleteGroupsAndLocks()
    {
        QFETCH(int, width);
        QFETCH(QString, screenshot);
        // Resized before the dialog opens, so it is laid out for this width from the start.
        m_view->view->resize(width, 900);
        // User 7 owns 10 and 20 and may delete there; 30 belongs to user 9 and has an empty member
        // list.
        scriptOrganizations(service(),
                            {{10, 7, "zebra band"}, {20, 7, "Alpha Choir"}, {30, 9, "Other"}});
        AllSongsState state;
        state.selectedSongIds = {1, 2, 3, 4, 5};
        // Song 5 is selected but missing from this map, which is different from song 2, whose
        // entry says that it is personal.
        state.selectedSongOrganizationIds = {{1, 10}, {2, std::nullopt}, {3, 20}, {4, 30}};
        const auto done = start(deleteSelectedSongsFromLibrary(*actions(), state));
        QTRY_VERIFY(m_view->visible(u"bulkDeleteGroup_-1"_s));
        // -1 is the personal group and -2 the one for song 5, expected between "Alpha Choir" (20)
        // and "Other" (30); "zebra band" (10) comes last.
        const QList<qint64> order{-1, 20, -2, 30, 10};
        // Comparing each group with the one before it is enough to prove the whole order.
        for (int i = 1; i < order.size(); ++i) {
            QVERIFY(m_view->visible(u"bulkDeleteGroup_%1"_s.arg(order[i - 1]))->y() <
                    m_view->visible(u"bulkDeleteGroup_%1"_s.arg(order[i]))->y());
        }
        // Buttons only on the groups the user may delete.
        int buttons = 0;
        visitItems(m_view->scene(), [&](QQuickItem *item) {
            if (item->objectName() == u"bulkDeleteGroupButton"_s && item->isVisible())
                ++buttons;
        });
        // The buttons belong to personal, 20 and 10; groups 30 and -2 are shown without one.
        QCOMPARE(buttons, 3);
        QVERIFY(waitUntilSettled(*m_view->view));
        saveScreenshot(m_view->view->grabWindow(), screenshot);
        // Nothing is deleted here. Closing lets the workflow finish while the view it runs in
        // still exists.
        QVERIFY(m_view->click(u"dialogCloseButton"_s));
        QTRY_VERIFY(done->finished);
    }

    // One personal song: the plain confirmation, and the toast's undo revives it.
    void singleSongDeleteOffersUndo()
    {
        service().on(u"DELETE"_s, u"/song/3"_s, FakeReply::json(200, envelope(Json::object())));
        service().on(u"POST"_s, u"/song/3/revive"_s, FakeReply::json(200, envelope(songJson(3))));
        AllSongsState state;
        state.selectedSongIds = {3};
        state.selectedSongOrganizationIds = {{3, std::nullopt}};
        const auto done = start(deleteSelectedSongsFromLibrary(*actions(), state));
        QTRY_VERIFY(m_view->visible(u"dialogPrimaryButton"_s));
        // A single song skips the grouped dialog, so the primary button just found belongs to the
        // plain confirmation.
        QVERIFY(!m_view->visible(u"bulkDeleteGroup_-1"_s));
        QVERIFY(m_view->click(u"dialogPrimaryButton"_s));
        QTRY_VERIFY(done->finished);
        QCOMPARE(toasts().message(), u"Song deleted"_s);
        QCOMPARE(toasts().actionLabel(), u"Undo"_s);
        toasts().triggerAction();
        // The toast with the undo has to leave before the next one is shown, so the clock is moved
        // past its exit time with 10 ms to spare.
        m_view->fixture->registry.clock.advance(AppToastNotifier::kExit + 10ms);
        QTRY_COMPARE(toasts().message(), u"Song restored"_s);
        QCOMPARE(service().count(u"POST"_s, u"/song/3/revive"_s), 1);
    }

    // --- song copy -------------------------------------------------------------------

    // Nothing to decide: no review dialog, and the loading text goes from checking to copying.
    // Each answer waits until the test lets it go, so the overlay's delay has run out first.
    void copyWithoutConflictsGoesStraightToCopying()
    {
        // Both answers are held, so each loading text can be checked while its request is still
        // out.
        service().on(u"POST"_s, u"/song/copy/bulk/preview"_s, FakeReply::noAnswer());
        service().on(u"POST"_s, u"/song/copy/bulk"_s, FakeReply::noAnswer());
        QVERIFY(QMetaObject::invokeMethod(
            actions(), "copySongs", Q_ARG(QVariantList, variantIds({1, 2})), Q_ARG(bool, true),
            Q_ARG(QVariantList, {}), Q_ARG(QJSValue, QJSValue())));
        QVERIFY(m_view->click(u"copyTargetPersonal"_s));
        QVERIFY(m_view->click(u"dialogPrimaryButton"_s));
        // The request has to be out before the clock moves and before releaseHeld(), which
        // otherwise would have nothing to answer.
        QTRY_COMPARE(service().count(u"POST"_s, u"/song/copy/bulk/preview"_s), 1);
        m_view->fixture->registry.clock.advance(1001ms);
        QTRY_COMPARE(loadingLabel(), u"Checking the songs for duplicates…"_s);
        // Neither song has a candidate, so the workflow goes on to the copy without asking.
        service().releaseHeld(FakeReply::json(
            200,
            envelope(Json{{"target", {{"type", "personal"}}},
                          {"songs", Json::array({previewSong(1, "A"), previewSong(2, "B")})}})));
        QTRY_COMPARE(loadingLabel(), u"Copying 2 songs…"_s);
        QVERIFY(!m_view->visible(u"bulkCopyConflictSummary"_s));
        QTRY_COMPARE(service().count(u"POST"_s, u"/song/copy/bulk"_s), 1);
        service().releaseHeld(
            FakeReply::json(200, envelope(Json::array({songJson(50), songJson(51)}))));
        // The overlay stays its minimum time before the flow goes on.
        m_view->fixture->registry.clock.advance(1001ms);
        // The notifier's source songs are emptied once the copy is over, so an empty list marks
        // the end of the flow.
        QTRY_VERIFY(container().read(bulkSongCopyNotifierProvider).sourceSongIds.isEmpty());
        QTRY_COMPARE(toasts().message(), u"2 songs copied to Personal"_s);
        QVERIFY(!m_view->visible(u"bulkCopyConflictSummary"_s));
    }

    // With conflicts the review opens; an overwrite picked there is what the copy sends.
    void copyWithConflictsReviewsFirst()
    {
        scriptOrganizations(service(), {{7, 7, "Band"}});
        // The organisations have to be loaded before the copy starts, so that the target dialog
        // can offer organisation 7.
        QTRY_VERIFY(container().read(organizationsApiProvider).hasValue());
        // Song 1 has two candidates and song 2 none, which gives the summary "1 with an existing
        // match".
        service().on(
            u"POST"_s, u"/song/copy/bulk/preview"_s,
            FakeReply::json(
                200,
                envelope(Json{
                    {"target", {{"type", "organization"}, {"organization_id", 7}}},
                    {"songs",
                     Json::array({previewSong(1, "Amazing Grace",
                                              Json::array({candidate(31, "Amazing Grace"),
                                                           candidate(32, "Amazing Grace (live)")})),
                                  previewSong(2, "Be Thou My Vision")})}})));
        service().on(u"POST"_s, u"/song/copy/bulk"_s, FakeReply::noAnswer());
        QVERIFY(QMetaObject::invokeMethod(
            actions(), "copySongs", Q_ARG(QVariantList, variantIds({1, 2})), Q_ARG(bool, true),
            Q_ARG(QVariantList, variantIds({7})), Q_ARG(QJSValue, QJSValue())));
        QTRY_VERIFY(m_view->visible(u"copyTargetOrganization_7"_s));
        QVERIFY(m_view->click(u"copyTargetOrganization_7"_s));
        saveScreenshot(m_view->view->grabWindow(), u"library_copy_target_dialog.png"_s);
        QVERIFY(m_view->click(u"dialogPrimaryButton"_s));
        QTRY_VERIFY(m_view->visible(u"bulkCopyConflictSummary"_s));
        QCOMPARE(m_view->visible(u"bulkCopyConflictSummary"_s)->property("text").toString(),
                 u"1 with an existing match"_s);
        // The second candidate is picked on purpose: a copy that just took the first one would
        // send 31 and fail the last check.
        QVERIFY(m_view->click(u"bulkCopyOverwrite_32"_s));
        QVERIFY(waitUntilSettled(*m_view->view));
        saveScreenshot(m_view->view->grabWindow(), u"library_copy_preview_dialog.png"_s);
        QVERIFY(m_view->click(u"dialogPrimaryButton"_s));
        QTRY_COMPARE(service().count(u"POST"_s, u"/song/copy/bulk"_s), 1);
        // The copy is still out when the overlay's delay runs out; once it is in, the overlay
        // stays the rest of its minimum time.
        m_view->fixture->registry.clock.advance(1001ms);
        QTRY_VERIFY(m_view->visible(u"loadingLabel"_s));
        service().releaseHeld(
            FakeReply::json(200, envelope(Json::array({songJson(50), songJson(51)}))));
        m_view->fixture->registry.clock.advance(1001ms);
        QTRY_COMPARE(toasts().message(), u"2 songs copied to Band"_s);
        // The comparison is made on the dumped text, so the order of the keys counts as well as
        // their values.
        QCOMPARE(
            service().requests(u"POST"_s, u"/song/copy/bulk"_s).first().json()["songs"][0].dump(),
            std::string(R"({"source_song_id":1,"resolution":"overwrite","overwrite_song_id":32})"));
    }

    // --- songbook copy review --------------------------------------------------------

    void songbookReviewLayout_data()
    {
        // The two widths lie on either side of the switch: at 479 the buttons stand below the
        // description, at 480 next to it.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("479 px") << 479 << false;
        QTest::newRow("480 px") << 480 << true;
    }
    void songbookReviewLayout()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        // The review shows what the notifier of songbook 4 holds, so the preview is loaded there
        // before the review is opened.
        loadSongbookPreview();
        // The root item takes a width 32 larger than the one under test, so 479 is set as 511 and
        // 480 as 512. It is set before the songbook id, which opens the review.
        root()->setProperty("reviewWidth", width + 32);
        root()->setProperty("reviewSongbookId", 4);
        QTRY_VERIFY(m_view->visible(u"songbookCopyQuickButtons"_s));
        const QQuickItem *description = m_view->visible(u"songbookCopyApplyAllDescription"_s);
        const QQuickItem *buttons = m_view->visible(u"songbookCopyQuickButtons"_s);
        // qFuzzyCompare() works relative to its operands and is of no use when one is 0, which a y
        // position may well be, so both are moved up by 1.
        QCOMPARE(qFuzzyCompare(description->y() + 1, buttons->y() + 1), sideBySide);
        // The service sends UTC and the review shows local time, so the hour and minute are
        // replaced by what this machine's time zone makes of them.
        QCOMPARE(
            m_view->visible(u"songbookCopyExistingVersion"_s)->property("text").toString(),
            u"Existing: “Be Thou”, changed Feb 3, 2026 14:05"_s.replace(u"14:05"_s, localTime()));
        int automatic = 0;
        visitItems(m_view->scene(), [&](QQuickItem *item) {
            if (item->objectName() == u"songbookCopyAutomaticSong"_s && item->isVisible())
                ++automatic;
        });
        // Songs 3 and 4 have no candidates and are listed as copied automatically.
        QCOMPARE(automatic, 2);
        QVERIFY(waitUntilSettled(*m_view->view));
        saveScreenshot(m_view->view->grabWindow(),
                       u"library_songbook_copy_review_%1.png"_s.arg(width));
    }

    // Picking one of several candidates collapses the row, applies the pick 320 ms later and
    // shows the row again among the decided songs; a tap while it collapses does nothing.
    void songbookReviewPickLeavesThenMoves()
    {
        loadSongbookPreview();
        root()->setProperty("reviewSongbookId", 4);
        // The same notifier the review works on, so a change made by a click can be read here
        // directly.
        auto &copy = container().notifier(songbookCopyNotifierProvider(4));
        QTRY_VERIFY(m_view->visible(u"songbook-copy-conflict-2"_s));
        QCOMPARE(reviewIds(copy), (QList<qint64>{1, 2}));
        // Song 2 has two candidates, so choosing to overwrite does not settle it yet: one of them
        // still has to be picked.
        clickIn(u"songbook-copy-conflict-2"_s, u"songbookCopyOverwriteChoice"_s);
        // Waiting for a candidate moves the song ahead of the decided one.
        QTRY_COMPARE(reviewIds(copy), (QList<qint64>{2, 1}));
        QTRY_VERIFY(findVisibleItem(m_view->visible(u"songbook-copy-conflict-2"_s),
                                    u"songbookCopyCandidate_12"_s));
        QVERIFY(waitUntilSettled(*m_view->view));
        saveScreenshot(m_view->view->grabWindow(),
                       u"library_songbook_copy_review_candidates.png"_s);
        clickIn(u"songbook-copy-conflict-2"_s, u"songbookCopyCandidate_12"_s);
        // Half of the 320 ms, so the row must be partly faded and the pick not yet applied.
        m_view->fixture->registry.clock.advance(160ms);
        QQuickItem *leaving = m_view->visible(u"songbook-copy-conflict-2"_s);
        QVERIFY(leaving->opacity() < 1.0 && leaving->opacity() > 0.0);
        QVERIFY(!copy.state().resolutionOf(2).overwriteSongId());
        // Together with the first step this makes 321 ms, just past the end of the collapse.
        m_view->fixture->registry.clock.advance(161ms);
        // value_or(0) turns a missing choice into an id no candidate has, so the comparison can be
        // polled until the pick is in.
        QTRY_COMPARE(copy.state().resolutionOf(2).overwriteSongId().value_or(0), qint64(12));
        // Both songs are decided now, so they are back in the order of the preview.
        QCOMPARE(reviewIds(copy), (QList<qint64>{1, 2}));
        // The row is looked up again rather than reusing the earlier pointer, since the list may
        // have made a new item for it.
        QTRY_COMPARE(m_view->visible(u"songbook-copy-conflict-2"_s)->opacity(), 1.0);
        // The row moves to its new place with the list's own move.
        QTRY_VERIFY(m_view->visible(u"songbook-copy-conflict-1"_s)->y() <
                    m_view->visible(u"songbook-copy-conflict-2"_s)->y());
    }

private:
    // The accessors go through m_view on every call, so they reach the new fixture after a test
    // has replaced it. References obtained from them must not be kept across such a replacement.
    FakeService &service() { return m_view->fixture->service; }
    ProviderContainer &container() { return m_view->fixture->container(); }
    AppToastNotifier &toasts() { return container().notifier(appToastProvider); }
    QQuickItem *root() { return m_view->root(); }
    SongActionsHost *actions()
    {
        // The cast yields null when the property holds no SongActionsHost.
        return qvariant_cast<SongActionsHost *>(root()->property("actions"));
    }
    // Review rows contain children of the same names, so the target is searched for inside one row
    // and not in the whole scene.
    void clickIn(const QString &container, const QString &name)
    {
        QQuickItem *target = findVisibleItem(m_view->visible(container), name);
        QVERIFY(target);
        QTest::mouseClick(m_view->view.get(), Qt::LeftButton, {}, centreOf(target));
    }
    // Returns an empty string while no overlay is shown, so callers can poll it before the label
    // exists.
    QString loadingLabel()
    {
        QQuickItem *label = m_view->visible(u"loadingLabel"_s);
        return label ? label->property("text").toString() : QString();
    }
    // Finds items by their exact text. It serves for the dialog's title, which the tests know by
    // its wording and not by an object name.
    QStringList visibleTexts(const QString &text)
    {
        QStringList found;
        visitItems(m_view->scene(), [&](QQuickItem *item) {
            if (item->isVisible() && item->property("text").toString() == text)
                found.append(text);
        });
        return found;
    }
    // Collects the text of every visible item with this name, so a comparison with a one-entry
    // list also proves that there is just one group.
    QStringList groupTexts(const QString &name)
    {
        QStringList texts;
        visitItems(m_view->scene(), [&](QQuickItem *item) {
            if (item->objectName() == name && item->isVisible())
                texts.append(item->property("text").toString());
        });
        return texts;
    }
    // Reads a single button, so it suits a dialog with one group; it is empty while no button is
    // visible.
    QString buttonLabel()
    {
        QQuickItem *button = m_view->visible(u"bulkDeleteGroupButton"_s);
        return button ? button->property("label").toString() : QString();
    }
    // The instant used by candidate(), 14:05 UTC on 3 February 2026, in the machine's time zone;
    // one hour east of UTC it gives 15:05.
    static QString localTime()
    {
        return QDateTime(QDate(2026, 2, 3), QTime(14, 5), Qt::UTC)
            .toLocalTime()
            .toString(u"HH:mm"_s);
    }
    // The source ids in the order the review lists them, which changes as songs wait for a
    // candidate or are decided.
    static QList<qint64> reviewIds(SongbookCopyNotifier &copy)
    {
        QList<qint64> ids;
        for (const auto &song : copy.state().conflictSongsForReview())
            ids.append(song.sourceSongId());
        return ids;
    }

    // Personal songs 11 to 13, songbooks 1 and 3 personal, 2 of organisation 7 (editable).
    void scriptAddToSongbook(const QList<qint64> &present)
    {
        scriptOrganizations(service(), {{7, 7, "Band"}});
        for (qint64 id : {11, 12, 13})
            service().on(u"GET"_s, u"/song/%1"_s.arg(id),
                         FakeReply::json(200, envelope(songJson(id))));
        service().on(u"GET"_s, u"/songbook"_s,
                     FakeReply::json(200, envelope(Json::array({songbookJson(1, u"Hymns"_s),
                                                                songbookJson(2, u"Band book"_s, 7),
                                                                songbookJson(3, u"Carols"_s)}))));
        Json members = Json::array();
        // The songs already in songbook 1; for {11, 13} the page holds two memberships and carries
        // the count 2.
        for (qint64 id : present)
            members.push_back(membership(1, id));
        service().on(u"GET"_s, u"/songbook/1/songs"_s,
                     FakeReply::json(200, pageOf(members, 1, 2000, qint64(members.size()))));
        // Echoes the posted song back as its membership. A missing id reads as 0 and is answered
        // with 422, so a malformed request ends in an error and not in a false success.
        service().on(u"POST"_s, u"/songbook/1/songs"_s, [](const RecordedRequest &request) {
            const qint64 songId = request.json().value("song_id", qint64(0));
            return songId ? FakeReply::json(200, envelope(membership(1, songId)))
                          : FakeReply::json(422, Json{{"detail", "song_id missing"}});
        });
    }

    // Song 1 meets one song, song 2 two, songs 3 and 4 none.
    void loadSongbookPreview()
    {
        // Covers the three cases of the review: one candidate, several to pick from, and none.
        service().on(
            u"POST"_s, u"/songbook/4/copy-to-personal/preview"_s,
            FakeReply::json(
                200, envelope(Json{
                         {"source_songbook_id", 4},
                         {"source_songbook_title", "Hymns"},
                         {"target_songbook_title", "Hymns (copy)"},
                         {"songs",
                          Json::array(
                              {previewSong(1, "Be Thou My Vision",
                                           Json::array({candidate(21, "Be Thou")})),
                               previewSong(2, "Amazing Grace",
                                           Json::array({candidate(11, "Amazing Grace"),
                                                        candidate(12, "Amazing Grace (live)")})),
                               previewSong(3, "Come Thou Fount"), previewSong(4, "Doxology")})}})));
        auto &copy = container().notifier(songbookCopyNotifierProvider(4));
        // The target is chosen before loading, because the scripted route is the one for a
        // personal copy.
        copy.selectPersonalTarget();
        // Waits for the load to end and checks its result, so the tests start with the preview
        // already in place.
        QVERIFY(settle(copy.loadPreview()).value);
    }

    // Owned here and remade by init(); cleanup() empties it, so no view is left when the test
    // object is destroyed.
    std::unique_ptr<LibraryViewFixture> m_view;
    // Lives as long as the test object and removes its files at the end, so the picker written
    // there outlasts the view that loads it.
    QTemporaryDir m_files;
};

// Supplies main(). The class with Q_OBJECT is declared in a source file, so its generated moc code
// has to be included after it.
QTEST_MAIN(TestLibraryFlows)
#include "test_library_flows.moc"
