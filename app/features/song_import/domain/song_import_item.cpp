/*
 * Decodes the items of an import job from JSON into values whose fields don't change afterwards.
 * Each fromJson wraps its object in a JsonReader labelled with the type's name and collects the
 * keys it keeps; an item decodes its results, and a result its unmapped chords, through
 * recordList. The result and item records then move into a shared constant struct, so that copies
 * are cheap. Several keys are read just to have them checked, and their values are dropped.
 */
#include "features/song_import/domain/song_import_item.h"

#include "features/song_import/domain/song_import_json.h"
#include "models/api/json_reader.h"

#include <cmath>

namespace melodeck {

namespace {

using Json = nlohmann::ordered_json;

// Handed to checkOptionalObjectList, which has already made sure that the element is an object.
// The values read are dropped; the calls matter for the checks alone.
void checkUnresolvedToken(const Json &json)
{
    const JsonReader reader(json, "SongImportUnresolvedToken");
    reader.requiredText("token");
    reader.optionalText("line");
}

// Diagnostics may be missing, but when present they must be an object. Nothing is stored, so a
// result carries no trace of them.
void checkDiagnostics(const JsonReader &parent)
{
    const Json *found = parent.value("import_diagnostics");
    if (found == nullptr)
        return;
    if (!found->is_object())
        parent.fail("import_diagnostics", "must be an object");
    const JsonReader reader(*found, "SongImportDiagnostics");
    reader.optionalInt("catalog_revision");
    checkOptionalObjectList(reader, "unresolved_tokens", &checkUnresolvedToken);
}

void checkImageMeta(const Json &json)
{
    const JsonReader reader(json, "SongImportImageMeta");
    reader.requiredInt("position");
    reader.requiredText("content_type");
    reader.requiredInt("size_bytes");
}

// Follows the same pattern as checkDiagnostics: no value is accepted, a value that isn't an object
// is a failure.
void checkTextMeta(const JsonReader &parent)
{
    const Json *found = parent.value("text");
    if (found == nullptr)
        return;
    if (!found->is_object())
        parent.fail("text", "must be an object");
    const JsonReader reader(*found, "SongImportTextMeta");
    reader.requiredInt("size_bytes");
    reader.requiredText("preview");
}

} // namespace

SongImportUnmappedChord SongImportUnmappedChord::fromJson(const Json &json)
{
    const JsonReader reader(json, "SongImportUnmappedChord");
    SongImportUnmappedChord chord;
    chord.m_chord = reader.requiredText("chord");
    chord.m_line = reader.optionalText("line");
    return chord;
}

SongImportResultItem SongImportResultItem::fromJson(const Json &json)
{
    const JsonReader reader(json, "SongImportResultItem");
    Fields fields;
    fields.songId = reader.requiredInt("song_id");
    fields.songTitle = reader.requiredText("song_title");
    fields.aiConfidence = reader.optionalReal("ai_confidence");
    fields.aiNotes = reader.optionalText("ai_notes");
    fields.chordValidation = reader.optionalRecord<SongChordValidation>("chord_validation");
    fields.chordReviewRequired = reader.trueOnlyFlag("chord_review_required");
    // The guard keeps the optional unset when the key is missing. Assigning the list
    // unconditionally would set it even then, and callers could no longer tell "none sent" from an
    // empty list.
    if (reader.has("notation_segments"))
        fields.notationSegments = reader.recordList<SongNotationSegment>("notation_segments");
    checkDiagnostics(reader);
    fields.unmappedChords = reader.recordList<SongImportUnmappedChord>("unmapped_chords");
    return SongImportResultItem(std::move(fields));
}

// The first sign found decides. A confidence of 0.89 asks for a review, while exactly 0.9 or a
// missing confidence does not; notes made up of spaces count as no notes.
bool SongImportResultItem::needsReview() const
{
    const Fields &f = *m_fields;
    if (f.chordReviewRequired)
        return true;
    if (f.chordValidation && f.chordValidation->needsReview())
        return true;
    if (!f.unmappedChords.isEmpty())
        return true;
    // NaN compares false, so it never counts.
    if (f.aiConfidence && *f.aiConfidence < 0.9)
        return true;
    return f.aiNotes && !f.aiNotes->trimmed().isEmpty();
}

SongImportItemResponse SongImportItemResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "SongImportItemResponse");
    Fields fields;
    fields.id = reader.requiredInt("id");
    fields.position = reader.requiredInt("position");
    // A missing source kind is passed on as an empty text and ends as the decoder's fallback, so
    // it doesn't fail the item. Status and progress stage, in contrast, must be present.
    fields.sourceKind = songImportSourceKindFromWire(reader.optionalText("source_kind", {}));
    fields.sourceFilename = reader.optionalText("source_filename");
    fields.status = songImportItemStatusFromWire(reader.requiredText("status"));
    fields.progressStage = songImportProgressStageFromWire(reader.requiredText("progress_stage"));
    fields.errorCode = reader.optionalText("error_code");
    fields.errorMessage = reader.optionalText("error_message");
    // This count and the times, text and images below are checked but not kept.
    reader.optionalInt("songs_created_count");
    checkOptionalImportTime(reader, "started_at");
    checkOptionalImportTime(reader, "completed_at");
    checkTextMeta(reader);
    checkOptionalObjectList(reader, "images", &checkImageMeta);
    fields.results = reader.recordList<SongImportResultItem>("results");
    return SongImportItemResponse(std::move(fields));
}

// The reason code is checked and dropped. A missing file name or reason becomes an empty text, so
// the getters need no optional.
ZipImportSkippedItem ZipImportSkippedItem::fromJson(const Json &json)
{
    const JsonReader reader(json, "ZipImportSkippedItem");
    reader.optionalText("reason_code");
    return ZipImportSkippedItem(reader.optionalText("filename", {}),
                                reader.optionalText("reason", {}));
}

} // namespace melodeck
