/*
 * Builds the records that the chat tests share, as the JSON a service would send. Most builders
 * have a twin that passes the same arguments on and parses the result with the model's own
 * fromJson(), so the fake service and the tests of plain rules work on the same shape. Optional
 * values are left out of the JSON, not written as null.
 */
#pragma once

#include "../../features/setlists/setlists_fixture.h"
#include "../chat_fixture.h"

#include "chat/models/api/conversation_summary_response.h"
#include "models/api/organization_response.h"
#include "models/api/setlist_response.h"
#include "organizations/domain/member_response.h"

namespace melodeck::test {

// Records of the chat screens' tables, built from the service's JSON.

inline Json chatOrganizationJson(qint64 id, const char *name, qint64 ownerId = 7,
                                 std::optional<qint64> memberCount = std::nullopt)
{
    // The creation date shows in the tests of the organisation tiles, which expect "Mar 2024", so
    // changing it changes their texts.
    Json json{{"id", id},
              {"name", name},
              {"owner_id", ownerId},
              {"organization_type", "CHOIR"},
              {"created_at", "2024-03-05T10:00:00Z"},
              {"updated_at", "2024-03-05T10:00:00Z"}};
    // Without the key the tile's subtitle is the date alone, which is a case of its own in the
    // tests.
    if (memberCount)
        json["member_count"] = *memberCount;
    return json;
}
inline OrganizationResponse chatOrganization(qint64 id, const char *name, qint64 ownerId = 7,
                                             std::optional<qint64> memberCount = std::nullopt)
{
    return OrganizationResponse::fromJson(chatOrganizationJson(id, name, ownerId, memberCount));
}

inline Json chatMemberJson(qint64 organizationId, qint64 userId, const char *first,
                           const char *status = "ACCEPTED", const char *role = "MEMBER")
{
    // The e-mail is made from the id, so a search for "USER9@" can find user 9.
    Json json{{"organization_id", organizationId},
              {"user_id", userId},
              {"status", status},
              {"role", role},
              {"email", QStringLiteral("user%1@example.com").arg(userId).toStdString()}};
    // An empty first name leaves the key out. The pointer is read here, so it must not be null.
    if (*first)
        json["first_name"] = first;
    return json;
}
inline MemberResponse chatMember(qint64 organizationId, qint64 userId, const char *first,
                                 const char *status = "ACCEPTED", const char *role = "MEMBER")
{
    return MemberResponse::fromJson(chatMemberJson(organizationId, userId, first, status, role));
}

// A set list the user may chat in, `days` from 2026-01-01 at `time` (undated: none).
inline Json chatSetJson(qint64 id, const char *title, std::optional<int> days,
                        QTime time = QTime(19, 30), const char *type = "performance",
                        bool chat = true, bool participant = true)
{
    Json row = setlistRowJson(id, QString::fromUtf8(title), 4);
    row["set_type"] = type;
    row["chat_available"] = chat;
    row["is_chat_participant"] = participant;
    // The time is meant as local and sent as UTC, so read back as local it falls on the same day
    // in whatever zone the tests run. With days = -1 and 19:30 that is 31 December 2025, 19:30
    // local. Without days the time is not used.
    if (days)
        row["performance_date"] = QDateTime(QDate(2026, 1, 1).addDays(*days), time, Qt::LocalTime)
                                      .toUTC()
                                      .toString(Qt::ISODate)
                                      .toStdString();
    return row;
}
inline SetlistResponse chatSet(qint64 id, const char *title, std::optional<int> days,
                               QTime time = QTime(19, 30), const char *type = "performance",
                               bool chat = true, bool participant = true)
{
    return SetlistResponse::fromJson(chatSetJson(id, title, days, time, type, chat, participant));
}

inline Json chatSenderJson(qint64 id, const char *first)
{
    // The last name is fixed, which is why a sender "Jonas" is expected as "Jonas Lee".
    return Json{{"id", id}, {"first_name", first}, {"last_name", "Lee"}};
}

inline ConversationSummaryResponse chatSummary(Json json)
{
    return ConversationSummaryResponse::fromJson(json);
}

} // namespace melodeck::test
