/*
 * Drives ConversationRepository against a fake chat service and compares the HTTP request each
 * operation sends with a table of expected ones. The fixture supplies the service and the
 * container that holds the repository, and settle() runs a coroutine to an outcome with either a
 * value or an error. The second half needs no service: it builds client errors by hand and checks
 * how the code in the reply body decides the failure kind, and whether that kind takes the
 * conversation away from the user.
 */
#include "chat_fixture.h"

#include "chat/repositories/conversation_repository.h"
#include "chat/utils/chat_rest_error.h"
#include "core/api_client_error.h"
#include "models/api/record_format_error.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ChatRestFailureKind)

namespace {

// Adds access to the repository that the container builds for the fake service. Tests create their
// own fixture as a local and must keep it alive while they use the reference.
struct RepositoryFixture : ChatFixture
{
    ConversationRepository &repository()
    {
        return *container().read(conversationRepositoryProvider);
    }
};

// Builds the exception a failed HTTP call would carry, without throwing it. The classifier takes
// an exception_ptr, so no try block is needed in the tests.
std::exception_ptr clientFailure(int status, const QByteArray &body)
{
    ApiResponse reply;
    reply.status = status;
    reply.rawBody = body;
    // The last argument turns parse exceptions off, so a body that is not JSON gives a discarded
    // value. It is then stored as a JSON string, and an HTML page reaches the classifier as text
    // and not as an object.
    reply.data = Json::parse(body.toStdString(), nullptr, false);
    if (reply.data.is_discarded())
        reply.data = Json(body.toStdString());
    return std::make_exception_ptr(
        ApiClientError(ApiErrorKind::BadResponse, ApiRequest(), std::move(reply)));
}

} // namespace

class ChatRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requests_data();
    void requests();
    void contextInBothForms();
    void nonObjectReplyFails();
    void classification_data();
    void classification();
    void codeIsKeptAsTheServiceWroteIt();
    void dmAvailabilityOfAFailure();
};

// The operation is the key into the map of calls in requests(), so a new row needs an entry there
// too. Paths are written percent-encoded, and query and body are compared as exact text, including
// the order of their keys.
void ChatRepositoryTest::requests_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("body");
    // The call passes just the page number; the page size of 50 and unread_only=false are the
    // repository's defaults.
    QTest::newRow("list conversations") << u"list"_s << u"GET"_s << u"/conversations"_s
                                        << u"page=2&page_size=50&unread_only=false"_s << QString();
    QTest::newRow("one conversation")
        << u"get"_s << u"GET"_s << u"/conversations/3"_s << QString() << QString();
    QTest::newRow("organisation") << u"org"_s << u"GET"_s << u"/conversations/org/7"_s << QString()
                                  << QString();
    // Opening a direct conversation may create it, hence POST where the other lookups use GET.
    QTest::newRow("direct") << u"dm"_s << u"POST"_s << u"/conversations/dm/9"_s << QString()
                            << QString();
    QTest::newRow("set list") << u"setlist"_s << u"GET"_s << u"/conversations/setlist/12"_s
                              << QString() << QString();
    QTest::newRow("messages") << u"messages"_s << u"GET"_s << u"/conversations/3/messages"_s
                              << u"page=1&page_size=50"_s << QString();
    QTest::newRow("one message") << u"message"_s << u"GET"_s << u"/conversations/3/messages/5"_s
                                 << QString() << QString();
    // The empty content is still sent. The attachment is cut down to its type and id, so the title
    // given in requests() does not appear, and there is no reply key when nothing is replied to.
    QTest::newRow("send with attachment")
        << u"sendAttachment"_s << u"POST"_s << u"/conversations/3/messages"_s << QString()
        << uR"({"content":"","attachment":{"type":"SONG","song_id":4}})"_s;
    QTest::newRow("send a reply") << u"sendReply"_s << u"POST"_s << u"/conversations/3/messages"_s
                                  << QString() << uR"({"content":"Hi","reply_to_message_id":2})"_s;
    QTest::newRow("edit") << u"edit"_s << u"PUT"_s << u"/conversations/3/messages/5"_s << QString()
                          << uR"({"content":"New"})"_s;
    QTest::newRow("delete") << u"delete"_s << u"DELETE"_s << u"/conversations/3/messages/5"_s
                            << QString() << QString();
    QTest::newRow("react") << u"react"_s << u"PUT"_s << u"/conversations/3/messages/5/reactions"_s
                           << QString() << uR"({"emoji":"👍"})"_s;
    // The emoji is part of the path here, so its four UTF-8 bytes F0 9F 91 8D are percent-encoded.
    // When setting a reaction it travels in the body instead.
    QTest::newRow("unreact") << u"unreact"_s << u"DELETE"_s
                             << u"/conversations/3/messages/5/reactions/%F0%9F%91%8D"_s << QString()
                             << QString();
    // The input 12:00:00.00025+01:00 is sent in UTC with six digits of fraction: 11:00:00.000250Z.
    QTest::newRow("read up to now")
        << u"readAt"_s << u"POST"_s << u"/conversations/3/messages/read"_s << QString()
        << uR"({"last_read_at":"2026-03-01T11:00:00.000250Z"})"_s;
    // Without a time the key is still sent, with null as its value.
    QTest::newRow("read without time")
        << u"read"_s << u"POST"_s << u"/conversations/3/messages/read"_s << QString()
        << uR"({"last_read_at":null})"_s;
}

// Registers one route for the row, runs the matching repository call and then compares the
// recorded request. Any operation not named in the route's branches gets a single message as its
// reply.
void ChatRepositoryTest::requests()
{
    QFETCH(QString, operation);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(QString, query);
    QFETCH(QString, body);
    RepositoryFixture f;
    const Json summary = chatEnvelope(conversationJson(3));
    const Json message = chatEnvelope(messageJson(5));
    // The route is registered under the decoded path, while the table holds the encoded one. The
    // handler refers to locals of this function, which is sound because the call has settled
    // before they go out of scope.
    f.service.on(method, QUrl::fromPercentEncoding(path.toUtf8()), [&](const RecordedRequest &) {
        if (operation == u"list"_s || operation == u"messages"_s)
            return FakeReply::json(200, chatPage(Json::array(), 1, 0));
        // The prefix covers both "read" and "readAt" but not "react", which shares just its first
        // three letters.
        if (operation.startsWith(u"read"_s))
            return FakeReply::json(
                200, chatEnvelope({{"last_read_at", "2026-03-01T11:00:00Z"}, {"unread_count", 0}}));
        if (QStringList{u"get"_s, u"org"_s, u"dm"_s, u"setlist"_s}.contains(operation))
            return FakeReply::json(200, summary);
        return FakeReply::json(200, message);
    });
    ConversationRepository &repository = f.repository();
    const auto attachment = ConversationMessageAttachment::fromJson(
        Json{{"type", "SONG"}, {"song_id", 4}, {"title", "Ignored"}});
    const auto readAt = ChatInstant::parse(u"2026-03-01T12:00:00.00025+01:00");
    // These lambdas are coroutines, and their captures live in the lambda object, not in the
    // coroutine frame. The map must therefore outlive the running task, so do not turn an entry
    // into a temporary that is called and dropped.
    const std::map<QString, std::function<QCoro::Task<>()>> calls{
        {u"list"_s, [&]() -> QCoro::Task<> { co_await repository.listConversations(2); }},
        {u"get"_s, [&]() -> QCoro::Task<> { co_await repository.getConversation(3); }},
        {u"org"_s, [&]() -> QCoro::Task<> { co_await repository.getOrganizationConversation(7); }},
        {u"dm"_s, [&]() -> QCoro::Task<> { co_await repository.getOrCreateDirectMessage(9); }},
        {u"setlist"_s, [&]() -> QCoro::Task<> { co_await repository.getSetlistConversation(12); }},
        {u"messages"_s, [&]() -> QCoro::Task<> { co_await repository.listMessages(3, 1); }},
        {u"message"_s, [&]() -> QCoro::Task<> { co_await repository.getMessage(3, 5); }},
        {u"sendAttachment"_s,
         [&]() -> QCoro::Task<> {
             co_await repository.sendMessage(3, QString(), std::nullopt, attachment);
         }},
        {u"sendReply"_s,
         [&]() -> QCoro::Task<> { co_await repository.sendMessage(3, u"Hi"_s, 2, std::nullopt); }},
        {u"edit"_s, [&]() -> QCoro::Task<> { co_await repository.editMessage(3, 5, u"New"_s); }},
        {u"delete"_s, [&]() -> QCoro::Task<> { co_await repository.deleteMessage(3, 5); }},
        {u"react"_s, [&]() -> QCoro::Task<> { co_await repository.setReaction(3, 5, u"👍"_s); }},
        {u"unreact"_s,
         [&]() -> QCoro::Task<> { co_await repository.deleteReaction(3, 5, u"👍"_s); }},
        {u"readAt"_s, [&]() -> QCoro::Task<> { co_await repository.markRead(3, readAt); }},
        {u"read"_s, [&]() -> QCoro::Task<> { co_await repository.markRead(3, std::nullopt); }},
    };
    // at() throws for an operation that has no entry, so a mistyped row fails instead of testing
    // nothing.
    const auto &call = calls.at(operation);
    const auto outcome = settle(call());
    // No value means one of two things, and the text tells them apart: the call threw, or it never
    // finished.
    QVERIFY2(outcome.value, outcome.error ? "failed" : "unfinished");
    const QList<RecordedRequest> sent = f.service.requests();
    // Exactly one request also rules out a silent retry or an extra lookup.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, method);
    QCOMPARE(QString::fromUtf8(QUrl(sent.first().path).toEncoded()), path);
    QCOMPARE(sent.first().query.toString(QUrl::FullyEncoded), query);
    QCOMPARE(QString::fromUtf8(sent.first().body), body);
}

// The service may wrap the context in "content" or send it bare. The sequence answers the first
// round with the wrapped form and the second with the bare one, and both must read the same.
void ChatRepositoryTest::contextInBothForms()
{
    RepositoryFixture f;
    const Json context{{"target_message_id", 5}, {"messages", Json::array({messageJson(5)})}};
    f.service.onSequence(
        u"GET"_s, u"/conversations/3/messages/5/context"_s,
        {FakeReply::json(200, Json{{"content", context}}), FakeReply::json(200, context)});
    for (int round = 0; round < 2; ++round) {
        const auto outcome = settle(f.repository().getMessageContext(3, 5));
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->targetMessageId, 5);
        QCOMPARE(outcome.value->messages.size(), 1);
    }
    // The call names no window, so 20 messages before and 20 after are the defaults.
    QCOMPARE(f.service.requests().first().query.toString(), u"before=20&after=20"_s);
}

// Status 200 with an array where an object belongs must end in RecordFormatError. It is classified
// as preserve, so an unreadable reply does not cost the user the conversation.
void ChatRepositoryTest::nonObjectReplyFails()
{
    RepositoryFixture f;
    f.service.on(u"GET"_s, u"/conversations/unread-summary"_s, FakeReply::json(200, Json::array()));
    const auto outcome = settle(f.repository().getUnreadSummary());
    QVERIFY(outcome.errorAs<RecordFormatError>());
    QCOMPARE(classifyChatRestFailure(outcome.error).kind, ChatRestFailureKind::preserve);
}

// The code in the body decides the kind, by exact match: other case or a blank at either end gives
// preserve. Message and direct message failures do not revoke the conversation; the missing,
// forbidden and unavailable kinds for conversations, set lists and organizations do.
void ChatRepositoryTest::classification_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<ChatRestFailureKind>("kind");
    QTest::addColumn<bool>("revokes");
    // Builds the body by joining text, for example {"code":"ORG_NOT_FOUND","detail":"x"}. The code
    // is not escaped, so it must hold no quotes or backslashes. Bodies of another shape are added
    // with newRow below.
    const auto row = [](const char *name, int status, const char *code, ChatRestFailureKind kind,
                        bool revokes) {
        QTest::newRow(name) << status << QByteArray(R"({"code":")") + code + R"(","detail":"x"})"
                            << kind << revokes;
    };
    row("conversation gone", 404, "CONVERSATION_NOT_FOUND",
        ChatRestFailureKind::conversationMissing, true);
    row("conversation_not_found in lower case is kept", 404, "conversation_not_found",
        ChatRestFailureKind::preserve, false);
    row("conversation forbidden", 403, "CONVERSATION_FORBIDDEN",
        ChatRestFailureKind::conversationForbidden, true);
    row("set list gone", 404, "SETLIST_NOT_FOUND", ChatRestFailureKind::setlistMissing, true);
    row("not a participant", 403, "SETLIST_CHAT_NOT_PARTICIPANT",
        ChatRestFailureKind::setlistNotParticipant, true);
    row("set-list chat off", 409, "SETLIST_CHAT_NOT_AVAILABLE",
        ChatRestFailureKind::setlistChatUnavailable, true);
    row("set list forbidden", 403, "SETLIST_FORBIDDEN", ChatRestFailureKind::setlistForbidden,
        true);
    row("organisation gone", 404, "ORG_NOT_FOUND", ChatRestFailureKind::organizationMissing, true);
    row("organisation forbidden", 403, "ORG_FORBIDDEN", ChatRestFailureKind::organizationForbidden,
        true);
    row("direct unavailable", 403, "DM_NOT_AVAILABLE", ChatRestFailureKind::dmUnavailable, false);
    row("message gone", 404, "CHAT_MESSAGE_NOT_FOUND", ChatRestFailureKind::messageMissing, false);
    // A second code leads to the same kind as the row above, so callers need not tell the two
    // apart.
    row("set-list message gone", 404, "SETLIST_CHAT_MESSAGE_NOT_FOUND",
        ChatRestFailureKind::messageMissing, false);
    // A 404 alone does not mean that the conversation is gone; with a code foreign to the chat the
    // result is preserve.
    row("the status plays no part", 404, "SONG_NOT_FOUND", ChatRestFailureKind::preserve, false);
    row("a blank after the code counts", 403, "ORG_FORBIDDEN ", ChatRestFailureKind::preserve,
        false);
    row("a blank before the code counts", 404, " CONVERSATION_NOT_FOUND",
        ChatRestFailureKind::preserve, false);
    QTest::newRow("a code that is no text")
        << 403 << QByteArray(R"({"code":403})") << ChatRestFailureKind::preserve << false;
    QTest::newRow("an HTML page") << 502 << QByteArray("<html>bad gateway</html>")
                                  << ChatRestFailureKind::preserve << false;
}

// The status is passed on in every row, even where the body held no usable code.
void ChatRepositoryTest::classification()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(ChatRestFailureKind, kind);
    QFETCH(bool, revokes);
    const ChatRestFailure failure = classifyChatRestFailure(clientFailure(status, body));
    QCOMPARE(failure.kind, kind);
    QCOMPARE(failure.revokesConversation(), revokes);
    QCOMPARE(failure.statusCode, std::optional<int>(status));
}

// The code is kept letter for letter, blanks included, although such a code matches no kind. A
// number or a boolean is not turned into text and gives no code at all.
void ChatRepositoryTest::codeIsKeptAsTheServiceWroteIt()
{
    QCOMPARE(classifyChatRestFailure(clientFailure(403, R"({"code":" ORG_FORBIDDEN "})")).code,
             std::optional<QString>(u" ORG_FORBIDDEN "_s));
    QCOMPARE(classifyChatRestFailure(clientFailure(403, R"({"code":403})")).code, std::nullopt);
    QCOMPARE(classifyChatRestFailure(clientFailure(403, R"({"code":true})")).code, std::nullopt);
}

// A DM_NOT_AVAILABLE failure yields an availability that is always off in these cases, with its
// reason taken from params. Without params the reason is unknown, and with another code there is
// no availability at all.
void ChatRepositoryTest::dmAvailabilityOfAFailure()
{
    const auto deactivated = dmAvailabilityFromChatFailure(clientFailure(
        403, R"({"code":"DM_NOT_AVAILABLE","params":{"reason":"USER_DEACTIVATED"}})"));
    QVERIFY(deactivated && !deactivated->isAvailable);
    QCOMPARE(deactivated->reason, DmAvailabilityReason::userDeactivated);
    const auto unknown =
        dmAvailabilityFromChatFailure(clientFailure(403, R"({"code":"DM_NOT_AVAILABLE"})"));
    QCOMPARE(unknown->reason, DmAvailabilityReason::unknown);
    QVERIFY(!dmAvailabilityFromChatFailure(clientFailure(403, R"({"code":"ORG_FORBIDDEN"})")));
    // A timeout has no response, so there is neither a code nor a status to read. It is classified
    // as preserve, as is an exception that did not come from the API client.
    const auto timeout = std::make_exception_ptr(
        ApiClientError(ApiErrorKind::ReceiveTimeout, ApiRequest(), std::nullopt));
    QCOMPARE(classifyChatRestFailure(timeout).kind, ChatRestFailureKind::preserve);
    QCOMPARE(classifyChatRestFailure(timeout).statusCode, std::nullopt);
    QCOMPARE(classifyChatRestFailure(std::make_exception_ptr(std::runtime_error("x"))).kind,
             ChatRestFailureKind::preserve);
}

// Creates the application object before the slots run. As the Q_OBJECT class is defined in this
// source file, its moc output has to be included after it.
QTEST_MAIN(ChatRepositoryTest)
#include "test_chat_repository.moc"
