/*
 * Builds the JSON bodies the tests parse or serve, from a bare job to a detail with its items and
 * their results. The larger builders start from the smaller ones: detailJson extends importJson
 * and failedItemJson extends itemJson. The counters are fixed and do not follow the items, so a
 * test that depends on a total overwrites that key afterwards.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace melodeck::test {

using Json = nlohmann::ordered_json;

// An import job as the service sends it: the summary keys, plus items for a detail.
inline Json importJson(qint64 id, const std::string &status = "processing",
                       const std::string &kind = "text_paste")
{
    return Json{{"id", id},
                {"user_id", 1},
                {"source_type", kind == "image_batch" ? "image" : "text"},
                {"kind", kind},
                {"status", status},
                {"total_items_count", 1},
                {"completed_items_count", 0},
                {"failed_items_count", 0},
                {"songs_created_count", 0},
                {"created_at", "2026-03-01T10:00:00Z"}};
}

inline Json itemJson(qint64 id, const std::string &stage, const std::string &status = "processing")
{
    // Positions count from zero while ids start at 1: item 3 gets position 2.
    return Json{{"id", id},
                {"position", id - 1},
                {"source_kind", "paste"},
                {"status", status},
                {"progress_stage", stage}};
}

inline Json failedItemJson(qint64 id, const Json &code, const Json &message)
{
    Json item = itemJson(id, "failed", "failed");
    // Both values are Json rather than strings, so a test can also hand over null.
    item["error_code"] = code;
    item["error_message"] = message;
    return item;
}

inline Json resultJson(qint64 songId, const std::string &title = "Song")
{
    return Json{{"song_id", songId}, {"song_title", title}};
}

inline Json detailJson(qint64 id, const std::string &status, const std::vector<Json> &items,
                       const std::string &kind = "text_paste")
{
    Json detail = importJson(id, status, kind);
    detail["items"] = Json::array();
    for (const Json &item : items)
        detail["items"].push_back(item);
    return detail;
}

} // namespace melodeck::test
