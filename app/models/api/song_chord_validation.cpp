/*
 * Reads the chord check of a song from JSON and answers questions about its status text. The
 * status is kept as sent, so an unfamiliar one survives parsing and simply fails both queries.
 */
#include "models/api/song_chord_validation.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongChordValidation SongChordValidation::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongChordValidation");
    return SongChordValidation({
        .status = reader.optionalText("status", u"not_checked"_s),
        .schemaVersion = reader.optionalInt("schema_version"),
        .catalogRevision = reader.optionalInt("catalog_revision"),
        .issues = reader.recordList<SongChordIssue>("issues"),
    });
}

const SongChordValidation &SongChordValidation::notChecked()
{
    // Built on the first call and shared afterwards, so the returned reference stays usable
    // without the caller owning anything.
    static const SongChordValidation validation;
    return validation;
}

bool SongChordValidation::isValid() const
{
    // Exact, case-sensitive match. A status of "not_checked" makes this and needsReview() both
    // false, so neither is the negation of the other.
    return m_fields.status == "valid"_L1;
}

bool SongChordValidation::needsReview() const
{
    return m_fields.status == "needs_review"_L1;
}

} // namespace melodeck
