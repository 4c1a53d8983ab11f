/*
 * Checks how audit entries of a live session become text and icons, and how the list of them is
 * loaded. A table of event types and JSON payloads runs through the label, icon and summary
 * functions, and a separate test covers the line with time and actor. The last test reads the
 * provider against the fake service and checks both the parsed entry and the paging values of the
 * request.
 */
#include "features/live/application/live_audit_texts.h"
#include "features/live/application/live_setlist_audit.h"
#include "live_fixture.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

// Lets the enum travel through a test-data column; the macro specialises a Qt template and so
// stands outside every namespace.
Q_DECLARE_METATYPE(melodeck::LiveAuditIconGroup)

namespace {

// Passing std::nullopt as `actor` gives an entry with no name at all, which differs from the blank
// name used in the table test.
LiveSessionAuditEntry entry(const QString &type, Json payload = Json::object(),
                            std::optional<QString> actor = u"Ann Lee"_s)
{
    return LiveSessionAuditEntry(LiveSessionAuditEntry::Fields{
        .eventType = type, .actorName = std::move(actor), .payload = std::move(payload)});
}

} // namespace

class LiveAuditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entryTexts_data();
    void entryTexts();
    void metaLineShowsWhatIsKnown();
    void providerListsTheFirstPage();
};

// Qt Test pairs this with entryTexts() by the _data suffix and runs that test once per row. Values
// in a row must follow the column order below.
void LiveAuditTest::entryTexts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("withActor");
    QTest::addColumn<QString>("label");
    QTest::addColumn<LiveAuditIconGroup>("icon");
    QTest::addColumn<QString>("summary");
    using G = LiveAuditIconGroup;
    QTest::newRow("lower-case leader change")
        << u"leader_changed"_s << QByteArray(R"({"from_user_name":"Ann","to_user_name":"Bo"})")
        << true << u"Leader Changed"_s << G::leadership << u"The lead passed from Ann to Bo"_s;
    // The two missing names fall back differently: "-" for the old leader and "Someone" for the
    // new one.
    QTest::newRow("leader change without names")
        << u"LEADER_CHANGED"_s << QByteArray("{}") << false << u"Leader Changed"_s << G::leadership
        << u"The lead passed from - to Someone"_s;
    // A type without its own text gets a label built from its words, and a summary that names just
    // the actor.
    QTest::newRow("untranslated type") << u"SONG_SKIPPED"_s << QByteArray("{}") << true
                                       << u"Song Skipped"_s << G::setlistSongs << u"By Ann Lee"_s;
    QTest::newRow("empty type") << u" "_s << QByteArray("{}") << false << QString() << G::generic
                                << u"By Someone"_s;
    // The explicit count wins over the list: 3 is reported although one song is listed.
    QTest::newRow("three removed")
        << u"SONG_REMOVED"_s << QByteArray(R"({"count":3,"songs":[{"song_title":"A"}]})") << true
        << u"Songs Removed"_s << G::setlistSongs << u"Ann Lee removed 3 songs"_s;
    // With no count the list's length is used, and a single song is named instead of counted.
    QTest::newRow("one removed, named in the list")
        << u"SONG_REMOVED"_s << QByteArray(R"({"songs":[{"song_title":"Amazing"}]})") << true
        << u"Songs Removed"_s << G::setlistSongs << u"Ann Lee removed Amazing"_s;
    QTest::newRow("none removed") << u"SONG_REMOVED"_s << QByteArray(R"({"songs":[]})") << true
                                  << u"Songs Removed"_s << G::setlistSongs
                                  << u"Ann Lee removed 0 songs"_s;
    // A title of spaces counts as missing, so the summary leaves out the "from" part.
    QTest::newRow("song change from a blank title")
        << u"CURRENT_SONG_CHANGED"_s
        << QByteArray(R"({"from_song_title":"  ","to_song_title":"B"})") << true
        << u"Song Changed"_s << G::currentSong << u"Ann Lee moved to B"_s;
    // Steps may arrive as text or as a fraction: "-2" is parsed, and 1.9 is cut to 1, not rounded
    // to 2.
    QTest::newRow("transposition from a text")
        << u"TRANSPOSE_CHANGED"_s << QByteArray(R"({"from_steps":"-2","to_steps":1.9})") << true
        << u"Transposed"_s << G::currentSong << u"an unknown song transposed from -2 to 1"_s;
    // The new leader comes from the payload, not from the entry's actor, Ann Lee.
    QTest::newRow("request granted to the requester")
        << u"LEADERSHIP_REQUEST_AUTO_ACCEPTED"_s << QByteArray(R"({"requested_by_name":"Bo"})")
        << true << u"Leadership Granted Automatically"_s << G::leadership << u"Bo now leads"_s;
    QTest::newRow("invitation") << u"INVITE_BROADCAST_SENT"_s
                                << QByteArray(R"({"invited_count":4})") << true
                                << u"Invitation Sent"_s << G::generic
                                << u"Ann Lee invited 4 members"_s;
    QTest::newRow("one invited") << u"INVITE_BROADCAST_SENT"_s
                                 << QByteArray(R"({"invited_count":1})") << true
                                 << u"Invitation Sent"_s << G::generic
                                 << u"Ann Lee invited 1 member"_s;
}

void LiveAuditTest::entryTexts()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, payload);
    QFETCH(bool, withActor);
    QFETCH(QString, label);
    QFETCH(LiveAuditIconGroup, icon);
    QFETCH(QString, summary);
    // The padding around the name shows that it is trimmed, and rows without an actor pass blanks,
    // which must read as "Someone".
    const auto audited = entry(type, Json::parse(payload.toStdString()),
                               withActor ? std::optional(u" Ann Lee "_s) : std::optional(u"  "_s));
    QCOMPARE(liveAuditLabel(audited), label);
    QCOMPARE(liveAuditIconGroup(audited), icon);
    QCOMPARE(liveAuditSummary(audited), summary);
}

void LiveAuditTest::metaLineShowsWhatIsKnown()
{
    // With neither time nor actor, no separator may be left in front of the fallback name.
    QCOMPARE(liveAuditMetaLine(entry(u"SESSION_STARTED"_s, Json::object(), std::nullopt)),
             u"Someone"_s);
    const LiveSessionAuditEntry timed(
        LiveSessionAuditEntry::Fields{.eventType = u"SESSION_STARTED"_s,
                                      .actorName = u"Ann"_s,
                                      .occurredAt = QDateTime(QDate(2026, 3, 1), QTime(10, 5))});
    const QString line = liveAuditMetaLine(timed);
    QVERIFY2(line.endsWith(u" • Ann"_s), qPrintable(line));
    QVERIFY2(line.contains(u"10:05"_s), qPrintable(line));
}

void LiveAuditTest::providerListsTheFirstPage()
{
    LiveFixture f;
    // The route is registered before the first read, since that read starts the request.
    f.service.on(
        u"GET"_s, u"/setlist/5/session-audit"_s,
        FakeReply::json(
            200, envelope(Json{{"events", Json::array({Json{{"id", 1},
                                                            {"event_type", "SESSION_STARTED"},
                                                            {"actor_name", "Ann"}}})}})));
    f.container().read(liveSetlistAuditProvider(5));
    QVERIFY(
        f.waitUntil([&] { return f.container().read(liveSetlistAuditProvider(5)).hasValue(); }));
    // The wait above has succeeded by now, so there is a value to dereference.
    const auto entries = *f.container().read(liveSetlistAuditProvider(5)).valueOrNull();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(liveAuditSummary(entries.first()), u"Ann started the session"_s);
    const auto request = f.service.requests(u"GET"_s, u"/setlist/5/session-audit"_s).first();
    QCOMPARE(request.query.queryItemValue(u"limit"_s), u"200"_s);
    QCOMPARE(request.query.queryItemValue(u"offset"_s), u"0"_s);
}

QTEST_MAIN(LiveAuditTest)
#include "test_live_audit.moc"
