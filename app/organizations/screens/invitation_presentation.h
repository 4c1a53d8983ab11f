#pragma once

#include "models/api/invitation_response.h"

#include <QVariantMap>

namespace melodeck {

// Only a pending invitation can still be accepted or declined; any other is settled and can
// only be cleared from the list.
bool invitationAwaitsAnswer(const InvitationResponse &invitation);

// An invitation card as the view shows it: { id, organizationId, organizationName, imageUrl,
// email, status, statusLabel (upper case), statusColor ("amber", "red" or "muted"), metadata
// (empty without a date), actions ("clear" or "pending"), identity }.
QVariantMap invitationToVariant(const InvitationResponse &invitation);

} // namespace melodeck
