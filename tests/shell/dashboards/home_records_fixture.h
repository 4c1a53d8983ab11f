/*
 * Builds API records for the home tests from the few values a test cares about. Each builder fills
 * a Fields struct, leaves the other fields at their defaults and constructs the response from it.
 * Two further functions wrap client errors as exception pointers, ready to be the error of an
 * async value.
 */
#pragma once

#include "core/api_client_error.h"
#include "models/api/organization_response.h"
#include "models/api/paginated_response.h"
#include "models/api/setlist_response.h"
#include "models/api/song_response.h"
#include "models/api/songbook_response.h"
#include "models/api/user_response.h"

#include <QDateTime>
#include <QList>

#include <exception>

namespace melodeck::test {

// Records as the homes receive them.

inline SetlistResponse setlist(qint64 id, std::optional<QDateTime> date,
                               std::optional<qint64> organization = std::nullopt,
                               QList<ParticipantResponse> participants = {})
{
    SetlistResponse::Fields fields;
    fields.id = id;
    // The title follows from the id, so setlist(3, ...) is "Set 3". Without a date or an
    // organization the set is undated or personal.
    fields.title = QStringLiteral("Set %1").arg(id);
    fields.performanceDate = date;
    fields.organizationId = organization;
    fields.participants = participants;
    return SetlistResponse(fields);
}

inline OrganizationResponse organization(qint64 id, const QString &name = {})
{
    OrganizationResponse::Fields fields;
    fields.id = id;
    // An empty name is replaced by a numbered one, so this builder cannot make a nameless
    // organization; songs and songbooks work the same way.
    fields.name = name.isEmpty() ? QStringLiteral("Organization %1").arg(id) : name;
    return OrganizationResponse(fields);
}

inline SongResponse song(qint64 id, const QString &title = {})
{
    SongResponse::Fields fields;
    fields.id = id;
    fields.title = title.isEmpty() ? QStringLiteral("Song %1").arg(id) : title;
    return SongResponse(fields);
}

inline PaginatedResponse<SongResponse> songPage(QList<SongResponse> songs, qint64 total)
{
    // The total is taken as given and not checked against the list, so a page of 10 songs can
    // stand for a library of 37.
    return PaginatedResponse<SongResponse>(
        PaginationMeta({.page = 1, .pageSize = 10, .totalItems = total}), songs);
}

inline SongbookResponse songbook(qint64 id, const QString &name = {},
                                 std::optional<qint64> organization = std::nullopt)
{
    SongbookResponse::Fields fields;
    fields.id = id;
    fields.name = name.isEmpty() ? QStringLiteral("Songbook %1").arg(id) : name;
    fields.organizationId = organization;
    return SongbookResponse(fields);
}

inline ParticipantResponse participant(qint64 userId, const QString &firstName = {})
{
    ParticipantResponse::Fields fields;
    // The record's id and the user's id get the same number, so a test using this builder cannot
    // notice the two being mixed up.
    fields.id = userId;
    fields.userId = userId;
    fields.firstName = firstName;
    return ParticipantResponse(fields);
}

inline UserResponse user(qint64 id, std::optional<QString> firstName)
{
    UserResponse::Fields fields;
    fields.id = id;
    // Passed on as it is, so a missing name and a blank one stay different records.
    fields.firstName = firstName;
    return UserResponse(fields);
}

// A connection that could not be made, and a reply of the service with status 500.
inline std::exception_ptr offlineFailure()
{
    // No response is attached: together with the ConnectionError kind this is a request that never
    // got an answer.
    return std::make_exception_ptr(
        ApiClientError(ApiErrorKind::ConnectionError, ApiRequest{}, std::nullopt));
}

inline std::exception_ptr serverFailure()
{
    ApiResponse reply;
    // Only the status is set; here a reply exists, which sets this failure apart from the offline
    // one.
    reply.status = 500;
    return std::make_exception_ptr(ApiClientError(ApiErrorKind::BadResponse, ApiRequest{}, reply));
}

} // namespace melodeck::test
