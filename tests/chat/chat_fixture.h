/*
 * Builds the JSON that the fake service answers with and the socket frames it sends, and provides
 * the registry that chat tests run on. The helpers nest: messageJson() makes a message that
 * chatPage() lists, chatEnvelope() wraps or chatEvent() carries. Message times count from one
 * fixed instant and the back-off jitter comes from a fixed seed, so runs repeat exactly.
 */
#pragma once

#include "../features/library/library_fixture.h"
#include "core/realtime_socket_sources.h"

#include <QRandomGenerator>

#include <cmath>

#include <memory>

namespace melodeck::test {

inline constexpr quint32 kChatJitterSeed = 11;

// Copies of the returned function share one generator and so continue one sequence, while another
// call to seededChatJitter() starts the sequence again. The bound is exclusive: values run from 0
// to 349.
inline std::function<Milliseconds()> seededChatJitter()
{
    auto generator = std::make_shared<QRandomGenerator>(kChatJitterSeed);
    return [generator] { return Milliseconds(generator->bounded(350)); };
}

inline Json chatEnvelope(Json content)
{
    return Json{{"meta", {{"message", "ok"}}}, {"content", std::move(content)}};
}

// `total` is passed separately from the items, so a page can claim more items than it holds.
inline Json chatPage(Json items, qint64 page, qint64 total, qint64 pageSize = 50)
{
    return Json{{"meta", {{"page", page}, {"page_size", pageSize}, {"total_items", total}}},
                {"content", std::move(items)}};
}

// A conversation as the service lists it.
inline Json conversationJson(qint64 id, const char *type = "ORG",
                             std::optional<qint64> organizationId = 3,
                             std::optional<qint64> setlistId = std::nullopt,
                             const QString &lastActivity = QStringLiteral("2026-03-01T12:00:00Z"))
{
    Json json{{"conversation_id", id},
              {"type", type},
              {"title", QStringLiteral("Conversation %1").arg(id).toStdString()},
              {"unread_count", 2},
              {"last_activity_at", lastActivity.toStdString()}};
    // An absent id leaves its key out altogether instead of writing a null.
    if (organizationId)
        json["organization_id"] = *organizationId;
    if (setlistId)
        json["setlist_id"] = *setlistId;
    return json;
}

// A message of user `senderId` written `secondsAfter` seconds after 2026-03-01 12:00 UTC.
inline Json messageJson(qint64 id, const QString &content = QStringLiteral("Hello"),
                        qint64 senderId = 9, double secondsAfter = 0)
{
    // Rounding to whole microseconds comes first, so the seconds and the fraction split one exact
    // integer. For -0.25, micros is -250000, seconds is -(1249999 / 1000000) = -1 and the fraction
    // is 750000, which gives 11:59:59.750000Z.
    const qint64 micros = std::llround(secondsAfter * 1e6);
    // Whole seconds rounded down, so that the fraction is never negative.
    const qint64 seconds = micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
    const QDateTime at = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC).addSecs(seconds);
    const QString fraction = QString::number(micros - seconds * 1000000).rightJustified(6, u'0');
    return Json{
        {"id", id},
        {"content", content.toStdString()},
        {"sender", {{"id", senderId}, {"first_name", "Peer"}}},
        {"created_at",
         (at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.")) + fraction + u'Z').toStdString()}};
}

// An event frame of the chat socket.
inline Json chatEvent(const QString &eventId, const char *type, qint64 conversationId,
                      std::optional<Json> message = std::nullopt)
{
    Json frame{{"event_id", eventId.toStdString()},
               {"event_type", type},
               {"conversation_id", conversationId}};
    // The message id is taken from the message itself, so the two cannot disagree. Without a
    // message the frame has neither message_id nor payload.
    if (message) {
        frame["message_id"] = (*message)["id"];
        frame["payload"] = Json{{"message", *message}};
    }
    return frame;
}

// A signed-in registry whose shared client and chat socket reach the fake service, with
// seeded back-off jitter.
struct ChatFixture : LibraryFixture
{
    explicit ChatFixture(std::vector<Override> overrides = {})
        : LibraryFixture(withJitter(std::move(overrides)))
    {
    }

    FakeClock &clock() { return registry.clock; }

private:
    // Static because it runs while the base class's argument is being prepared, before any part of
    // the fixture exists. The jitter is added after the caller's overrides.
    static std::vector<Override> withJitter(std::vector<Override> overrides)
    {
        overrides.push_back(realtimeJitterProvider.overrideWithValue(seededChatJitter()));
        return overrides;
    }
};

} // namespace melodeck::test
