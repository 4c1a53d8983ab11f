#pragma once

#include "models/api/invitation_response.h"

#include <QVariantMap>

namespace melodeck {

// An invitation card as the view shows it: { id, organizationId, organizationName, imageUrl,
// email, status, statusLabel (upper case), statusColor ("amber" or "red"), metadata (empty
// without a date), actions ("clear" or "pending"), identity }.
QVariantMap invitationToVariant(const InvitationResponse &invitation);

} // namespace melodeck
