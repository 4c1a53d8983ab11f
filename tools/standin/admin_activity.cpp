#include "admin_activity.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

void recordUserActivity(ServiceState &state, qint64 userId, bool signedIn)
{
    // A user who signed up while the stand-in ran has no facts yet: those of a sign-in by code.
    state.db.run(u"INSERT INTO admin_user_facts (user_id, platforms, login_providers, clients,"
                 " last_active, last_login_at, active, deleted)"
                 " VALUES (?, '[]', '[\"otp\"]', '[]', ?, ?, 1, 0)"
                 " ON CONFLICT(user_id) DO UPDATE SET last_active = excluded.last_active,"
                 " last_login_at = CASE WHEN ? THEN excluded.last_login_at ELSE"
                 " admin_user_facts.last_login_at END"_s,
                 {userId, state.nowText(), state.nowText(), signedIn ? 1 : 0});
}

} // namespace melodeck::standin
