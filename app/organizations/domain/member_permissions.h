#pragma once

#include <nlohmann/json.hpp>

namespace melodeck {

// The six flags an owner grants a member. The service reads and writes them under the same
// keys, always in this order, in member rows, invitations and permission changes.
struct MemberPermissions
{
    bool canEditOrganization = false;
    bool canEditSongs = false;
    bool canEditSongbooks = false;
    bool canEditSetlists = false;
    bool canInviteMembers = false;
    bool canCopyOutOfOrganization = false;

    // Appends the six keys, in their order, to `body`.
    void writeTo(nlohmann::ordered_json &body) const;

    bool operator==(const MemberPermissions &) const = default;
};

} // namespace melodeck
