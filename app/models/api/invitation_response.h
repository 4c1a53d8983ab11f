/*
 * Carries one invitation as a value: a caller or fromJson fills Fields, the constructor moves it
 * in, and const getters read it back. There are no setters, so a changed invitation is a new
 * object.
 */
#pragma once

#include "models/api/member_status.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// An invitation of the user to an organisation, with the permissions it grants.
class InvitationResponse
{
public:
    // fromJson names these members in designated initialisers, so moving one here means moving it
    // there too.
    struct Fields
    {
        qint64 id = 0;
        qint64 organizationId = 0;
        QString organizationName = {};
        // An optional keeps "no image" apart from an empty text.
        std::optional<QString> organizationImageUrl = {};
        qint64 userId = 0;
        std::optional<QString> email = {};
        // A default-made invitation is pending and has no join date.
        MemberStatus status = MemberStatus::pending;
        std::optional<QDateTime> joinedAt = {};
        // The permissions start as false, so one that a caller forgets to set is not granted.
        bool canEditOrganization = false;
        bool canEditSongs = false;
        bool canEditSongbooks = false;
        bool canEditSetlists = false;
        bool canInviteMembers = false;
        bool canCopyOutOfOrganization = false;
    };

    InvitationResponse() = default;
    explicit InvitationResponse(Fields fields) : m_fields(std::move(fields)) {}
    static InvitationResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    qint64 organizationId() const { return m_fields.organizationId; }
    const QString &organizationName() const { return m_fields.organizationName; }
    // The reference points into this object; copy the value if it must outlive the invitation.
    const std::optional<QString> &organizationImageUrl() const
    {
        return m_fields.organizationImageUrl;
    }
    qint64 userId() const { return m_fields.userId; }
    const std::optional<QString> &email() const { return m_fields.email; }
    MemberStatus status() const { return m_fields.status; }
    const std::optional<QDateTime> &joinedAt() const { return m_fields.joinedAt; }
    bool canEditOrganization() const { return m_fields.canEditOrganization; }
    bool canEditSongs() const { return m_fields.canEditSongs; }
    bool canEditSongbooks() const { return m_fields.canEditSongbooks; }
    bool canEditSetlists() const { return m_fields.canEditSetlists; }
    bool canInviteMembers() const { return m_fields.canInviteMembers; }
    bool canCopyOutOfOrganization() const { return m_fields.canCopyOutOfOrganization; }

private:
    Fields m_fields;
};

} // namespace melodeck
