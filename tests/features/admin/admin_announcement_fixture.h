#pragma once

#include "admin_fixture.h"

namespace melodeck::test {

// An announcement as the service's admin side sends it: a draft with every required key.
inline Json adminAnnouncementJson(qint64 id = 5)
{
    return {{"id", id},
            {"slug", "spring-" + std::to_string(id)},
            {"kind", "NEWS"},
            {"enabled", false},
            {"starts_at", "2026-03-01T09:00:00Z"},
            {"ends_at", nullptr},
            {"priority", 0},
            {"pinned", false},
            {"title", {{"en", "Spring update"}, {"de", "Frühlingsupdate"}}},
            {"body", {{"en", "New chords."}}},
            {"cta_label", nullptr},
            {"image_url", nullptr},
            {"action", {{"type", "none"}}},
            {"audience", nullptr},
            {"audience_users", nullptr},
            {"push_at", nullptr},
            {"push_sent_at", nullptr},
            {"test_started_at", nullptr},
            {"translation_status", nullptr},
            {"test_push", nullptr},
            {"created_by", 7},
            {"created_at", "2026-02-20T10:00:00Z"},
            {"updated_at", "2026-02-21T10:00:00Z"}};
}

inline Json adminTestPushJson(const char *status, int failed = 0)
{
    return {{"status", status},      {"requested_at", "2026-03-01T09:00:00Z"},
            {"started_at", nullptr}, {"sent_at", nullptr},
            {"recipients", 3},       {"notified", 3 - failed},
            {"failed", failed}};
}

} // namespace melodeck::test
