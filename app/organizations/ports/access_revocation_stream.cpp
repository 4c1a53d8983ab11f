/*
 * Provides separate revocation streams for set lists and for chat, so what is published on one
 * does not reach listeners of the other.
 */
#include "organizations/ports/access_revocation_stream.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<AccessRevocationStream>> setlistAccessRevocationsProvider{
    u"setlistAccessRevocationsProvider"_s,
    [](Ref &) { return std::make_shared<AccessRevocationStream>(); }};
const Provider<std::shared_ptr<AccessRevocationStream>> chatAccessRevocationsProvider{
    u"chatAccessRevocationsProvider"_s,
    [](Ref &) { return std::make_shared<AccessRevocationStream>(); }};

} // namespace melodeck
