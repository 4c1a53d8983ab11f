#pragma once

#include "core/org_access_forbidden_event.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace melodeck {

// "OrgAccessLossSource.apiError" or "OrgAccessLossSource.authoritativeOrganizationList".
QString printedName(OrgAccessLossSource source);

// The numbered notice that access to an organisation is gone, with what was cached of it.
// Screens close on it when it affects what they show.
struct OrganizationAccessLoss
{
    int sequence = 0;
    qint64 organizationId = 0;
    // Songs of the organisation and of its set lists.
    QSet<qint64> songIds;
    QSet<qint64> songbookIds;
    QSet<qint64> setlistIds;
    // Conversations of the organisation or of its set lists.
    QSet<qint64> conversationIds;

    bool affectsSong(std::optional<qint64> songOrganizationId, qint64 songId) const;
    bool affectsSongbook(std::optional<qint64> songbookOrganizationId,
                         std::optional<qint64> songbookId) const;
    bool affectsSetlist(std::optional<qint64> setlistId,
                        std::optional<qint64> setlistOrganizationId = std::nullopt) const;
    bool affectsConversation(std::optional<qint64> conversationId, std::optional<qint64> setlistId,
                             std::optional<qint64> conversationOrganizationId = std::nullopt) const;

    bool operator==(const OrganizationAccessLoss &) const = default;
};

// The request, made just before the user leaves or deletes an organisation, on which the
// organisation's screen steps aside.
struct OrganizationExitRequest
{
    qint64 organizationId = 0;
    int sequence = 0;

    bool operator==(const OrganizationExitRequest &) const = default;
};

} // namespace melodeck
