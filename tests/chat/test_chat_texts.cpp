/*
 * Checks the short texts the chat shows: previews of a last message, sentences for system events,
 * attachment labels and direct message notices. Each preview row holds a JSON fragment, which is
 * laid over a minimal message, parsed by the production fromJson and compared with the exact
 * English text. The last test compares the list of chat text keys with the bundled English table,
 * so a key without a text is caught there.
 */
#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/conversation_chat_target.h"
#include "chat/utils/chat_system_event_text.h"
#include "localization/translator.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

ConversationLastMessage lastMessage(Json changes)
{
    // These defaults come first and the row's keys are written over them, so a row names just what
    // matters to it and could even replace the id.
    Json json{{"id", 1}, {"created_at", "2026-03-01T12:00:00Z"}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json[it.key()] = *it;
    return ConversationLastMessage::fromJson(json);
}

} // namespace

class ChatTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previews_data();
    void previews();
    void systemEventOfATimelineMessage();
    void directConversationTexts();
    void everyKeyHasAnEnglishText();
};

void ChatTextsTest::previews_data()
{
    QTest::addColumn<QByteArray>("changes");
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << QByteArray(R"({"content_preview":"  Hi there "})") << u"Hi there"_s;
    // A preview of blanks counts as none, so the attachment speaks; its blank title in turn gives
    // way to "Shared item".
    QTest::newRow("blank with an untitled songbook")
        << QByteArray(R"({"content_preview":" ","attachment":{"type":"SONGBOOK","title":" "}})")
        << u"Shared a songbook: Shared item"_s;
    QTest::newRow("a set list") << QByteArray(
                                       R"({"attachment":{"type":"SETLIST","title":"Sunday"}})")
                                << u"Shared a set list: Sunday"_s;
    // With neither text, attachment nor event the preview is an empty string, not a placeholder.
    QTest::newRow("nothing") << QByteArray("{}") << QString();
    // The event type is matched whatever its case.
    QTest::newRow("left in lower case")
        << QByteArray(
               R"({"item_type":"SYSTEM_EVENT","event_type":"set_participant_left","actor":{"id":4,"first_name":"Ann"}})")
        << u"Ann left the set list"_s;
    // An event type this client does not know still gets a general sentence, so newer services do
    // not leave an empty preview.
    QTest::newRow("a kind to come")
        << QByteArray(R"({"item_type":"SYSTEM_EVENT","event_type":"SET_RENAMED"})")
        << u"Something changed in this conversation"_s;
    // With no actor the sender is used, but id 0 is the system and reads as "Someone".
    QTest::newRow("the system sender is someone")
        << QByteArray(
               R"({"item_type":"SYSTEM_EVENT","event_type":"ORG_MEMBER_REMOVED","subject":{"id":6,"first_name":"Bo"},"sender":{"id":0}})")
        << u"Someone removed Bo from the group"_s;
    QTest::newRow("a real sender acts")
        << QByteArray(
               R"({"item_type":"SYSTEM_EVENT","event_type":"SET_PARTICIPANT_JOINED","sender":{"id":5,"first_name":"Cy"}})")
        << u"Cy joined the set list"_s;
    // Compare the row for id 0: here id 5 is a real user who merely lacks a name, hence "Guest".
    QTest::newRow("an actor without names is a guest")
        << QByteArray(
               R"({"item_type":"SYSTEM_EVENT","event_type":"SET_PARTICIPANT_JOINED","actor":{"id":5}})")
        << u"Guest joined the set list"_s;
}

void ChatTextsTest::previews()
{
    QFETCH(QByteArray, changes);
    QFETCH(QString, text);
    QCOMPARE(chatPreviewTextForLastMessage(lastMessage(Json::parse(changes.toStdString()))), text);
}

void ChatTextsTest::systemEventOfATimelineMessage()
{
    // The subject has a last name alone, so "Lee" must stand without a stray space before it.
    const auto message = toTimelineMessage(
        ConversationMessageResponse::fromJson(Json{{"id", 3},
                                                   {"item_type", "SYSTEM_EVENT"},
                                                   {"event_type", "SET_PARTICIPANT_ADDED"},
                                                   {"actor", {{"id", 4}, {"first_name", "Ann"}}},
                                                   {"subject", {{"id", 6}, {"last_name", "Lee"}}},
                                                   {"created_at", "2026-03-01T12:00:00Z"}}),
        {1, ConversationType::setlist, 2, 3}, 7);
    QCOMPARE(chatSystemEventTextForMessage(message), u"Ann added Lee to the set list"_s);
    // The label stands alone and is capitalised, unlike "set list" inside the preview sentences.
    QCOMPARE(
        chatAttachmentTypeLabel(ConversationMessageAttachment::fromJson(Json{{"type", "SETLIST"}})),
        u"Set list"_s);
}

void ChatTextsTest::directConversationTexts()
{
    // No message is needed while direct messages work; the subtitle below, in contrast, is filled
    // in both cases.
    QCOMPARE(dmAvailabilityMessage(DmAvailabilityResponse::available()), QString());
    QCOMPARE(
        dmAvailabilityMessage(DmAvailabilityResponse::unavailable(DmAvailabilityReason::unknown)),
        u"Direct messages are not available right now."_s);
    QCOMPARE(dmAvailabilityMessage(
                 DmAvailabilityResponse::unavailable(DmAvailabilityReason::userDeactivated)),
             u"This person's account has been deactivated."_s);
    QCOMPARE(dmAvailabilitySubtitle(DmAvailabilityResponse::available()), u"Direct message"_s);
    QCOMPARE(
        dmAvailabilitySubtitle(DmAvailabilityResponse::unavailable(DmAvailabilityReason::unknown)),
        u"Unavailable"_s);
}

void ChatTextsTest::everyKeyHasAnEnglishText()
{
    const Translator english(Translator::bundledTableDirectory());
    QStringList missing;
    for (const QString &key : chatTextKeys()) {
        if (!english.englishTable().contains(key))
            missing.append(key);
    }
    // Joining the missing keys makes one failure print them all, instead of stopping at the first.
    QCOMPARE(missing.join(u'\n'), QString());
}

QTEST_GUILESS_MAIN(ChatTextsTest)
#include "test_chat_texts.moc"
