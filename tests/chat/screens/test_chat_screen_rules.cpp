/*
 * Checks the rules behind the chat screens without showing a screen: the rows of the thread list,
 * the people and sets one can start a chat with, short texts, and the workspace's choice of panes.
 * The rules for rows and targets are called with records built from JSON, a fixed user and a fixed
 * day, and their plain results are compared. The workspace tests instead take one selection object
 * through a series of calls, where each result depends on the calls before it, so their steps
 * cannot be reordered.
 */
#include "chat_screens_records.h"

#include "chat/screens/board/chat_targets.h"
#include "chat/screens/texts/chat_screen_texts.h"
#include "chat/screens/threads/chat_thread_rows.h"
#include "chat/screens/workspace/chat_workspace_selection.h"
#include "localization/translator.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The same date from which chatSetJson() counts its days, so a set with days = 0 is today's. The
// two have to change together.
const QDate kDay(2026, 1, 1);

// The sender's name stays the same whatever the id, so only the id can turn it into "You".
Json lastMessageJson(qint64 senderId, const char *preview, bool deleted = false,
                     const char *itemType = "MESSAGE")
{
    return Json{{"id", 40},
                {"item_type", itemType},
                {"content_preview", preview},
                {"created_at", "2026-01-01T08:00:00Z"},
                {"is_deleted", deleted},
                {"sender", chatSenderJson(senderId, "Jonas")}};
}

Json threadJson(const char *type, qint64 unread = 0, std::optional<Json> last = std::nullopt)
{
    // A direct thread has no organisation, the other types belong to organisation 3. The type is
    // turned into a QString first because comparing char pointers would compare addresses.
    Json json = conversationJson(
        5, type, QString::fromUtf8(type) == u"DM"_s ? std::nullopt : std::optional<qint64>(3));
    json["unread_count"] = unread;
    if (last)
        json["last_message"] = *last;
    return json;
}

// User 7 on the phone, at 13:00 on the fixed day. Tests of the workspace's look switch that on in
// their own copy.
ChatThreadRowContext phoneContext()
{
    ChatThreadRowContext context;
    context.currentUserId = 7;
    context.now = QDateTime(kDay, QTime(13, 0));
    context.intlLocale = u"en"_s;
    return context;
}

// Two attachments built here differ only by the song's id, so that id is what the comparisons in
// the workspace tests tell apart.
ConversationMessageAttachment songAttachment(qint64 id)
{
    ConversationMessageAttachment::Fields fields;
    fields.songId = id;
    fields.title = u"Song"_s;
    return ConversationMessageAttachment(fields);
}

} // namespace

class ChatScreenRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 99 is the last count shown as it is and 100 the first shown as "99+". Zero gives an empty
    // badge, not "0".
    void unreadBadges_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<bool>("unreadLook");
        QTest::newRow("none") << 0 << QString() << false;
        QTest::newRow("99") << 99 << u"99"_s << true;
        QTest::newRow("100") << 100 << u"99+"_s << true;
        QTest::newRow("1000") << 1000 << u"99+"_s << true;
    }
    void unreadBadges()
    {
        QFETCH(int, unread);
        QFETCH(QString, badge);
        QFETCH(bool, unreadLook);
        const QVariantMap row =
            chatThreadRow(chatSummary(threadJson("ORG", unread)), phoneContext());
        QCOMPARE(row.value(u"badge"_s).toString(), badge);
        QCOMPARE(row.value(u"unread"_s).toBool(), unreadLook);
    }

    // A group row names the sender, or "You" for user 7, and has one line left for the preview. A
    // direct thread names no sender and gets two lines. A deleted message gives neither sender nor
    // preview, though the JSON still holds its text.
    void senderAndPreview_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("senderId");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("itemType");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<int>("lines");
        QTest::newRow("group, another")
            << u"ORG"_s << 9ll << false << u"MESSAGE"_s << u"Jonas Lee"_s << u"See you"_s << 1;
        QTest::newRow("group, me")
            << u"SETLIST"_s << 7ll << false << u"MESSAGE"_s << u"You"_s << u"See you"_s << 1;
        QTest::newRow("deleted") << u"ORG"_s << 9ll << true << u"MESSAGE"_s << QString()
                                 << QString() << 1;
        QTest::newRow("direct") << u"DM"_s << 9ll << false << u"MESSAGE"_s << QString()
                                << u"See you"_s << 2;
    }
    void senderAndPreview()
    {
        QFETCH(QString, type);
        QFETCH(qint64, senderId);
        QFETCH(bool, deleted);
        QFETCH(QString, itemType);
        QFETCH(QString, sender);
        QFETCH(QString, preview);
        QFETCH(int, lines);
        // Kept in a variable because constData() points into it and is used in a later statement.
        // The item type's temporary is enough below, since it lives until lastMessageJson() has
        // copied it.
        const QByteArray kind = type.toUtf8();
        const Json last =
            lastMessageJson(senderId, "See you", deleted, itemType.toUtf8().constData());
        const QVariantMap row =
            chatThreadRow(chatSummary(threadJson(kind.constData(), 3, last)), phoneContext());
        QCOMPARE(row.value(u"sender"_s).toString(), sender);
        QCOMPARE(row.value(u"preview"_s).toString(), preview);
        QCOMPARE(row.value(u"previewLines"_s).toInt(), lines);
        // The badge stays with an unread thread whatever its preview.
        QCOMPARE(row.value(u"badge"_s).toString(), u"3"_s);
    }

    void workspaceTilesShowMoreLines()
    {
        ChatThreadRowContext context = phoneContext();
        context.workspace = true;
        // Twice the phone's lines: 4 against 2 for a direct thread, 2 against 1 for a group.
        QCOMPARE(chatThreadRow(chatSummary(threadJson("DM")), context).value(u"previewLines"_s), 4);
        QCOMPARE(chatThreadRow(chatSummary(threadJson("ORG")), context).value(u"previewLines"_s),
                 2);
    }

    // A group shows at most four people, and the extra number is the total less those shown: 10 -
    // 3 = 7 and 6 - 4 = 2. A direct thread shows none and counts none.
    void participants_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("extra");
        QTest::newRow("3 of 10") << u"ORG"_s << 3 << 10 << 3 << 7;
        QTest::newRow("3 of 3") << u"ORG"_s << 3 << 3 << 3 << 0;
        QTest::newRow("6 of 6") << u"SETLIST"_s << 6 << 6 << 4 << 2;
        QTest::newRow("direct") << u"DM"_s << 2 << 2 << 0 << 0;
    }
    void participants()
    {
        QFETCH(QString, type);
        QFETCH(int, listed);
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(int, extra);
        Json json = threadJson(type.toUtf8().constData());
        Json people = Json::array();
        // The ids start at 20, so user 7 is not among the people listed.
        for (int i = 0; i < listed; ++i)
            people.push_back(chatSenderJson(20 + i, "Ann"));
        json["participants"] = people;
        // Set apart from the list, because a summary may name 3 people of 10. Counting the list
        // would then give 0 extra where 7 is right.
        json["participants_count"] = count;
        const QVariantMap row = chatThreadRow(chatSummary(json), phoneContext());
        QCOMPARE(row.value(u"participants"_s).toList().size(), shown);
        QCOMPARE(row.value(u"extraParticipants"_s).toInt(), extra);
    }

    void threadTimes()
    {
        const QDateTime now(kDay, QTime(13, 0));
        // A time on the same day is shown as a clock time, with the narrow no-break space that
        // CLDR's English puts before AM. An ordinary space would not compare equal.
        QCOMPARE(formatThreadTime(QDateTime(kDay, QTime(9, 5)), now, u"en"_s), u"9:05\u202fAM"_s);
        // The day before is already shown as a date, and without its year even though it falls in
        // the previous one.
        QCOMPARE(formatThreadTime(QDateTime(kDay.addDays(-1), QTime(9, 5)), now, u"en"_s),
                 u"Dec 31"_s);
    }

    void setThreadWithoutKnownSetShowsUnscheduled()
    {
        // The context holds no set lists, so there is no date to show: the word takes the month's
        // place and the day stays empty.
        const QVariantMap avatar =
            chatThreadAvatar(chatSummary(conversationJson(5, "SETLIST", 3, 44)), phoneContext());
        QCOMPARE(avatar.value(u"month"_s).toString(), u"UNSCHEDULED"_s);
        QCOMPARE(avatar.value(u"day"_s).toString(), QString());
    }

    void organizationAvatarInitial()
    {
        ChatThreadRowContext context = phoneContext();
        const auto summary = chatSummary(conversationJson(5, "ORG", 3));
        // Before the organisations load: the title's initial.
        QCOMPARE(chatThreadAvatar(summary, context).value(u"initial"_s).toString(), u"C"_s);
        // The name's leading spaces are skipped and the initial is put in capitals beyond ASCII
        // too, so "é" becomes "É". Once known, the organisation's name goes before the thread's
        // title.
        context.organizations = {chatOrganization(3, "  évensong")};
        QCOMPARE(chatThreadAvatar(summary, context).value(u"initial"_s).toString(), u"É"_s);
    }

    // The owner, user 7, counts once whether listed or not. Ann and Bo make 2, Bo and the unlisted
    // owner make 2, and where the others have left or been removed the owner alone makes 1. A
    // pending invitation does not count.
    void memberCounts_data()
    {
        QTest::addColumn<QList<MemberResponse>>("members");
        QTest::addColumn<int>("count");
        QTest::newRow("owner listed")
            << QList<MemberResponse>{chatMember(3, 7, "Ann"), chatMember(3, 8, "Bo"),
                                     chatMember(3, 9, "Cy", "PENDING")}
            << 2;
        QTest::newRow("owner not listed")
            << QList<MemberResponse>{chatMember(3, 8, "Bo"), chatMember(3, 9, "Cy", "PENDING")}
            << 2;
        QTest::newRow("left and removed")
            << QList<MemberResponse>{chatMember(3, 8, "Bo", "LEFT"),
                                     chatMember(3, 9, "Cy", "REMOVED")}
            << 1;
    }
    void memberCounts()
    {
        QFETCH(QList<MemberResponse>, members);
        QFETCH(int, count);
        // The organisation is built without a member count, so the number has to come from the
        // list and the owner's id.
        QCOMPARE(organizationMemberCount(chatOrganization(3, "Choir", 7), members), count);
    }

    // A step up needs its plus sign written out, and no transposition gives an empty text, not
    // "0".
    void transposeSteps_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("up") << 2 << u"+2"_s;
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("down") << -1 << u"-1"_s;
    }
    void transposeSteps()
    {
        QFETCH(int, steps);
        QFETCH(QString, text);
        QCOMPARE(formatTranspose(steps), text);
    }

    void titleParts()
    {
        // Spaces around the title and doubled ones between its words do not count. The rest after
        // the first word stays together as one part.
        QCOMPARE(firstTitlePart(u"  Anna  Maria Lee "_s), u"Anna"_s);
        QCOMPARE(lastTitlePart(u"  Anna  Maria Lee "_s), std::optional(u"Maria Lee"_s));
        // A title of one word has no last part at all, which differs from an empty one.
        QCOMPARE(lastTitlePart(u"Anna"_s), std::nullopt);
    }

    // The button appears only when there are more entries than the limit, and its label counts the
    // hidden ones: 6 - 5 = 1, 7 - 4 = 3. An expanded section shows everything but keeps the
    // button, to fold it again. The label is filled in even without a button, hence "+0".
    void sections_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("button");
        QTest::addColumn<QString>("label");
        QTest::newRow("board, 5") << 5 << false << 5 << 5 << false << u"+0"_s;
        QTest::newRow("board, 6") << 6 << false << 5 << 5 << true << u"+1"_s;
        QTest::newRow("board, 6 expanded") << 6 << true << 5 << 6 << true << u"Show less"_s;
        QTest::newRow("phone, 4") << 4 << false << 4 << 4 << false << u"+0"_s;
        QTest::newRow("phone, 7") << 7 << false << 4 << 4 << true << u"+3"_s;
    }
    void sections()
    {
        QFETCH(int, count);
        QFETCH(bool, expanded);
        QFETCH(int, limit);
        QFETCH(int, shown);
        QFETCH(bool, button);
        QFETCH(QString, label);
        const ChatTargetSection section = chatTargetSection(count, expanded, limit);
        QCOMPARE(section.shown, shown);
        QCOMPARE(section.showsButton, button);
        QCOMPARE(section.buttonLabel, label);
    }

    void entranceDelays()
    {
        const QList<int> delays{
            chatTargetEntranceDelayMs(3, true),  chatTargetEntranceDelayMs(4, true),
            chatTargetEntranceDelayMs(5, true),  chatTargetEntranceDelayMs(6, true),
            chatTargetEntranceDelayMs(12, true), chatTargetEntranceDelayMs(6, false)};
        // The first places appear at once; after place 4 each one waits 28 ms more, so 5 gives 28
        // and 6 gives 56. Place 12 would come to 8 × 28 = 224 but is held at 112. With false as
        // the second argument there is no delay.
        QCOMPARE(delays, (QList<int>{0, 0, 28, 56, 112, 0}));
    }

    void membersOncePerPerson()
    {
        const QList<OrganizationResponse> organizations{chatOrganization(3, "Band"),
                                                        chatOrganization(4, "Choir")};
        // The inner lists stand in the order of the organisations: the first holds the members of
        // 3, the second those of 4. User 7 is the one choosing and is left out, as are the pending
        // and the declined member.
        const QList<ChatTargetMember> members = collectChatTargetMembers(
            7, organizations,
            {{chatMember(3, 7, "Me"), chatMember(3, 9, "zoe"), chatMember(3, 11, "Ivo", "PENDING")},
             {chatMember(4, 9, "zoe"), chatMember(4, 8, "Anna"),
              chatMember(4, 12, "Dee", "DECLINED")}});
        QStringList listed;
        for (const ChatTargetMember &member : members)
            listed << u"%1@%2"_s.arg(member.member.userId()).arg(member.organization.id());
        // User 9 is in both organisations and is kept once, with the first. Anna comes before zoe
        // although her organisation is second, so the order is by name over the organisations
        // together.
        QCOMPARE(listed, (QStringList{u"8@4"_s, u"9@3"_s}));
    }

    void searchAndOrder_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qint64>>("sets");
        QTest::addColumn<QStringList>("organizations");
        QTest::addColumn<QList<qint64>>("members");
        // Today's sets come first by time (1, 2), then the coming one (3), then the past ones from
        // the latest back (4, 6), and the undated last by title without regard to case (7, 5).
        // Sets 8 and 9 are missing because one has no chat and the user takes no part in the
        // other.
        QTest::newRow("all") << QString() << QList<qint64>{1, 2, 3, 4, 6, 7, 5}
                             << QStringList{u"Band"_s, u"Choir"_s} << QList<qint64>{8, 9};
        // The query's outer spaces and its case do not matter, and a set is found by its type
        // though neither title contains the word.
        QTest::newRow("type in capitals")
            << u"  REHEARSAL "_s << QList<qint64>{2, 5} << QStringList() << QList<qint64>();
        // A member is also found by the name of the organisation they are listed with, so "choir"
        // brings up Anna, user 8.
        QTest::newRow("organisation name")
            << u"choir"_s << QList<qint64>() << QStringList{u"Choir"_s} << QList<qint64>{8};
        QTest::newRow("e-mail") << u"USER9@"_s << QList<qint64>() << QStringList()
                                << QList<qint64>{9};
    }
    void searchAndOrder()
    {
        // The sets are listed in another order than the expected one, so a filter that only
        // dropped entries and did not sort would fail.
        const QList<SetlistResponse> setlists{
            chatSet(3, "Next week", 7),
            chatSet(4, "Yesterday", -1),
            chatSet(1, "Today early", 0, QTime(9, 0)),
            chatSet(5, "undated b", std::nullopt, {}, "rehearsal"),
            chatSet(2, "Today late", 0, QTime(21, 0), "rehearsal"),
            chatSet(6, "Last month", -30),
            chatSet(7, "Undated A", std::nullopt),
            chatSet(8, "No chat", 2, QTime(9, 0), "performance", false),
            chatSet(9, "Not taking part", 2, QTime(9, 0), "performance", true, false),
        };
        const QList<OrganizationResponse> organisations{chatOrganization(4, "Choir"),
                                                        chatOrganization(3, "Band")};
        const QList<ChatTargetMember> people{{chatMember(4, 8, "Anna"), organisations.at(0)},
                                             {chatMember(3, 9, "Zoe"), organisations.at(1)}};
        QFETCH(QString, query);
        QFETCH(QList<qint64>, sets);
        QFETCH(QStringList, organizations);
        QFETCH(QList<qint64>, members);
        // The day is passed in, so what counts as today or past does not depend on the clock.
        const ChatTargets targets = filterChatTargets(query, setlists, organisations, people, kDay);
        QList<qint64> setIds;
        for (const SetlistResponse &set : targets.sets)
            setIds << set.id();
        QStringList organizationNames;
        for (const OrganizationResponse &organization : targets.organizations)
            organizationNames << organization.name();
        QList<qint64> memberIds;
        for (const ChatTargetMember &member : targets.members)
            memberIds << member.member.userId();
        QCOMPARE(setIds, sets);
        QCOMPARE(organizationNames, organizations);
        QCOMPARE(memberIds, members);
    }

    void tileTexts()
    {
        const QList<OrganizationResponse> organizations{chatOrganization(4, "  Choir ", 7, 12)};
        // The name is trimmed for the tile. When the set's organisation is not among those given,
        // as in the next check, a general word stands in for it.
        QCOMPARE(setOrganizationName(chatSet(1, "Set", 0), organizations), u"Choir"_s);
        QCOMPARE(setOrganizationName(chatSet(1, "Set", 0), {}), u"Group"_s);
        QCOMPARE(organizationTileSubtitle(organizations.first(), u"en"_s),
                 u"Mar 2024 • 12 members"_s);
        // Without a member count the separator goes as well, leaving only the month and year.
        QCOMPARE(organizationTileSubtitle(chatOrganization(3, "Band"), u"en"_s), u"Mar 2024"_s);
    }

    void workspaceCacheKeepsFourMostRecent()
    {
        ChatWorkspaceSelection selection;
        // Five threads for four places: the newest goes to the front and the oldest, 1, falls out.
        for (qint64 id : {1, 2, 3, 4, 5})
            selection.tapThread(id, std::nullopt);
        QCOMPARE(selection.detailCache(),
                 (QList<ChatDetailEntry>{
                     ChatDetailEntry::conversation(5), ChatDetailEntry::conversation(4),
                     ChatDetailEntry::conversation(3), ChatDetailEntry::conversation(2)}));
        // Thread 3 is already kept, so it moves to the front and nothing is dropped: the order
        // becomes 3, 5, 4, 2.
        selection.tapThread(3, std::nullopt);
        QCOMPARE(selection.detailCache().first(), ChatDetailEntry::conversation(3));
        QCOMPARE(selection.detailCache().size(), 4);
        QVERIFY(!selection.detailCache().contains(ChatDetailEntry::conversation(1)));
    }

    void workspaceSignalsApplyOnce()
    {
        // The first argument is the selection counter already dealt with. A signal with counter 2
        // is therefore old, while 3 and 4 below are new.
        ChatWorkspaceSelection selection(2, 1, std::nullopt, 5, std::nullopt, std::nullopt);
        QCOMPARE(selection.detailCache(), QList<ChatDetailEntry>{ChatDetailEntry::conversation(5)});
        // A rebuild with the same counters changes nothing, though the ids differ.
        QVERIFY(!selection.applySelectionSignal(2, std::nullopt, 6, 10));
        QCOMPARE(selection.selectedConversationId(), 5);
        selection.openNewChat();
        // The new counter alone makes this apply: conversation 5 is selected already, yet the
        // signal closes the new chat and sets the message to focus on.
        QVERIFY(selection.applySelectionSignal(3, std::nullopt, 5, 77));
        QVERIFY(!selection.isNewChatOpen());
        QCOMPARE(selection.focusMessageId(), 77);
        // The same conversation again with another message, as when a second link into an open
        // thread is followed. Comparing conversation ids would miss it.
        QVERIFY(selection.applySelectionSignal(4, std::nullopt, 5, 78));
        QCOMPARE(selection.focusMessageId(), 78);
        // Another thread tapped: the focus message stays with the conversation it was for.
        selection.tapThread(6, std::nullopt);
        QCOMPARE(selection.focusMessageId(), std::nullopt);
    }

    void workspaceAttachmentGoesToTheFirstChoiceOnly()
    {
        ChatWorkspaceSelection selection(0, 0, std::nullopt, 5, std::nullopt, std::nullopt);
        selection.tapThread(6, std::nullopt);
        // A new attachment empties the panes kept so far, so threads 5 and 6 are gone and the user
        // has to choose where it goes.
        QVERIFY(selection.applyAttachmentSignal(1, songAttachment(12)));
        QVERIFY(selection.detailCache().isEmpty());
        // A signal that names no thread or set leaves the attachment waiting, and there is still
        // nothing to show.
        QVERIFY(selection.applySelectionSignal(1, std::nullopt, std::nullopt, std::nullopt));
        QCOMPARE(selection.panes(std::nullopt), QList<ChatDetailEntry>());
        // This tap takes the attachment and returns true. The tap on 9 returns false because
        // nothing is waiting any more; the attachment stays with 8 even while 9 is selected.
        QVERIFY(selection.tapThread(8, std::nullopt));
        QCOMPARE(selection.attachmentFor(ChatDetailEntry::conversation(8)), songAttachment(12));
        QVERIFY(!selection.tapThread(9, std::nullopt));
        QCOMPARE(selection.attachmentFor(ChatDetailEntry::conversation(9)), std::nullopt);
        // Clearing for a thread that does not hold the attachment changes nothing, so 9 cannot
        // remove what belongs to 8.
        selection.clearActiveAttachmentFor(ChatDetailEntry::conversation(9));
        QCOMPARE(selection.attachmentFor(ChatDetailEntry::conversation(8)), songAttachment(12));
        selection.clearActiveAttachmentFor(ChatDetailEntry::conversation(8));
        QCOMPARE(selection.attachmentFor(ChatDetailEntry::conversation(8)), std::nullopt);
        // A board choice takes a new one.
        QVERIFY(selection.applyAttachmentSignal(2, songAttachment(13)));
        // A set list takes a waiting attachment in the same way as a thread.
        QVERIFY(selection.selectSetlist(40, std::nullopt));
        QCOMPARE(selection.attachmentFor(ChatDetailEntry::setlist(40)), songAttachment(13));
    }

    void workspaceSetlistPaneGivesWayToItsConversation()
    {
        ChatWorkspaceSelection selection;
        // The set's conversation is not known yet, so the pane stands under the set's own id.
        selection.selectSetlist(40, std::nullopt);
        QCOMPARE(selection.panes(std::nullopt),
                 QList<ChatDetailEntry>{ChatDetailEntry::setlist(40)});
        // The conversation became known: its pane shows, the set's stays behind it.
        QCOMPARE(selection.panes(90), (QList<ChatDetailEntry>{ChatDetailEntry::conversation(90),
                                                              ChatDetailEntry::setlist(40)}));
    }

    void workspaceRevocationDropsPanes()
    {
        ChatWorkspaceSelection selection;
        selection.selectSetlist(40, std::nullopt);
        selection.tapThread(3, std::nullopt);
        // Set 40 is chosen again, this time with its conversation 90, so both a pane for the set
        // and one for the conversation may be there to remove.
        selection.selectSetlist(40, 90);
        selection.handleAccessRevoked(40, 90);
        QCOMPARE(selection.selectedConversationId(), std::nullopt);
        QCOMPARE(selection.selectedSetlistId(), std::nullopt);
        // Only what belongs to set 40 and conversation 90 goes. Thread 3 keeps its pane but does
        // not become selected in their place.
        QCOMPARE(selection.detailCache(), QList<ChatDetailEntry>{ChatDetailEntry::conversation(3)});
        QCOMPARE(selection.panes(std::nullopt),
                 QList<ChatDetailEntry>{ChatDetailEntry::conversation(3)});
    }

    // The widths stand on both sides of each step, and the limit itself belongs to the wider
    // layout: at 760 the gap grows from 14 to 18, at 860 the column from 300 to 360.
    void workspaceColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("gap");
        QTest::newRow("759") << 759.0 << 300 << 14;
        QTest::newRow("760") << 760.0 << 300 << 18;
        QTest::newRow("859") << 859.0 << 300 << 18;
        QTest::newRow("860") << 860.0 << 360 << 18;
    }
    void workspaceColumns()
    {
        QFETCH(double, width);
        QFETCH(int, column);
        QFETCH(int, gap);
        QCOMPARE(chatThreadColumnWidth(width), column);
        QCOMPARE(chatThreadColumnGap(width), gap);
    }
};

// Creates only a QCoreApplication, so a test added here cannot use fonts, windows or Qt Quick
// items.
QTEST_GUILESS_MAIN(ChatScreenRulesTest)
#include "test_chat_screen_rules.moc"
