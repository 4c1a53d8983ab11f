#pragma once

#include "chat/screens/board/chat_targets.h"
#include "registry/async_value.h"
#include "registry/provider.h"

namespace melodeck {

// The organisations and members the new-chat board and the new-conversation screen offer,
// following the signed-in user, the organisations and every member list. Members load for
// all organisations together; one failed list fails them.
extern const Provider<AsyncValue<QList<OrganizationResponse>>> chatTargetOrganizationsProvider;
extern const Provider<AsyncValue<QList<ChatTargetMember>>> chatTargetMembersProvider;

} // namespace melodeck
