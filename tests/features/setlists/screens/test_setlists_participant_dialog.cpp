/*
 * Tests the state behind the dialog that picks a set's participants, mostly without a view, and
 * once on screen. The fixture answers the member request with five people, and open() gives the
 * state its organisation and present participants before attaching it to the container. Accepted
 * members become the options, the search narrows them, and toggling changes the chosen ids.
 * beginSave() hands those ids out and locks the state until saveFailed() opens it again. The
 * member list is cached in the container, so states opened on the same fixture share it.
 */
#include "../../chords/chord_test_catalog.h"
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/setlists/screens/participants/add_participant_dialog_state.h"
#include "screen_test_support.h"
#include "setlists_screen_test_case.h"
#include "setlists_test_root_view.h"
#include "test_host_view.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// An empty name leaves its field out of the JSON altogether, which is how a member without a name
// is made. The pointers are read at once, so pass "" and not null.
Json memberJson(qint64 userId, const char *first, const char *last, const char *status = "ACCEPTED")
{
    Json member{{"organization_id", 4},
                {"user_id", userId},
                {"status", status},
                {"role", userId == 7 ? "OWNER" : "MEMBER"},
                {"email", QStringLiteral("user%1@example.com").arg(userId).toStdString()}};
    if (*first)
        member["first_name"] = first;
    if (*last)
        member["last_name"] = last;
    return member;
}

// Mara and Marsh share their first three letters, 10 has no name and 11 is still pending; the
// search and choice tests rely on each of these.
Json membersJson()
{
    return envelope(Json::array({memberJson(7, "Ann", "Lee"), memberJson(8, "Mara", "Stone"),
                                 memberJson(9, "Jo", "Marsh"), memberJson(10, "", ""),
                                 memberJson(11, "Ivo", "Kern", "PENDING")}));
}

struct Participants : SetlistsFixture
{
    Participants()
        : SetlistsFixture({chordRenderingProvider.overrideWithValue(ChordRendering(assetParser()))})
    {
        service.on(u"GET"_s, u"/organization/4/members"_s, FakeReply::json(200, membersJson()));
        service.on(u"GET"_s, u"/organization"_s,
                   FakeReply::json(200, envelope(Json::array({choirJson(4)}))));
        container().notifier(appToastProvider).attachHost();
    }
    // Both properties are set before attach(), which gives the state the container it loads from.
    // The caller owns the state and should declare it after the fixture, so that it is destroyed
    // first.
    std::unique_ptr<AddParticipantDialogState> open(QVariant organizationId, QVariantList ids)
    {
        auto state = std::make_unique<AddParticipantDialogState>();
        state->setProperty("organizationId", organizationId);
        state->setProperty("participantUserIds", ids);
        state->attach(container());
        return state;
    }
    // Keeps the order in which the options are shown, so comparisons check the order as well as
    // the members.
    QList<qint64> listed(const AddParticipantDialogState &state)
    {
        QList<qint64> ids;
        for (const QVariant &option : state.options())
            ids.append(option.toMap().value(u"value"_s).toLongLong());
        return ids;
    }
};

} // namespace

class SetlistsParticipantDialogTest : public SetlistsScreenTestCase
{
    Q_OBJECT
private Q_SLOTS:
    void searchMatchesNamesOnly_data();
    void searchMatchesNamesOnly();
    void choiceKeepsUnlistedParticipantsAndItsOrder();
    void personalSetOffersNobody();
    void membersReloadAfterTheFirstFrameAndFailuresShow();
    void dialogOnScreen();
};

void SetlistsParticipantDialogTest::searchMatchesNamesOnly_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<qint64>>("listed");
    QTest::newRow("everyone accepted") << u""_s << QList<qint64>{7, 8, 9, 10};
    QTest::newRow("first name, any case") << u"MAR"_s << QList<qint64>{8, 9};
    QTest::newRow("last name") << u"stone"_s << QList<qint64>{8};
    // The query is matched against the full name: "ann lee" contains "n l", though neither part
    // does alone.
    QTest::newRow("across the space") << u"n l"_s << QList<qint64>{7};
    // The address of member 10 does contain this text, so an empty result shows that addresses are
    // not searched.
    QTest::newRow("never the e-mail") << u"user10"_s << QList<qint64>{};
}

void SetlistsParticipantDialogTest::searchMatchesNamesOnly()
{
    QFETCH(QString, query);
    QFETCH(QList<qint64>, listed);
    Participants f;
    auto state = f.open(4, {7});
    // The members must have arrived before the query is set, or an empty list would prove nothing.
    QVERIFY(f.waitUntil([&] { return !state->options().isEmpty(); }));
    state->setSearchQuery(query);
    QCOMPARE(f.listed(*state), listed);
    if (listed.isEmpty())
        QCOMPARE(state->emptyText(), u"Search by member name"_s);
}

void SetlistsParticipantDialogTest::choiceKeepsUnlistedParticipantsAndItsOrder()
{
    Participants f;
    // 11 is still pending: not offered, but kept.
    auto state = f.open(4, {11, 7});
    QVERIFY(f.waitUntil([&] { return !state->options().isEmpty(); }));
    QVERIFY(!f.listed(*state).contains(11));
    QVERIFY(state->options().first().toMap().value(u"selected"_s).toBool());
    // Index 3 is member 10, who has no name and is therefore listed by e-mail address.
    QCOMPARE(state->options().at(3).toMap().value(u"title"_s).toString(), u"user10@example.com"_s);
    // Ticking and unticking leads back to the starting choice, which does not count as a change.
    state->toggle(8);
    state->toggle(8);
    QVERIFY(!state->hasChanges());
    // Starting from 11, 7, ticking 9 gives 11, 7, 9. Unticking 7 leaves 11, 9, and ticking it
    // again puts it last: 11, 9, 7.
    state->toggle(9);
    state->toggle(7);
    state->toggle(7);
    QVERIFY(state->hasChanges());
    // Kept participants first in their order, then the ticks in the order made.
    QCOMPARE(state->beginSave(), QVariant(QVariantList{11, 9, 7}));
    QVERIFY(state->isSaving());
    // While a save is running a second call returns an invalid value, so the same choice is not
    // handed out twice.
    QVERIFY(!state->beginSave().isValid());
    state->saveFailed();
    QVERIFY(!state->isSaving());
    // A failed save keeps the choice and its order for another attempt.
    QCOMPARE(state->selectedIds(), (QVariantList{11, 9, 7}));
}

void SetlistsParticipantDialogTest::personalSetOffersNobody()
{
    Participants f;
    // A null organisation stands for a personal set, which has no members to load: no request, no
    // loading state and no error.
    auto state = f.open(QVariant(), {});
    f.settle();
    QVERIFY(state->options().isEmpty());
    QVERIFY(!state->isLoading());
    QVERIFY(!state->hasError());
    QVERIFY(!state->hasChanges());
    QCOMPARE(state->emptyText(), u"No venues to choose from"_s);
    QCOMPARE(f.service.count(u"GET"_s, u"/organization/4/members"_s), 0);
}

void SetlistsParticipantDialogTest::membersReloadAfterTheFirstFrameAndFailuresShow()
{
    Participants f;
    auto first = f.open(4, {});
    QVERIFY(f.waitUntil([&] { return !first->options().isEmpty(); }));
    QCOMPARE(f.service.count(u"GET"_s, u"/organization/4/members"_s), 1);
    // Opened again with the list cached: shown at once, reloaded behind it.
    auto again = f.open(4, {});
    QCOMPARE(f.listed(*again).size(), 4);
    // The reload waits in the scheduler, and flushing it lets the second request go out.
    f.container().scheduler().flush();
    QVERIFY(
        f.waitUntil([&] { return f.service.count(u"GET"_s, u"/organization/4/members"_s) == 2; }));

    // A second fixture starts without cached members, so the refused request cannot be hidden by
    // the list loaded above.
    Participants g;
    g.service.on(u"GET"_s, u"/organization/4/members"_s, FakeReply::json(403, Json::object()));
    auto failed = g.open(4, {7});
    QVERIFY(failed->isLoading());
    QVERIFY(g.waitUntil([&] { return failed->hasError(); }));
    // A failed load leaves the participants that were passed in untouched.
    QCOMPARE(failed->selectedIds(), QVariantList{7});
}

void SetlistsParticipantDialogTest::dialogOnScreen()
{
    Participants f;
    // The view borrows the registry and service of the fixture, so it is declared after it and
    // destroyed before it.
    SetlistsTestRootView screen(f.registry, f.service);
    QVERIFY(screen.show());
    screen.openDialog(u"AddParticipantDialog"_s,
                      {{u"organizationId"_s, 4}, {u"participantUserIds"_s, QVariantList{7}}});
    QTRY_VERIFY(screen.item(u"addParticipantDialog"_s));
    // This row shows that the members have loaded, so the picture is not taken of an empty list.
    QTRY_VERIFY(screen.item(u"checklistOption_8"_s));
    screen.pump();
    saveScreenshot(screen.view.grabWindow(), u"setlists-participant-dialog.png"_s);
}

QTEST_MAIN(SetlistsParticipantDialogTest)
#include "test_setlists_participant_dialog.moc"
