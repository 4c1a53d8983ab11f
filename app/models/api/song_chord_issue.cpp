/*
 * Turns one JSON object into a chord issue, reading each key through a JsonReader; the code is the
 * one key read as required.
 */
#include "models/api/song_chord_issue.h"

#include "models/api/json_reader.h"

namespace melodeck {

SongChordIssue SongChordIssue::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongChordIssue");
    // Kept in a local rather than returned at once, so that the remaining key is read before the
    // caller gets an issue.
    SongChordIssue issue({
        .code = reader.requiredText("code"),
        .token = reader.optionalText("token"),
        .field = reader.optionalText("field"),
        .tokenIndex = reader.optionalInt("token_index"),
        .startUtf16 = reader.optionalInt("start_utf16"),
        .endUtf16 = reader.optionalInt("end_utf16"),
        .candidates = reader.strictTextList("candidates"),
        .blocking = reader.trueOnlyFlag("blocking"),
    });
    // Not kept, but a malformed value still rejects the issue.
    reader.optionalInt("allowed_count");
    return issue;
}

} // namespace melodeck
