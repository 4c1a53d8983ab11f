/*
 * Holds one song request of a live session as a value: which song was asked for, by whom, where it
 * should go and how it was answered. The data sits in the plain Fields struct, and the class
 * around it offers getters but no setters. A different position therefore comes from copyWith,
 * which leaves this object as it is and returns another. Equality runs down to the fields, so two
 * requests are equal when all their data is.
 */
#pragma once

#include "features/setlists/ports/live_song_request_position.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

enum class LiveSongRequestStatus { pending, accepted, rejected, unknown };
LiveSongRequestStatus liveSongRequestStatusFromString(const std::optional<QString> &text);
// "PENDING", "ACCEPTED", "REJECTED", or "UNKNOWN" for what the service never sends.
QString wireForm(LiveSongRequestStatus status);

// A participant's request that a song be played during the session.
class SongRequestInfo
{
public:
    // Each member has a default, so an initialiser may name just the fields it has. An id left out
    // is 0, both enums stay unknown, and an optional left out is absent, which differs from an
    // empty text.
    struct Fields
    {
        qint64 id = 0;
        qint64 sessionId = 0;
        qint64 songId = 0;
        std::optional<QString> songTitle = {};
        std::optional<qint64> requestedByUserId = {};
        std::optional<QString> requestedByFirstName = {};
        std::optional<QString> requestedByLastName = {};
        // Read from "insertion_position" (a new request sends "position").
        LiveSongRequestPosition position = LiveSongRequestPosition::unknown;
        LiveSongRequestStatus status = LiveSongRequestStatus::unknown;
        std::optional<QString> reason = {};
        std::optional<QDateTime> createdAt = {};
        std::optional<QDateTime> resolvedAt = {};
        std::optional<qint64> resolvedByUserId = {};

        // Compares member by member. QDateTime compares moments, so one instant written in two
        // time zones counts as equal.
        bool operator==(const Fields &) const = default;
    };

    SongRequestInfo() = default;
    explicit SongRequestInfo(Fields fields) : m_fields(std::move(fields)) {}
    static SongRequestInfo fromJson(const nlohmann::ordered_json &json);
    SongRequestInfo copyWith(LiveSongRequestPosition position) const;

    qint64 id() const { return m_fields.id; }
    qint64 sessionId() const { return m_fields.sessionId; }
    qint64 songId() const { return m_fields.songId; }
    // The getters of optional fields return references into this object, so a reference must not
    // outlive the request or be taken from a temporary one.
    const std::optional<QString> &songTitle() const { return m_fields.songTitle; }
    const std::optional<qint64> &requestedByUserId() const { return m_fields.requestedByUserId; }
    const std::optional<QString> &requestedByFirstName() const
    {
        return m_fields.requestedByFirstName;
    }
    const std::optional<QString> &requestedByLastName() const
    {
        return m_fields.requestedByLastName;
    }
    LiveSongRequestPosition position() const { return m_fields.position; }
    LiveSongRequestStatus status() const { return m_fields.status; }
    const std::optional<QString> &reason() const { return m_fields.reason; }
    const std::optional<QDateTime> &createdAt() const { return m_fields.createdAt; }
    const std::optional<QDateTime> &resolvedAt() const { return m_fields.resolvedAt; }
    const std::optional<qint64> &resolvedByUserId() const { return m_fields.resolvedByUserId; }
    // The first and last names that are present, joined by one blank; none when empty.
    std::optional<QString> requestedByName() const;

    bool operator==(const SongRequestInfo &) const = default;

private:
    Fields m_fields;
};

} // namespace melodeck
