/*
 * Feeds small JSON records to the fromJson functions of the chat models and checks what they keep,
 * what they default and what they reject. Many tests start from a valid record built by summary()
 * or message(), change the fields under test and read the result; failureOf() turns a rejected
 * record into text that can be compared. Later tests carry the read messages on into timeline
 * messages and items, and read realtime events that hold such a message. The test class has no
 * fields, so the tests share no state and depend on no order.
 */
#include "chat/models/api/chat_realtime_event.h"
#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/api/conversation_message_response.h"
#include "chat/models/api/conversation_replies.h"
#include "chat/models/api/conversation_summary_response.h"
#include "chat/models/conversation_chat_target.h"
#include "models/api/paginated_response.h"
#include "models/api/record_format_error.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

// The data tables pass these enums through Qt's metatype system, in addColumn and again in QFETCH.
// The macro has to stand outside any namespace and ahead of those uses.
Q_DECLARE_METATYPE(ConversationType)
Q_DECLARE_METATYPE(DmAvailabilityReason)

namespace {

// Starts from a valid ORG summary and applies the changes key by key. A null removes the key
// instead of sending a null, so {"organization_id": nullptr} tests a missing field. Other values
// replace the old one whole; nested objects are not merged. With {} the argument is a null Json,
// which iterates zero times and leaves the base as it is.
Json summary(Json changes)
{
    Json json{{"conversation_id", 3},
              {"type", "ORG"},
              {"organization_id", 7},
              {"last_activity_at", "2026-03-01T12:00:00Z"}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it->is_null())
            json.erase(it.key());
        else
            json[it.key()] = *it;
    }
    return json;
}

// Follows the same rule as summary(): null erases, anything else replaces. The base has just the
// id, content and creation time, so a test that needs a sender, reactions or an attachment must
// add them itself.
Json message(Json changes)
{
    Json json{{"id", 5}, {"content", "Hi"}, {"created_at", "2026-03-01T12:00:00.123456Z"}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it->is_null())
            json.erase(it.key());
        else
            json[it.key()] = *it;
    }
    return json;
}

// Returns the error text if the read throws RecordFormatError, and an empty string if it returns
// normally. Other exception types pass through and end the test, so a parser that leaks a raw JSON
// exception does not count as a proper rejection.
QString failureOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const RecordFormatError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

// Qt Test finds the private slots by reflection. A slot ending in _data runs first and fills the
// table, then the slot of the same name without the suffix runs once per row, so the two names
// must change together.
class ChatRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summaryKinds_data();
    void summaryKinds();
    void summaryWithoutOrganizationFailsItsPage();
    void summaryDefaults();
    void invalidSummaries_data();
    void invalidSummaries();
    void senderRule_data();
    void senderRule();
    void messageFields();
    void invalidMessages_data();
    void invalidMessages();
    void attachmentRules();
    void reactionRules();
    void repliesAreStrict();
    void instantKeepsMicroseconds();
    void timelineConversion();
    void deletedFormAndItems();
    void hasMore_data();
    void hasMore();
    void eventEnvelope_data();
    void eventEnvelope();
    void eventWithBadPayloadFails();
};

// The base summary carries organization 7 in every row. The -1 in the organization column stands
// for an empty optional, so the direct message rows prove that the id is dropped although it was
// sent.
void ChatRecordsTest::summaryKinds_data()
{
    // The values streamed into each row must follow the order and the types of these columns, and
    // QFETCH looks them up by the same names.
    QTest::addColumn<QString>("type");
    QTest::addColumn<ConversationType>("kind");
    QTest::addColumn<qint64>("organization");
    QTest::addColumn<bool>("available");
    QTest::addColumn<DmAvailabilityReason>("reason");
    QTest::newRow("organization in lower case")
        << u"organization"_s << ConversationType::org << qint64(7) << true
        << DmAvailabilityReason::available;
    // The blanks and the mixed case show that the kind is trimmed and compared without regard to
    // case.
    QTest::newRow("Direct_Message drops the organisation")
        << u" Direct_Message "_s << ConversationType::dm << qint64(-1) << false
        << DmAvailabilityReason::unknown;
    QTest::newRow("dm") << u"DM"_s << ConversationType::dm << qint64(-1) << false
                        << DmAvailabilityReason::unknown;
    QTest::newRow("direct") << u"direct"_s << ConversationType::dm << qint64(-1) << false
                            << DmAvailabilityReason::unknown;
    QTest::newRow("setlist") << u"SETLIST"_s << ConversationType::setlist << qint64(7) << true
                             << DmAvailabilityReason::available;
    // A kind the reader does not know becomes a set list instead of an error, and so it keeps its
    // organization id.
    QTest::newRow("unknown kind is a set list")
        << u"CHANNEL"_s << ConversationType::setlist << qint64(7) << true
        << DmAvailabilityReason::available;
}

// The record sends no dm_availability, so the availability compared here follows from the kind
// alone: true and available for organizations and set lists, false and unknown for direct
// messages.
void ChatRecordsTest::summaryKinds()
{
    QFETCH(QString, type);
    QFETCH(ConversationType, kind);
    QFETCH(qint64, organization);
    QFETCH(bool, available);
    QFETCH(DmAvailabilityReason, reason);
    const auto read =
        ConversationSummaryResponse::fromJson(summary({{"type", type.toStdString()}}));
    QCOMPARE(read.type(), kind);
    QCOMPARE(read.organizationId().value_or(-1), organization);
    QCOMPARE(read.dmAvailability().isAvailable, available);
    QCOMPARE(read.dmAvailability().reason, reason);
}

// One bad row fails the page as a whole; the good first row is not returned alone. NEWKIND is
// first read as a set list, and that kind then requires organization_id, which is why the text
// names SETLIST and not the kind that was sent.
void ChatRecordsTest::summaryWithoutOrganizationFailsItsPage()
{
    const Json page{
        {"meta", {{"page", 1}, {"page_size", 50}, {"total_items", 2}}},
        {"content", {summary({}), summary({{"type", "NEWKIND"}, {"organization_id", nullptr}})}}};
    const QString failure = failureOf([&] {
        PaginatedResponse<ConversationSummaryResponse>::fromJson(
            page, &ConversationSummaryResponse::fromJson);
    });
    QCOMPARE(failure, u"SETLIST conversation is missing organization_id."_s);
    QCOMPARE(failureOf([] {
                 ConversationSummaryResponse::fromJson(
                     summary({{"type", "ORG"}, {"organization_id", nullptr}}));
             }),
             u"ORG conversation is missing organization_id."_s);
}

// Covers fields that may be absent or odd without failing the record, in contrast to the rows of
// invalidSummaries_data().
void ChatRecordsTest::summaryDefaults()
{
    const Json participant{{"id", 1}};
    const auto read = ConversationSummaryResponse::fromJson(
        summary({{"participants", {participant, participant, participant}},
                 {"dm_availability", {{"is_available", "yes"}, {"reason", "AVAILABLE"}}},
                 {"type", "DM"}}));
    // No count was sent, so the value 3 comes from the length of the participants list.
    QCOMPARE(read.fields().participantsCount, 3);
    QCOMPARE(read.unreadCount(), 0);
    QCOMPARE(read.title(), QString());
    // is_available is the text "yes", not a boolean. This does not reject the record: it reads as
    // not available with an unknown reason, even though the reason sent was AVAILABLE.
    QCOMPARE(read.dmAvailability().isAvailable, false);
    QCOMPARE(read.dmAvailability().reason, DmAvailabilityReason::unknown);

    // The reason is trimmed and matched without regard to case, as the conversation kind is.
    const auto reasoned = ConversationSummaryResponse::fromJson(summary(
        {{"type", "DM"},
         {"dm_availability", {{"is_available", false}, {"reason", " no_shared_organization "}}}}));
    QCOMPARE(reasoned.dmAvailability().reason, DmAvailabilityReason::noSharedOrganization);
    // An unknown reason leaves the flag alone: "X" reads as unknown while isAvailable stays true.
    const auto other = ConversationSummaryResponse::fromJson(
        summary({{"type", "DM"}, {"dm_availability", {{"is_available", true}, {"reason", "X"}}}}));
    QCOMPARE(other.dmAvailability().isAvailable, true);
    QCOMPARE(other.dmAvailability().reason, DmAvailabilityReason::unknown);

    // copyWith replaces the fields named in the argument and keeps the others, here the kind and
    // the participant count.
    const auto patched = read.copyWith({.unreadCount = 4});
    QCOMPARE(patched.unreadCount(), 4);
    QCOMPARE(patched.type(), ConversationType::dm);
    QCOMPARE(patched.fields().participantsCount, 3);
}

// Each row is a JSON object of changes for summary(). The null in the first row therefore tests a
// missing last_activity_at, not a null one.
void ChatRecordsTest::invalidSummaries_data()
{
    QTest::addColumn<QByteArray>("changes");
    QTest::newRow("no last activity") << QByteArray(R"({"last_activity_at": null})");
    QTest::newRow("last activity no time") << QByteArray(R"({"last_activity_at": "soon"})");
    QTest::newRow("id as text") << QByteArray(R"({"conversation_id": "3"})");
    QTest::newRow("unread count as text") << QByteArray(R"({"unread_count": "2"})");
    QTest::newRow("participant not an object") << QByteArray(R"({"participants": [1]})");
    // A dm_availability of the wrong shape is an error, whereas an odd flag inside a proper object
    // is tolerated, as summaryDefaults() shows.
    QTest::newRow("availability a list") << QByteArray(R"({"dm_availability": []})");
    QTest::newRow("last message without time") << QByteArray(R"({"last_message": {"id": 1}})");
}

// Checks that the record is rejected, not why. A new row should therefore hold a single bad field,
// or it could pass because of another one.
void ChatRecordsTest::invalidSummaries()
{
    QFETCH(QByteArray, changes);
    QVERIFY(!failureOf([&] {
                 ConversationSummaryResponse::fromJson(summary(Json::parse(changes.toStdString())));
             }).isEmpty());
}

// The sender is the first one present of sender, actor and subject; with none of them the message
// gets the system sender with id 0. Names are trimmed, so " Ann " is shown as "Ann".
void ChatRecordsTest::senderRule_data()
{
    QTest::addColumn<QByteArray>("changes");
    QTest::addColumn<qint64>("senderId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keepsActor");
    QTest::newRow("no one: the system sender")
        << QByteArray("{}") << qint64(0) << u"Melodeck"_s << false;
    QTest::newRow("the actor stands in")
        << QByteArray(R"({"actor": {"id": 4, "first_name": " Ann "}})") << qint64(4) << u"Ann"_s
        << true;
    QTest::newRow("then the subject") << QByteArray(R"({"subject": {"id": 6, "last_name": "Lee"}})")
                                      << qint64(6) << u"Lee"_s << false;
    // A sender with an id but no name is shown as "Guest". The name is not borrowed from the
    // actor, which remains a field of its own.
    QTest::newRow("the sender wins") << QByteArray(R"({"sender": {"id": 2}, "actor": {"id": 4}})")
                                     << qint64(2) << u"Guest"_s << true;
}

// keepsActor checks that standing in for the sender does not use the actor up: it is still there
// in the fields afterwards.
void ChatRecordsTest::senderRule()
{
    QFETCH(QByteArray, changes);
    QFETCH(qint64, senderId);
    QFETCH(QString, name);
    QFETCH(bool, keepsActor);
    const auto read =
        ConversationMessageResponse::fromJson(message(Json::parse(changes.toStdString())));
    QCOMPARE(read.sender().id(), senderId);
    QCOMPARE(read.sender().displayName(), name);
    QCOMPARE(read.fields().actor.has_value(), keepsActor);
}

// Shows where a message is lenient: a setlist_id is taken from the metadata, and metadata or an
// attachment of the wrong type is dropped without failing the message.
void ChatRecordsTest::messageFields()
{
    const auto fromMetadata = ConversationMessageResponse::fromJson(
        message({{"metadata", {{"setlist_id", 12}}}, {"item_type", " system_event "}}));
    QCOMPARE(fromMetadata.fields().setlistId.value_or(0), 12);
    QCOMPARE(fromMetadata.fields().itemType, ChatTimelineItemType::systemEvent);
    // Metadata must be an object. A list is treated as absent, so no set list id can come from it,
    // and the missing item_type falls back to an ordinary message.
    const auto listMetadata =
        ConversationMessageResponse::fromJson(message({{"metadata", Json::array({1})}}));
    QVERIFY(!listMetadata.fields().metadata);
    QVERIFY(!listMetadata.fields().setlistId);
    QCOMPARE(listMetadata.fields().itemType, ChatTimelineItemType::message);
    const auto textAttachment =
        ConversationMessageResponse::fromJson(message({{"attachment", "song"}}));
    QVERIFY(!textAttachment.attachment());
    const auto numberAttachment =
        ConversationMessageResponse::fromJson(message({{"attachment", 3}}));
    QVERIFY(!numberAttachment.attachment());
    // The null erases the key, so this reads a message without content, which gives an empty
    // string.
    const auto noContent = ConversationMessageResponse::fromJson(message({{"content", nullptr}}));
    QCOMPARE(noContent.content(), QString());
}

// These fields are strict where an attachment is not: a text as reply_to_message, sender or
// reaction rejects the message. Numbers are not taken from text, and 0 does not pass for false.
void ChatRecordsTest::invalidMessages_data()
{
    QTest::addColumn<QByteArray>("changes");
    QTest::newRow("reply preview as text") << QByteArray(R"({"reply_to_message": "x"})");
    QTest::newRow("id as text") << QByteArray(R"({"id": "5"})");
    QTest::newRow("deleted as 0") << QByteArray(R"({"is_deleted": 0})");
    QTest::newRow("sender as text") << QByteArray(R"({"sender": "Ann"})");
    QTest::newRow("no creation time") << QByteArray(R"({"created_at": null})");
    // edited_at may be left out, as in the base record, but a value that is no time is still an
    // error.
    QTest::newRow("edit time no time") << QByteArray(R"({"edited_at": "yesterday"})");
    QTest::newRow("conversation id as text") << QByteArray(R"({"conversation_id": "3"})");
    QTest::newRow("reaction not an object") << QByteArray(R"({"reactions": ["x"]})");
}

void ChatRecordsTest::invalidMessages()
{
    QFETCH(QByteArray, changes);
    QVERIFY(!failureOf([&] {
                 ConversationMessageResponse::fromJson(message(Json::parse(changes.toStdString())));
             }).isEmpty());
}

// An attachment ignores an unreadable performance date and counts as not accessible unless told
// otherwise.
void ChatRecordsTest::attachmentRules()
{
    const auto songbook = ConversationMessageAttachment::fromJson(
        Json{{"type", "songbook "}, {"songbook_id", 3}, {"performance_date", "not a date"}});
    QCOMPARE(songbook.type(), ConversationAttachmentType::songbook);
    QVERIFY(!songbook.fields().performanceDate);
    QVERIFY(!songbook.isAccessible());
    // toSendJson writes the type and the one id that belongs to it, leaving out the date and the
    // access flag. The comparison is on text, so the key order counts as well: type first, then
    // the id.
    QCOMPARE(songbook.toSendJson().dump(), R"({"type":"SONGBOOK","songbook_id":3})");
    // Without a type, an attachment with a song_id reads as a song.
    const auto song = ConversationMessageAttachment::fromJson(Json{{"song_id", 9}});
    QCOMPARE(song.type(), ConversationAttachmentType::song);
    QCOMPARE(song.toSendJson().dump(), R"({"type":"SONG","song_id":9})");
    const auto setlist = ConversationMessageAttachment::fromJson(
        Json{{"type", "SETLIST"}, {"setlist_id", 4}, {"is_accessible", true}});
    QCOMPARE(setlist.toSendJson().dump(), R"({"type":"SETLIST","setlist_id":4})");
    QVERIFY(setlist.isAccessible());
    // The flag may be missing but must be a boolean when it is sent; the number 1 is rejected.
    QVERIFY(!failureOf([] {
                 ConversationMessageAttachment::fromJson(Json{{"is_accessible", 1}});
             }).isEmpty());
}

// With no count sent, the count is the number of users, here 2. isReactedByUser searches the user
// ids 4 and 6 and pays no heed to reacted_by_me: user 7 gets false although that flag is true, and
// so does a missing user.
void ChatRecordsTest::reactionRules()
{
    const auto reaction = ConversationReactionResponse::fromJson(
        Json{{"emoji", "👍"}, {"users", {{{"id", 4}}, {{"id", 6}}}}, {"reacted_by_me", true}});
    QCOMPARE(reaction.count, 2);
    QVERIFY(!reaction.isReactedByUser(7));
    QVERIFY(!reaction.isReactedByUser(std::nullopt));
    QVERIFY(reaction.isReactedByUser(6));
}

// Unlike the summaries, these replies have no defaults for the fields left out here: an unread
// summary with just its message count fails, and so does a read reply without last_read_at.
void ChatRecordsTest::repliesAreStrict()
{
    QVERIFY(!failureOf([] {
                 ConversationUnreadSummaryResponse::fromJson(Json{{"unread_messages", 4}});
             }).isEmpty());
    const auto unread = ConversationUnreadSummaryResponse::fromJson(
        Json{{"unread_messages", 4}, {"has_unread", true}, {"unread_conversations", 2}});
    QCOMPARE(unread.unreadMessages, 4);
    QVERIFY(!failureOf([] {
                 ConversationReadResponse::fromJson(Json{{"unread_count", 0}});
             }).isEmpty());
    const auto context = ConversationContextResponse::fromJson(
        Json{{"target_message_id", 5}, {"messages", {message({})}}});
    QCOMPARE(context.targetMessageId, 5);
    QCOMPARE(context.messages.size(), 1);
}

// 13:00:00.123457+01:00 is 12:00:00.123457Z, so the two instants lie exactly 1 microsecond apart.
// A value rounded to milliseconds would make that difference 0.
void ChatRecordsTest::instantKeepsMicroseconds()
{
    const auto a = ChatInstant::parse(u"2026-03-01T12:00:00.123456Z");
    const auto b = ChatInstant::parse(u"2026-03-01T13:00:00.123457+01:00");
    QVERIFY(a && b);
    QCOMPARE(b->microsecondsSinceEpoch() - a->microsecondsSinceEpoch(), 1);
    QCOMPARE(a->toIsoText(), u"2026-03-01T12:00:00.123456Z"_s);
    // The fraction is written with six digits even if the input had none.
    QCOMPARE(ChatInstant::parse(u"2026-03-01T12:00:00Z")->toIsoText(),
             u"2026-03-01T12:00:00.000000Z"_s);
    // 30 February has the right form but is no date, so the parse gives no value instead of moving
    // on to March.
    QVERIFY(!ChatInstant::parse(u"2026-02-30T12:00:00Z"));
}

// The conversion fills in what depends on the viewer and the conversation. The message's own set
// list id comes first, then that of the target, and last the negated conversation id.
void ChatRecordsTest::timelineConversion()
{
    const auto item = ConversationMessageResponse::fromJson(message(
        {{"reactions", {{{"emoji", "👍"}, {"users", {{{"id", 7}}}}, {"reacted_by_me", false}}}},
         {"attachment", {{"type", "SONG"}, {"song_id", 2}, {"is_accessible", true}}},
         {"reply_to_message",
          {{"id", 2},
           {"sender", {{"id", 4}}},
           {"attachment", {{"song_id", 1}}},
           {"created_at", "2026-03-01T11:00:00Z"}}}}));
    const ConversationChatTarget setlist{1, ConversationType::setlist, 12, 3};
    const ConversationChatTarget direct{42, ConversationType::dm, std::nullopt, std::nullopt};
    const auto mine = toTimelineMessage(item, setlist, 7);
    QCOMPARE(mine.fields().setlistId, 12);
    // The wire said reacted_by_me false, but user 7 is in the reaction's user list, so the
    // conversion sets the flag again for the current user.
    QVERIFY(mine.reactions().first().reactedByMe);
    QVERIFY(mine.attachment()->isAccessible());
    QCOMPARE(mine.fields().replyToMessage->sender.id, 4);
    // Without a current user no reaction counts as one's own. The true in the last argument makes
    // the attachment inaccessible although the record said it was accessible. With no set list in
    // the message or the target, conversation 42 gives -42.
    const auto unknownUser = toTimelineMessage(item, direct, std::nullopt, true);
    QCOMPARE(unknownUser.fields().setlistId, -42);
    QVERIFY(!unknownUser.reactions().first().reactedByMe);
    QVERIFY(!unknownUser.attachment()->isAccessible());
    const auto own = ConversationMessageResponse::fromJson(message({{"setlist_id", 30}}));
    QCOMPARE(toTimelineMessage(own, setlist, 7).fields().setlistId, 30);
}

// deleted() empties the content, the attachment and the reactions but keeps the reply preview and
// the creation time, so the row holds its place in time.
void ChatRecordsTest::deletedFormAndItems()
{
    const auto item = toTimelineMessage(
        ConversationMessageResponse::fromJson(message(
            {{"reactions", {{{"emoji", "a"}}, {{"emoji", "b"}}}},
             {"attachment", {{"song_id", 2}}},
             {"reply_to_message",
              {{"id", 2}, {"sender", {{"id", 4}}}, {"created_at", "2026-03-01T11:00:00Z"}}}})),
        {1, ConversationType::org, std::nullopt, 3}, 7);
    const auto deleted = item.deleted();
    QCOMPARE(deleted.content(), QString());
    QVERIFY(deleted.isDeleted());
    QVERIFY(!deleted.attachment());
    QVERIFY(deleted.reactions().isEmpty());
    QVERIFY(deleted.fields().replyToMessage);
    QCOMPARE(deleted.createdAt(), item.createdAt());

    const ChatTimelineItem row(ChatTimelineItem::Fields{
        .message = toTimelineMessage(ConversationMessageResponse::fromJson(message({{"id", 981}})),
                                     {1, ConversationType::org, std::nullopt, 3}, 7),
        .errorMessage = u"chat.send_error"_s});
    QCOMPARE(row.stableKey(), u"message-981"_s);
    // When both are given, the clear flag wins over the new error text.
    const auto cleared = row.copyWith({.errorMessage = u"x"_s, .clearErrorMessage = true});
    QVERIFY(!cleared.errorMessage());
    // The key is "pending-" followed by the number, so -1 gives two dashes in a row.
    QCOMPARE(pendingChatStableKey(-1), u"pending--1"_s);
}

// With 50 items a page, page 2 reaches item 100 of 120 and more remain; page 3 would reach 150, so
// nothing does. Without paging data the state reports no further page.
void ChatRecordsTest::hasMore_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("meta");
    QTest::addColumn<bool>("more");
    QTest::newRow("page 2 of 120") << 2 << true << true;
    QTest::newRow("page 3 of 120") << 3 << true << false;
    QTest::newRow("no meta") << 1 << false << false;
}

void ChatRecordsTest::hasMore()
{
    QFETCH(int, page);
    QFETCH(bool, meta);
    QFETCH(bool, more);
    ChatTimelineState state;
    if (meta)
        state.meta = PaginationMeta({.page = page, .pageSize = 50, .totalItems = 120});
    QCOMPARE(state.hasMore(), more);
}

// Conversation 0 is the event's own value for a missing or unreadable id, while -1 is this table's
// mark for an empty message id.
void ChatRecordsTest::eventEnvelope_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<qint64>("conversation");
    QTest::addColumn<qint64>("messageId");
    QTest::addColumn<QString>("type");
    QTest::newRow("ids as numbers")
        << QByteArray(
               R"({"event_id":"e","event_type":"message_created","conversation_id":12,"message_id":5})")
        << qint64(12) << qint64(5) << u"messageCreated"_s;
    // Ids may come as decimal text, and a real number loses its fraction: 5.9 becomes 5. The event
    // type is trimmed.
    QTest::newRow("decimal texts and a real")
        << QByteArray(
               R"({"event_id":"e","event_type":" reaction_added ","conversation_id":"12","message_id":5.9})")
        << qint64(12) << qint64(5) << u"reactionAdded"_s;
    // "0x0c" is refused, not read as 12. The upper-case event type is unknown, because event types
    // are matched by case, unlike conversation kinds.
    QTest::newRow("hexadecimal is no id")
        << QByteArray(
               R"({"event_id":"e","event_type":"MESSAGE_CREATED","conversation_id":"0x0c","message_id":"0x5"})")
        << qint64(0) << qint64(-1) << u"unknown"_s;
    QTest::newRow("no conversation")
        << QByteArray(R"({"event_id":"e","event_type":"message_deleted"})") << qint64(0)
        << qint64(-1) << u"messageDeleted"_s;
}

void ChatRecordsTest::eventEnvelope()
{
    QFETCH(QByteArray, frame);
    QFETCH(qint64, conversation);
    QFETCH(qint64, messageId);
    QFETCH(QString, type);
    const auto event = ChatRealtimeEvent::fromJson(Json::parse(frame.toStdString()));
    QCOMPARE(event.conversationId, conversation);
    QCOMPARE(event.messageId.value_or(-1), messageId);
    QCOMPARE(chatRealtimeEventTypeName(event.eventType), type);
}

// A payload item that is not an object is dropped, but a message with a bad field fails the whole
// event, and so does an occurred_at that is a number.
void ChatRecordsTest::eventWithBadPayloadFails()
{
    const Json good{{"event_id", "e"},
                    {"event_type", "message_created"},
                    {"conversation_id", 1},
                    {"payload", {{"message", message({})}, {"item", "ignored"}}}};
    const auto event = ChatRealtimeEvent::fromJson(good);
    QCOMPARE(event.message->id(), 5);
    QVERIFY(!event.item);
    // Each bad event is a fresh copy of the good one, so a single changed field accounts for its
    // failure.
    Json bad = good;
    bad["payload"]["message"]["id"] = "5";
    QVERIFY(!failureOf([&] { ChatRealtimeEvent::fromJson(bad); }).isEmpty());
    Json badType = good;
    badType["occurred_at"] = 12;
    QVERIFY(!failureOf([&] { ChatRealtimeEvent::fromJson(badType); }).isEmpty());
}

// Runs the tests with a core application and no GUI. The moc include below is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ChatRecordsTest)
#include "test_chat_records.moc"
