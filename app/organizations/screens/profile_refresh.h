#pragma once

#include <QCoroTask>

namespace melodeck {

class ProviderContainer;

// The account's pull-to-refresh: the signed-in user, the invitations and the organisations
// at once; once the organisations are back (or with the held list when that refresh gave
// nothing), every organisation's member list. Each step gets at most 6 s and its failure is
// ignored; completes when every step has ended.
QCoro::Task<void> refreshProfileData(ProviderContainer &container);

// The organisations and then every organisation's member list, bounded and forgiving as
// above: rights given or taken elsewhere (an invitation accepted, a permission changed)
// reach the access policies and the lists of organisations the user may create in, which
// follow the user's own member row. Screens that offer those choices start it as they open.
QCoro::Task<void> refreshOrganizationAccess(ProviderContainer &container);

} // namespace melodeck
