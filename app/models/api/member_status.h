#pragma once

#include <QString>

namespace melodeck {

// A member's state in an organisation; the wire form is the member name in upper case.
enum class MemberStatus { pending, accepted, declined, canceled, removed, left };

// Compares the upper-cased text with the wire forms; anything unknown is pending. Never fails.
MemberStatus memberStatusFromString(const QString &text);
QString wireForm(MemberStatus status);

} // namespace melodeck
