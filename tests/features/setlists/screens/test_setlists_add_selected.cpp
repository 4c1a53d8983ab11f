/*
 * Checks the state and dialog that add chosen songs to ticked set lists, against a fake service.
 * The AddSelected fixture registers the replies, then open() feeds a state its properties,
 * completes it and waits for the list of candidate sets. From there a test ticks sets with
 * toggle(), calls save(), and answers the question about repeated songs where one comes up. What
 * happened is read from the recorded requests, the signals and the toast. The last two tests go
 * through the real QML page and the providers by which the library finds the dialog.
 */
#include "features/library/song_actions_helper.h"
#include "features/setlists/screens/add_selected/add_selected_to_setlist_state.h"
#include "features/setlists/screens/setlists_screens_overrides.h"
#include "registry/qml_holder.h"
#include "setlist_pages_fixture.h"
#include "setlists_screen_test_case.h"
#include "shell/ports/setlists_port.h"

#include <QQmlEngine>

#include <QSignalSpy>

using namespace melodeck;
using namespace melodeck::test;

namespace {

// Personal: 1 today, 2 yesterday, 3 undated, 5 in a week; the choir's: 4 tomorrow.
Json targetRows()
{
    // The rows are out of date order on purpose: next week's set stands before tonight's, so an
    // expected result of "Tonight", "Next week" shows that the state sorts by date and doesn't
    // keep the service's order.
    return listOf({dated(setlistRowJson(5, u"Next week"_s), 7),
                   dated(setlistRowJson(1, u"Tonight"_s), 0, QTime(23, 0)),
                   dated(setlistRowJson(2, u"Yesterday"_s), -1), setlistRowJson(3, u"Undated"_s),
                   dated(setlistRowJson(4, u"Evensong"_s, 4), 1)});
}

// Songs 101 and 102 are personal, 201 belongs to organisation 4 and 301 to organisation 9. Song
// 999, which one data row uses, has no reply here at all.
struct AddSelected : Pages
{
    AddSelected() : Pages(targetRows())
    {
        service.on(u"GET"_s, u"/song/101"_s, FakeReply::json(200, envelope(songJson(101))));
        service.on(u"GET"_s, u"/song/102"_s, FakeReply::json(200, envelope(songJson(102))));
        service.on(u"GET"_s, u"/song/201"_s,
                   FakeReply::json(200, envelope(songJson(201, u"Choir song"_s,
                                                          u"2026-01-01T10:00:00Z"_s, 4))));
        service.on(u"GET"_s, u"/song/301"_s,
                   FakeReply::json(
                       200, envelope(songJson(301, u"Band song"_s, u"2026-01-01T10:00:00Z"_s, 9))));
        // Sets 1 and 5 start empty, so adding song 101 to them never raises the question about
        // repeats.
        for (qint64 id : {1, 5})
            service.on(u"GET"_s, u"/setlist/%1"_s.arg(id),
                       FakeReply::json(200, envelope(detailJson(id, Json::array()))));
        // Set 4 already holds song 201 at index 0. The two tests about repeats depend on this
        // entry: it makes adding 201 a duplicate, and it makes 1 the next free index.
        service.on(u"GET"_s, u"/setlist/4"_s,
                   FakeReply::json(200, envelope(detailJson(
                                            4, Json::array({entryJson(61, 201, 0, 0, 3, 4)}), 4))));
        // Must come before open(), which gives the state this engine's root context; that context
        // is how the state gets to the container.
        setContainerForEngine(engine, container());
    }
    // `organizationId` counts as the songs' library when `known` is true; otherwise the state
    // reads the songs to find it out.
    AddSelectedToSetlistState &open(QVariantList songIds, QVariant organizationId = {},
                                    bool known = false)
    {
        state = std::make_unique<AddSelectedToSetlistState>();
        // The properties are set before componentComplete(), the order in which QML creates an
        // object, so loading starts with the full input.
        state->setProperty("songIds", songIds);
        state->setProperty("compatibleOrganizationId", organizationId);
        state->setProperty("hasKnownCompatibleOrganizationId", known);
        QQmlEngine::setContextForObject(state.get(), engine.rootContext());
        state->componentComplete();
        // The outcome of the wait is dropped. If the state is still loading at the timeout, the
        // caller's own check of view() fails and reports it.
        [[maybe_unused]] bool listed = QTest::qWaitFor([this] {
            registry.settle();
            return state->view() != u"loading"_s;
        });
        return *state;
    }
    // Titles of the offered sets in display order, so a comparison covers both the filter and the
    // sorting.
    QStringList titles()
    {
        QStringList list;
        for (const QVariant &row : state->candidates())
            list.append(row.toMap().value(u"setlist"_s).value<SetlistResponse>().title());
        return list;
    }
    // The set lists the adds went to, in the order sent.
    QStringList addPaths()
    {
        // Collects every POST, whatever its path, so a stray write would also show up in the
        // comparisons.
        QStringList paths;
        for (const RecordedRequest &request : service.requests()) {
            if (request.method == u"POST"_s)
                paths.append(request.path);
        }
        return paths;
    }

    // Declared before `state` because members are destroyed in reverse order: the state goes
    // first, while the engine that owns its context still exists.
    QQmlEngine engine;
    std::unique_ptr<AddSelectedToSetlistState> state;
};

} // namespace

// Each test builds its own fixture, so request counts and recorded paths start from nothing.
class SetlistsAddSelectedTest : public SetlistsScreenTestCase
{
    Q_OBJECT
private Q_SLOTS:
    void targets_data();
    void targets();
    void setsAreHandledInTickOrder();
    void aDeclinedRepeatAddsToNoSet();
    void aConfirmedRepeatIsAddedAgain();
    void aFailedAddSaysSoAndStaysOpen();
    void dialogListsTheSetsAndClosesWithTrue();
    void theLibraryOffersAddingOnceFilled();
};

void SetlistsAddSelectedTest::targets_data()
{
    // The first three columns are what the caller passes in, the last two what the user should
    // see. An empty `emptyText` belongs to rows with titles, where targets() doesn't compare it.
    QTest::addColumn<QVariantList>("songIds");
    QTest::addColumn<QVariant>("organizationId");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("emptyText");

    // Of the four personal sets two remain: yesterday's and the undated one are left out, as is
    // the choir's set of tomorrow.
    QTest::newRow("personal songs: personal sets from today, earliest first")
        << QVariantList{101, 102} << QVariant() << false
        << QStringList{u"Tonight"_s, u"Next week"_s} << QString();
    QTest::newRow("the choir's song: the choir's sets")
        << QVariantList{201} << QVariant() << false << QStringList{u"Evensong"_s} << QString();
    // 101 is personal and 201 the choir's. The text differs from the one for a library without
    // sets, since creating a new set would not help here.
    QTest::newRow("songs of two libraries: nothing")
        << QVariantList{101, 201} << QVariant() << false << QStringList()
        << u"These songs belong to different libraries, so no set list can take them all."_s;
    QTest::newRow("an organisation without set-list rights: nothing")
        << QVariantList{301} << QVariant() << false << QStringList()
        << u"No upcoming set list can take these songs. Create one dated today or later."_s;
    // Song 999 can't be read from the fake service, so the row passes only if the given
    // organisation is taken without looking at the song.
    QTest::newRow("the caller vouches for the choir")
        << QVariantList{999} << QVariant(4) << true << QStringList{u"Evensong"_s} << QString();
}

void SetlistsAddSelectedTest::targets()
{
    QFETCH(QVariantList, songIds);
    QFETCH(QVariant, organizationId);
    QFETCH(bool, known);
    QFETCH(QStringList, titles);
    QFETCH(QString, emptyText);

    AddSelected f;
    AddSelectedToSetlistState &state = f.open(songIds, organizationId, known);
    // An empty result is also view "list", not a view of its own; emptyText() then gives the
    // reason.
    QTRY_COMPARE(state.view(), u"list"_s);
    QCOMPARE(f.titles(), titles);
    if (titles.isEmpty()) {
        QCOMPARE(state.emptyText(), emptyText);
        QVERIFY(!state.canConfirm());
    }
    // With a known organisation, reading the song would be a wasted request.
    if (known)
        QCOMPARE(f.service.count(u"GET"_s, u"/song/999"_s), 0);
}

void SetlistsAddSelectedTest::setsAreHandledInTickOrder()
{
    AddSelected f;
    // The batch path serves songs that the set doesn't hold yet.
    f.service.on(u"POST"_s, u"/setlist/5/songs/batch"_s,
                 FakeReply::json(200, envelope(Json::array({entryJson(71, 101, 0, 0, 3, 5)}))));
    f.service.on(u"POST"_s, u"/setlist/1/songs/batch"_s,
                 FakeReply::json(200, envelope(Json::array({entryJson(72, 101, 0, 0, 3, 1)}))));
    AddSelectedToSetlistState &state = f.open({101});
    QTRY_COMPARE(state.view(), u"list"_s);
    QVERIFY(!state.canConfirm());
    // Ticked against the shown order, where set 1 (tonight) stands before set 5 (next week). The
    // POSTs must follow the ticks, 5 then 1, not the dates.
    state.toggle(5);
    state.toggle(1);
    QVERIFY(state.canConfirm());
    QSignalSpy added(&state, &AddSelectedToSetlistState::added);
    // Taken before save(), because opening the state has already read the list; the later check
    // needs a read beyond this number.
    const int listReads = f.service.count(u"GET"_s, u"/setlist"_s);
    state.save();
    QVERIFY(state.isSaving());
    QTRY_COMPARE(added.size(), 1);
    QCOMPARE(f.addPaths(), (QStringList{u"/setlist/5/songs/batch"_s, u"/setlist/1/songs/batch"_s}));
    // The list is read again, so its rows count the new songs.
    QTRY_VERIFY(f.service.count(u"GET"_s, u"/setlist"_s) > listReads);
    const auto gets = f.service.requests();
    QStringList detailReads;
    for (const RecordedRequest &request : gets) {
        if (request.method == u"GET"_s && request.path.startsWith(u"/setlist/"_s))
            detailReads.append(request.path);
    }
    // One detail read per ticked set, in tick order. The requests are counted from the start of
    // the test, so this also shows that opening reads no set's details.
    QCOMPARE(detailReads, (QStringList{u"/setlist/5"_s, u"/setlist/1"_s}));
}

void SetlistsAddSelectedTest::aDeclinedRepeatAddsToNoSet()
{
    AddSelected f;
    AddSelectedToSetlistState &state = f.open({201}, 4, true);
    QTRY_COMPARE(state.view(), u"list"_s);
    state.toggle(4);
    // Connected before save(), so the question can't be missed however soon it is asked.
    QSignalSpy asked(&state, &AddSelectedToSetlistState::duplicatesFound);
    state.save();
    QTRY_COMPARE(asked.size(), 1);
    // Saving is off while the question waits for an answer, although nothing has been sent yet.
    QVERIFY(!state.isSaving());
    state.answerDuplicates(false);
    // Lets pending work run first; without it the empty list of POSTs could merely mean that
    // nothing had had its turn.
    f.pump();
    QCOMPARE(f.addPaths(), QStringList());
    // The ticks stay for another try.
    QCOMPARE(state.selectedIds(), (QVariantList{4}));
}

void SetlistsAddSelectedTest::aConfirmedRepeatIsAddedAgain()
{
    AddSelected f;
    // A confirmed repeat goes to the path for a single song, not to the batch path that the other
    // tests use.
    f.service.on(u"POST"_s, u"/setlist/4/songs"_s,
                 FakeReply::json(200, envelope(entryJson(62, 201, 1, 0, 3, 4))));
    AddSelectedToSetlistState &state = f.open({201}, 4, true);
    QTRY_COMPARE(state.view(), u"list"_s);
    state.toggle(4);
    QSignalSpy asked(&state, &AddSelectedToSetlistState::duplicatesFound);
    QSignalSpy added(&state, &AddSelectedToSetlistState::added);
    state.save();
    QTRY_COMPARE(asked.size(), 1);
    state.answerDuplicates(true);
    QTRY_COMPARE(added.size(), 1);
    QCOMPARE(f.addPaths(), (QStringList{u"/setlist/4/songs"_s}));
    // The body is compared as text. order_index is 1 because the set's one entry holds index 0, so
    // the repeat lands at the end.
    QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/setlist/4/songs"_s).first(),
             u"{\"song_id\":201,\"order_index\":1,\"transpose_steps\":0}"_s);
}

void SetlistsAddSelectedTest::aFailedAddSaysSoAndStaysOpen()
{
    AddSelected f;
    f.service.on(u"POST"_s, u"/setlist/1/songs/batch"_s,
                 FakeReply::json(500, Json{{"detail", "Refused"}}));
    AddSelectedToSetlistState &state = f.open({101});
    QTRY_COMPARE(state.view(), u"list"_s);
    state.toggle(1);
    QSignalSpy added(&state, &AddSelectedToSetlistState::added);
    state.save();
    // Saving ends on failure too, which leaves the user free to try again.
    QTRY_VERIFY(!state.isSaving());
    // The toast carries the app's general text for a server error, not the service's "Refused".
    QCOMPARE(f.toast(), u"Something went wrong on our side. Please try again later."_s);
    QCOMPARE(added.size(), 0);
}

void SetlistsAddSelectedTest::dialogListsTheSetsAndClosesWithTrue()
{
    AddSelected f;
    f.service.on(u"POST"_s, u"/setlist/1/songs/batch"_s,
                 FakeReply::json(200, envelope(Json::array({entryJson(72, 101, 0, 0, 3, 1)}))));
    QVERIFY(f.show(u"SetsScreen"_s, {}, QSize(1280, 800)));
    QVariant opened;
    const QVariantMap properties{{u"songIds"_s, QVariantList{101}}};
    // Called by name because the function belongs to the root object of the test page. The wait
    // for the first card is what proves that the dialog opened.
    QMetaObject::invokeMethod(
        f.view.rootObject(), "openDialog", Q_RETURN_ARG(QVariant, opened),
        Q_ARG(QVariant, u"qrc:/Melodeck/Setlists/AddSelectedToSetlistDialog.qml"_s),
        Q_ARG(QVariant, properties));
    QTRY_VERIFY(f.item(u"addSelectedCard_1"_s));
    QVERIFY(f.item(u"addSelectedCard_5"_s));
    f.press(u"addSelectedCard_1"_s);
    f.shoot(u"setlists-add-selected-dialog.png"_s);
    f.press(u"dialogPrimaryButton"_s);
    // The answer count is awaited before the result is read, so the value compared is one that the
    // dialog gave.
    QTRY_COMPARE(f.view.rootObject()->property("dialogAnswers").toInt(), 1);
    QCOMPARE(f.view.rootObject()->property("dialogResult"), QVariant(true));
}

void SetlistsAddSelectedTest::theLibraryOffersAddingOnceFilled()
{
    {
        // Without the screens' overrides both providers are unfilled: an empty URL for the dialog
        // and no port, which is what tells the library not to offer the action.
        Pages bare(targetRows());
        QVERIFY(bare.container().read(addSelectedToSetlistDialogProvider).isEmpty());
        QCOMPARE(bare.container().read(accessibleSetlistsPortProvider), std::nullopt);
    }
    Pages f(targetRows(), setlistsScreensProviderOverrides());
    QCOMPARE(f.container().read(addSelectedToSetlistDialogProvider),
             QUrl(u"qrc:/Melodeck/Setlists/AddSelectedToSetlistDialog.qml"_s));
    // Kept in a local so that the listener stays with the test while the list loads.
    auto subscription = f.container().listen(accessibleSetlistsPortProvider, [](auto, auto) {});
    // The port follows the list once the registry's turn ran.
    QTRY_VERIFY((f.pump(), f.container().read(accessibleSetlistsPortProvider).has_value()));
    // All five rows, with yesterday's, the undated and the choir's: the port hands over the whole
    // list, and picking the targets is left to the dialog's state.
    QCOMPARE(f.container().read(accessibleSetlistsPortProvider)->size(), 5);
}

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SetlistsAddSelectedTest)
#include "test_setlists_add_selected.moc"
