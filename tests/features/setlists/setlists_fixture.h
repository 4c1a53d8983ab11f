/*
 * Builds the JSON a fake set list service answers with, and a fixture that serves it. The small
 * builders nest: a row becomes a detail by gaining entries, an entry can embed a song, and listOf
 * wraps rows in the envelope of a list answer. SetlistsFixture adds the answer for the signed-in
 * user to the library fixture, and bodiesOf reads back what was sent to the service.
 */
#pragma once

#include "../library/library_fixture.h"
#include "features/setlists/data/setlist_repository.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck::test {

// A set list as the service sends it.
inline Json setlistRowJson(qint64 id, const QString &title = QStringLiteral("Set"),
                           std::optional<qint64> organizationId = std::nullopt,
                           const QString &updatedAt = QStringLiteral("2026-01-01T10:00:00Z"))
{
    Json row{{"id", id},
             {"title", title.toStdString()},
             {"user_id", 7},
             {"set_type", "performance"},
             {"created_at", "2025-12-01T10:00:00Z"},
             {"updated_at", updatedAt.toStdString()},
             {"participants", Json::array()}};
    // Without an organisation the key is left out altogether, not sent as null.
    if (organizationId)
        row["organization_id"] = *organizationId;
    return row;
}

// Takes the row by value, so the caller's copy stays as it was. A row that never passes through
// here has no has_active_session key at all.
inline Json withActiveSession(Json row, bool active)
{
    row["has_active_session"] = active;
    return row;
}

// One entry of a set list, embedding its song at the given version.
inline Json entryJson(qint64 id, qint64 songId, qint64 orderIndex = 0, qint64 steps = 0,
                      std::optional<qint64> version = 3, qint64 setlistId = 5)
{
    Json entry{{"id", id},
               {"setlist_id", setlistId},
               {"song_id", songId},
               {"order_index", orderIndex},
               {"transpose_steps", steps},
               {"song_title", QStringLiteral("Song %1").arg(songId).toStdString()}};
    // With no version the entry carries just the song's id and title and no embedded song.
    if (version) {
        Json song = songJson(songId, QStringLiteral("Song %1").arg(songId));
        song["version"] = *version;
        entry["song"] = song;
    }
    return entry;
}

// A detail is a list row plus its entries under "songs"; id 5 gets the title "Set 5".
inline Json detailJson(qint64 id, Json entries, std::optional<qint64> organizationId = std::nullopt)
{
    Json detail = setlistRowJson(id, QStringLiteral("Set %1").arg(id), organizationId);
    detail["songs"] = std::move(entries);
    return detail;
}

// A choir as the service lists it among the user's organisations (user 7 owns it by default).
inline Json choirJson(qint64 id, const char *name = "Choir", qint64 ownerId = 7)
{
    return Json{{"id", id},
                {"name", name},
                {"owner_id", ownerId},
                {"organization_type", "CHOIR"},
                {"created_at", "2024-01-01T00:00:00Z"},
                {"updated_at", "2024-01-01T00:00:00Z"}};
}

// The participant's own id differs from the user's, 107 for user 7, so code that mixes up the two
// doesn't pass by luck.
inline Json participantJson(qint64 userId, const char *firstName = "Ann")
{
    return Json{
        {"id", 100 + userId}, {"user_id", userId}, {"first_name", firstName}, {"last_name", "Lee"}};
}

// Starting from an explicit array makes an empty list [], where a default Json would be null.
inline Json listOf(std::initializer_list<Json> rows)
{
    Json list = Json::array();
    for (const Json &row : rows)
        list.push_back(row);
    return envelope(list);
}

// The bodies of the requests to `method` `path`, as compact JSON.
inline QStringList bodiesOf(const FakeService &service, const QString &method, const QString &path)
{
    // One string per matching request, so comparing with a list of one body also proves that there
    // was a single request.
    QStringList bodies;
    for (const RecordedRequest &request : service.requests(method, path))
        bodies.append(QString::fromUtf8(request.body));
    return bodies;
}

// Passing std::nullopt as the email gives a signed-out fixture.
struct SetlistsFixture : LibraryFixture
{
    explicit SetlistsFixture(std::vector<Override> overrides = {},
                             std::optional<QString> email = QStringLiteral("ann@example.com"))
        : LibraryFixture(std::move(overrides), email)
    {
        service.on(QStringLiteral("GET"), QStringLiteral("/user/me"),
                   FakeReply::json(200, envelope(meJson())));
    }

    std::shared_ptr<SetlistRepository> repository()
    {
        // Read through the provider, so overrides given to the constructor can apply here too.
        return container().read(setlistRepositoryProvider);
    }
};

} // namespace melodeck::test
