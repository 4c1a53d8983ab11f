/*
 * Builds the notation review of a song from nested JSON: the review reads a list of segments, and
 * each segment reads its source and its list of conversions. Every level wraps its object in a
 * JsonReader labelled with its own class name.
 */
#include "models/api/song_notation.h"

#include "models/api/json_reader.h"

namespace melodeck {

SongNotationSource SongNotationSource::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongNotationSource");
    // The index is required while the import id may be missing, so a source can exist without an
    // import.
    SongNotationSource source({
        .importId = reader.optionalInt("import_id"),
        .sourceIndex = reader.requiredInt("source_index"),
    });
    // Not kept, but a malformed value still rejects the source.
    reader.requiredText("source_kind");
    return source;
}

SongNotationConversion SongNotationConversion::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongNotationConversion");
    return SongNotationConversion({
        .from = reader.requiredText("from"),
        .to = reader.requiredText("to"),
        .count = reader.requiredInt("count"),
    });
}

SongNotationSegment SongNotationSegment::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongNotationSegment");
    // The source is a required object, unlike the profile ids, the range and the raw text, which
    // may be absent. The result waits in a local because one more key has to be read before it is
    // returned.
    SongNotationSegment segment({
        .segmentIndex = reader.requiredInt("segment_index"),
        .source = reader.requiredNestedObject<SongNotationSource>("source"),
        .profileId = reader.optionalText("profile_id"),
        .mode = reader.requiredText("mode"),
        .evidence = reader.strictTextList("evidence"),
        .conversions = reader.recordList<SongNotationConversion>("conversions"),
        .unresolvedCount = reader.optionalInt("unresolved_count", 0),
        .suggestedProfileId = reader.optionalText("suggested_profile_id"),
        .correctable = reader.trueOnlyFlag("correctable"),
        .rangeUtf16 = reader.optionalIntList("range_utf16"),
        .rawText = reader.optionalText("raw_text"),
    });
    // Not kept, but a malformed value still rejects the segment.
    reader.optionalText("updated_at");
    return segment;
}

SongNotation SongNotation::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongNotation");
    // The list is the sole key read here.
    return SongNotation({.segments = reader.recordList<SongNotationSegment>("segments")});
}

} // namespace melodeck
