// The homes' attention digest: which notifications it lists and of what kind, when it has a
// card of its own, the order and keys of its cards, the import issue's chips, the reminder's
// window, the chat bubble, the staged reveal and what the shell's port hands over.
#include "notifications_fixture.h"

#include "components/staged_top_reveal.h"
#include "localization/translator.h"
#include "notifications/application/notifications_shell_port.h"
#include "notifications/domain/home_attention_rules.h"
#include "notifications/presentation/home_attention_cards.h"
#include "shell/ports/notifications_port.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

// Lets Json travel inside the QVariant-style cells of the QTest tables, where addColumn and QFETCH
// in importId and kind look it up by meta-type. The macro specialises a Qt template, so it has to
// stay at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Json)

namespace {

using Kind = std::optional<HomeAttentionNotificationKind>;

// Builds a notification from just the fields that the attention rules are tested on; the rest keep
// the defaults of Fields. With songImportId left out, an import id can come from nowhere but data,
// which is what the kind and selection tests rely on.
NotificationResponse notification(qint64 id, const QString &type, bool isRead,
                                  Json data = Json::object(),
                                  std::optional<qint64> songImportId = std::nullopt)
{
    NotificationResponse::Fields fields;
    fields.id = id;
    fields.type = type;
    fields.isRead = isRead;
    fields.data = std::move(data);
    fields.songImportId = songImportId;
    return NotificationResponse(std::move(fields));
}

// The digest's notifications with import 9 under review.
const Provider<std::optional<HomeAttentionNotifications>> listedProvider{
    u"listedAttentionNotifications"_s, [](Ref &ref) {
        // The {9} is what gets the SONG_IMPORT_COMPLETED item of portListsAndHandsOver listed: a
        // completed import counts as an issue while its import is under review, and is dropped
        // otherwise.
        return ref.watch(notificationsPortProvider).homeAttentionNotifications(ref, {9});
    }};

// Reduces the cards to their keys, so that one comparison covers which cards exist and in what
// order.
QStringList keys(const QList<HomeAttentionCard> &cards)
{
    QStringList result;
    for (const HomeAttentionCard &card : cards)
        result.append(card.key);
    return result;
}

} // namespace

// Most tests here call one rule function directly, with a _data slot filling a table whose columns
// the matching slot fetches by name and type; a renamed or retyped column must change in both. Int
// columns that stand for an optional use -1 for "no value". The class has no fields, so the tests
// share no state. The last test goes through the provider container instead, to check that the
// port applies the same rules to a loaded inbox.
class HomeAttentionTest : public QObject
{
    Q_OBJECT

private slots:
    void importId_data()
    {
        QTest::addColumn<Json>("data");
        QTest::addColumn<int>("songImportId");
        QTest::addColumn<int>("importId");
        // Both sources are filled here: the notification's own 9 wins over the 4 in data.
        QTest::newRow("own id first") << Json{{"song_import_id", 4}} << 9 << 9;
        QTest::newRow("number") << Json{{"song_import_id", 4}} << -1 << 4;
        // Text is accepted as well as a number, and the blanks around it are ignored: " 5 " gives
        // 5.
        QTest::newRow("text") << Json{{"song_import_id", " 5 "}} << -1 << 5;
        // A value that cannot be read does not end the search: "x" is passed over and the
        // camel-case key supplies 6.
        QTest::newRow("unreadable text, next key")
            << Json{{"song_import_id", "x"}, {"songImportId", "6"}} << -1 << 6;
        // A song id is not an import id, so 3 must not be picked up.
        QTest::newRow("none") << Json{{"song_id", 3}} << -1 << -1;
    }
    void importId()
    {
        QFETCH(Json, data);
        QFETCH(int, songImportId);
        QFETCH(int, importId);
        const auto own = songImportId < 0 ? std::nullopt : std::optional<qint64>(songImportId);
        const auto expected = importId < 0 ? std::nullopt : std::optional<qint64>(importId);
        // The type is one unrelated to imports, which shows that the id is read without regard to
        // the type.
        QCOMPARE(homeAttentionImportId(notification(1, u"GENERAL"_s, false, data, own)), expected);
    }

    void kind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("isRead");
        QTest::addColumn<Json>("data");
        QTest::addColumn<int>("kind"); // -1 none
        // Import 7 is outside the review set {3} that kind() passes, so rows using it depend on
        // type and read state alone. Rows with import 3 are under review.
        const Json import7{{"song_import_id", 7}};
        const int issue = int(HomeAttentionNotificationKind::importIssue);
        const int reminder = int(HomeAttentionNotificationKind::setReminder);
        QTest::newRow("read failed import") << u"SONG_IMPORT_FAILED"_s << true << import7 << -1;
        // Differs from the row before in its import id only: being under review keeps a
        // notification listed even after it was read.
        QTest::newRow("read failed import under review")
            << u"SONG_IMPORT_FAILED"_s << true << Json{{"song_import_id", 3}} << issue;
        // Blanks and lower case in the type must not hide the issue.
        QTest::newRow("unread failed") << u" song_import_failed "_s << false << import7 << issue;
        QTest::newRow("with errors")
            << u"SONG_IMPORT_COMPLETED_WITH_ERRORS"_s << false << import7 << issue;
        QTest::newRow("needs review") << u"SONG_IMPORT_REVIEW"_s << false << import7 << issue;
        QTest::newRow("completed") << u"SONG_IMPORT_COMPLETED"_s << false << import7 << -1;
        // A completed import is normally no issue, as the row above shows, but review of import 3
        // turns it into one.
        QTest::newRow("completed under review")
            << u"SONG_IMPORT_COMPLETED"_s << false << Json{{"song_import_id", 3}} << issue;
        QTest::newRow("reminder with set list")
            << u"SETLIST_REMINDER_1H"_s << false << Json{{"setlist_id", 4}} << reminder;
        // A reminder needs a set list to point to; without setlist_id it has no kind, though it is
        // unread.
        QTest::newRow("reminder without entity") << u"SETLIST_REMINDER"_s << false << Json{} << -1;
        QTest::newRow("read reminder")
            << u"SETLIST_REMINDER"_s << true << Json{{"setlist_id", 4}} << -1;
        // The extra S makes this another type. A bare "starts with SETLIST_REMINDER" test would
        // wrongly accept it, while the suffix _1H above must pass.
        QTest::newRow("other prefix")
            << u"SETLIST_REMINDERS"_s << false << Json{{"setlist_id", 4}} << -1;
        QTest::newRow("other type") << u"ORG_INVITED"_s << false << Json{} << -1;
    }
    void kind()
    {
        QFETCH(QString, type);
        QFETCH(bool, isRead);
        QFETCH(Json, data);
        QFETCH(int, kind);
        // The table holds the enum as an int so that -1 can mean "not listed"; here it is turned
        // back into an optional.
        const Kind expected = kind < 0 ? std::nullopt : Kind(HomeAttentionNotificationKind(kind));
        QCOMPARE(homeAttentionKindFor(notification(1, type, isRead, data), {3}), expected);
    }

    void selectionKeepsInboxOrder()
    {
        const QList<NotificationResponse> items{
            notification(1, u"SETLIST_REMINDER_24H"_s, false, Json{{"setlist_id", 2}}),
            notification(2, u"SONG_CREATED"_s, false),
            notification(3, u"SONG_IMPORT_FAILED"_s, false, Json{{"song_import_id", 8}}),
        };
        // No import is under review, so the failed import qualifies by being unread. Item 2 drops
        // out and leaves ids 1 and 3 in their given order.
        const auto selected = selectHomeAttentionNotifications(items, {});
        // A failed QCOMPARE returns from the test, so this size check also guards the indexing
        // below.
        QCOMPARE(selected.size(), 2);
        QCOMPARE(selected[0].id(), 1);
        QCOMPARE(selected[1].id(), 3);
    }

    void renderable_data()
    {
        QTest::addColumn<int>("live");
        QTest::addColumn<QList<std::optional<qint64>>>("importIds");
        QTest::addColumn<bool>("importActive");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("invitations");
        QTest::addColumn<int>("chats");
        QTest::addColumn<bool>("renderable");
        using Ids = QList<std::optional<qint64>>;
        QTest::newRow("nothing") << 0 << Ids{} << false << false << 0 << 0 << false;
        // Loading overrides the rest: live sets, an active import, an invitation and chats are all
        // present, yet nothing is to be rendered.
        QTest::newRow("loading") << 2 << Ids{} << true << true << 1 << 3 << false;
        QTest::newRow("import") << 0 << Ids{} << true << false << 0 << 0 << true;
        QTest::newRow("chats") << 0 << Ids{} << false << false << 0 << 1 << true;
        QTest::newRow("invitations") << 0 << Ids{} << false << false << 1 << 0 << true;
        QTest::newRow("live") << 1 << Ids{} << false << false << 0 << 0 << true;
        // Import 7 is the active import that renderable() passes. Its own notification does not
        // justify a card, whereas import 8 in the next row does.
        QTest::newRow("running import's own only")
            << 0 << Ids{7} << false << false << 0 << 0 << false;
        QTest::newRow("another import") << 0 << Ids{8} << false << false << 0 << 0 << true;
        // A reminder has no import id. The empty optional must not be taken for a match with
        // import 7, so it counts.
        QTest::newRow("reminder") << 0 << Ids{std::nullopt} << false << false << 0 << 0 << true;
    }
    void renderable()
    {
        QFETCH(int, live);
        QFETCH(QList<std::optional<qint64>>, importIds);
        QFETCH(bool, importActive);
        QFETCH(bool, loading);
        QFETCH(int, invitations);
        QFETCH(int, chats);
        QFETCH(bool, renderable);
        QCOMPARE(hasRenderableHomeAttention(live, importIds, 7, importActive, loading, invitations,
                                            chats),
                 renderable);
    }

    void cardOrder()
    {
        HomeAttentionDigestInputs inputs;
        inputs.updateId = u"2.1.0"_s;
        inputs.hasHomeAnnouncements = true;
        inputs.announcementsUserId = 5;
        inputs.importActive = true;
        inputs.unreadChatCount = 150;
        inputs.liveSetlistIds = {31, 32};
        // These two lists run in parallel: 11 belongs to import 7, 12 to no import and 13 to
        // import 8. With activeImportId at 7, notification 11 gets no card, because the import
        // activity card already stands for it.
        inputs.notificationIds = {11, 12, 13};
        inputs.notificationImportIds = {7, std::nullopt, 8};
        inputs.activeImportId = 7;
        inputs.pendingInvitationCount = 2;
        const auto cards = homeAttentionCards(inputs);
        // The extra parentheses around the QStringList are needed: the preprocessor does not treat
        // braces as grouping and would split the macro's arguments at the commas.
        QCOMPARE(
            keys(cards),
            (QStringList{u"home-app-update-2.1.0"_s, u"home-attention-announcements-5"_s,
                         u"home-import-activity"_s, u"home-attention-chat"_s,
                         u"home-attention-live-set-31"_s, u"home-attention-live-set-32"_s,
                         u"home-attention-notification-12"_s, u"home-attention-notification-13"_s,
                         u"home-attention-invitations"_s}));
        // Card 5 is live set 32, second in liveSetlistIds, so index counts within its own list and
        // not among all cards.
        QCOMPARE(cards[5].index, 1);
        // Card 6 is notification 12. Its index is its place in notificationIds, 1, and not its
        // place after 11 was dropped, which would be 0; a lookup by index in the input lists thus
        // stays right.
        QCOMPARE(cards[6].index, 1);
        QCOMPARE(cards[7].kind, HomeAttentionCard::Kind::notification);
        QVERIFY(homeAttentionCards({}).isEmpty());
    }

    void importChips()
    {
        // The third count is 0 and yields no chip, so four counts give three chips, in argument
        // order.
        const auto chips = importIssueChips(3, 2, 0, 1);
        QCOMPARE(chips.size(), 3);
        QStringList texts;
        for (const ImportIssueChip &chip : chips)
            texts.append(Tr::plural(chip.labelKey, chip.count));
        QCOMPARE(texts, (QStringList{u"3 songs saved"_s, u"2 to review"_s, u"1 skipped"_s}));
        QCOMPARE(Tr::t(importIssueActionLabelKey(2)), u"Review songs"_s);
        QCOMPARE(Tr::t(importIssueActionLabelKey(0)), u"View details"_s);
        QVERIFY(importIssueChips(0, 0, 0, 0).isEmpty());
    }

    void reminderWindow_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("24h") << u"SETLIST_REMINDER_24H"_s << u"24h"_s;
        QTest::newRow("1h, any case") << u" setlist_reminder_1h"_s << u"1h"_s;
        QTest::newRow("15min") << u"SETLIST_REMINDER_15MIN"_s << u"15m"_s;
        // An unknown window such as 2H falls back to the same label as a reminder with no window
        // at all.
        QTest::newRow("other") << u"SETLIST_REMINDER_2H"_s << u"Soon"_s;
        QTest::newRow("bare") << u"SETLIST_REMINDER"_s << u"Soon"_s;
    }
    void reminderWindow()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QCOMPARE(reminderWindowLabel(type), label);
    }

    void countBubble()
    {
        QCOMPARE(attentionCountBubble(150), u"99+"_s);
        // 100 is the first count to be capped; 99 is still shown exactly.
        QCOMPARE(attentionCountBubble(100), u"99+"_s);
        QCOMPARE(attentionCountBubble(99), u"99"_s);
        QCOMPARE(Tr::plural(u"dashboard.what_changed_unread_chats"_s, 1), u"1 unread message"_s);
    }

    void stagedReveal_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("scale");
        QTest::newRow("start") << 0.0 << 0.0 << 0.0 << 14.0 << 0.96;
        // At 0.58 the first stage is done: full height, no offset left, opacity at 0.78. Scale has
        // not moved from 0.96 yet; the rest of the way brings scale and opacity to 1.
        QTest::newRow("end of first stage") << 0.58 << 1.0 << 0.78 << 0.0 << 0.96;
        QTest::newRow("end") << 1.0 << 1.0 << 1.0 << 0.0 << 1.0;
    }
    void stagedReveal()
    {
        QFETCH(double, v);
        QFETCH(double, height);
        QFETCH(double, opacity);
        QFETCH(double, offset);
        QFETCH(double, scale);
        const StagedTopRevealFrame frame = stagedTopRevealFrame(v);
        // An absolute tolerance is used because several expected values are 0, where a relative
        // comparison of doubles is of no use.
        QVERIFY(qAbs(frame.heightFactor - height) < 1e-6);
        QVERIFY(qAbs(frame.opacity - opacity) < 1e-6);
        QVERIFY(qAbs(frame.offsetY - offset) < 1e-6);
        QVERIFY(qAbs(frame.scale - scale) < 1e-6);
        // Half way through the first stage: eased, so more than half grown.
        const StagedTopRevealFrame middle = stagedTopRevealFrame(0.29);
        QVERIFY(middle.heightFactor > 0.5 && middle.heightFactor < 1);
        // In the first stage opacity follows the eased height and not the raw progress: a height
        // factor of 0.8 would go with 0.78 * 0.8 = 0.624.
        QVERIFY(qAbs(middle.opacity - 0.78 * middle.heightFactor) < 1e-6);
    }

    void portListsAndHandsOver()
    {
        // The shell's overrides are extended with the data port, so that notificationsPortProvider
        // yields the port under test. The list must be complete before the fixture takes it over.
        std::vector<Override> overrides = notificationsShellOverrides();
        overrides.push_back(notificationsPortProvider.overrideWithValue(notificationsDataPort()));
        InboxFixture f(std::move(overrides));
        Json items = Json::array({notificationJson(1, false, 1, "SONG_IMPORT_FAILED"),
                                  notificationJson(2, false, 2, "SONG_CREATED"),
                                  notificationJson(3, true, 3, "SONG_IMPORT_COMPLETED")});
        // One import id arrives as text and the other as a number; both must come out as plain ids
        // below.
        items[0]["data"] = Json{{"song_import_id", "7"}};
        items[2]["data"] = Json{{"song_import_id", 9}};
        // The page has to be loaded before listedProvider is read, since the digest is derived
        // from the loaded inbox.
        f.loadFirstPage(items, 3, 1);
        const NotificationsPort &port = f.container().read(notificationsPortProvider);
        // Read through a provider because homeAttentionNotifications takes a Ref, which the
        // provider's callback supplies.
        const auto listed = f.container().read(listedProvider);
        QVERIFY(listed);
        QCOMPARE(listed->items.size(), 2);
        // The ids line up with items, position by position; SONG_CREATED leaves no gap.
        QCOMPARE(listed->importIds, (QList<std::optional<qint64>>{7, 9}));
        QVERIFY(!listed->initialLoading);

        // A listed item goes back to the port just as it came out, and the port turns it into the
        // id, import id and issue flag.
        const auto tapped = port.homeAttentionNotification(f.container(), listed->items.first());
        QVERIFY(tapped);
        QCOMPARE(tapped->id, 1);
        QCOMPARE(tapped->importId, std::optional<qint64>(7));
        QVERIFY(tapped->importIssue);
        // A QVariant holding a plain int is not a listed item, and the port answers with an empty
        // result.
        QVERIFY(!port.homeAttentionNotification(f.container(), QVariant(5)));
    }
};

// Runs on a QCoreApplication, so tests added here must not need a GUI application. The moc include
// below has to stay, as the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(HomeAttentionTest)
#include "test_home_attention.moc"
