/*
 * Maps member statuses to their wire texts and back. Parsing compares against wireForm's own
 * output, so the spellings are kept in one place.
 */
#include "models/api/member_status.h"

#include <array>

using namespace Qt::StringLiterals;

namespace melodeck {

MemberStatus memberStatusFromString(const QString &text)
{
    // A status added to the enum must be listed here as well, or its text would be read as
    // pending.
    static constexpr std::array statuses{MemberStatus::pending,  MemberStatus::accepted,
                                         MemberStatus::declined, MemberStatus::canceled,
                                         MemberStatus::removed,  MemberStatus::left};
    const QString upper = text.toUpper();
    for (const MemberStatus status : statuses) {
        if (wireForm(status) == upper)
            return status;
    }
    return MemberStatus::pending;
}

QString wireForm(MemberStatus status)
{
    switch (status) {
    case MemberStatus::pending:
        return u"PENDING"_s;
    case MemberStatus::accepted:
        return u"ACCEPTED"_s;
    case MemberStatus::declined:
        return u"DECLINED"_s;
    case MemberStatus::canceled:
        return u"CANCELED"_s;
    case MemberStatus::removed:
        return u"REMOVED"_s;
    case MemberStatus::left:
        return u"LEFT"_s;
    }
    // The switch handles each enumerator, so only a value cast from outside the enum could get
    // here, which is undefined behaviour.
    Q_UNREACHABLE();
    return {};
}

} // namespace melodeck
