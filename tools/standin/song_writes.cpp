/*
 * Holds the checks and the copy statement used when a song is written. A failed check leaves by
 * throwing an ApiError, 400 for the schema header and 422 for the chords or key, so a caller has
 * to run the checks before it writes to the database. validateSongText judges a write against the
 * stored text, then hands over to chordValidationJson, which judges the text alone and builds the
 * JSON.
 */
#include "song_writes.h"

#include "api_error.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

void requireChordSchema(const HttpRequest &request)
{
    const auto version = request.header("x-chord-schema-version");
    if (!version)
        throw ApiError(400, u"CHORD_SCHEMA_UNSUPPORTED"_s, u"X-Chord-Schema-Version is missing"_s);
    // The comparison is textual after trimming: " 1 " passes, while "1.0" or "01" is refused.
    if (version->trimmed() != "1") {
        throw ApiError(400, u"CHORD_SCHEMA_UNSUPPORTED"_s,
                       u"Chord schema %1 is not supported"_s.arg(QString::fromUtf8(*version)));
    }
}

Json validateSongText(ServiceState &state, const QString &content,
                      const std::optional<QString> &storedContent,
                      const std::optional<QString> &originalKey)
{
    const ChordDocumentValidation write = state.validator.validateWrite(content, storedContent);
    Json blocking = Json::array();
    for (const ChordIssue &issue : write.issues()) {
        // An issue that carries no blocking flag counts as not blocking.
        if (issue.blocking().value_or(false))
            blocking.push_back(issue.toJson());
    }
    // A missing or empty key is accepted. A bad key has no place in the text, so its issue has a
    // null token_index and zero offsets, and the field name tells the client where to look.
    if (originalKey && !originalKey->isEmpty() && !state.validator.isValidKey(originalKey)) {
        blocking.push_back({{"code", "UNKNOWN_CHORD"},
                            {"token", originalKey->toStdString()},
                            {"field", "original_key"},
                            {"token_index", nullptr},
                            {"start_utf16", 0},
                            {"end_utf16", 0},
                            {"candidates", Json::array()},
                            {"blocking", true}});
    }
    if (!blocking.empty()) {
        throw ApiError(422, u"CHORD_VALIDATION_FAILED"_s, u"The song's chords need attention"_s,
                       {{"issues", blocking}});
    }
    // Validates again without the stored text, so issues that did not block this write can still
    // make the result needs_review.
    return chordValidationJson(state, content);
}

Json chordValidationJson(ServiceState &state, const QString &content)
{
    const ChordDocumentValidation result = state.validator.validate(content);
    Json issues = Json::array();
    for (const ChordIssue &issue : result.issues())
        issues.push_back(issue.toJson());
    return {{"status", issues.empty() ? "valid" : "needs_review"},
            {"schema_version", result.schemaVersion()},
            {"catalog_revision", result.catalogRevision()},
            {"issues", issues}};
}

QStringList cleanTags(const QStringList &tags)
{
    QStringList clean;
    for (const QString &tag : tags) {
        const QString trimmed = tag.trimmed();
        // The first spelling wins: " Rock", "rock" and "" give just "Rock".
        if (!trimmed.isEmpty() && !clean.contains(trimmed, Qt::CaseInsensitive))
            clean.append(trimmed);
    }
    return clean;
}

qint64 copySong(ServiceState &state, const QSqlRecord &source, qint64 userId,
                std::optional<qint64> organizationId)
{
    // Only the id is taken from source; the other values come from the row as it is stored now.
    // The source id becomes original_song_id, and chord_validation is copied without a new check.
    return state.db.insert(
        u"INSERT INTO songs (title, alternative_title, content, artist, tempo_bpm, time_signature,"
        " description, note, original_key, tone_range_low, tone_range_high, audio_url, user_id,"
        " organization_id, original_song_id, tags, chord_validation, created_at, updated_at)"
        " SELECT title, alternative_title, content, artist, tempo_bpm, time_signature,"
        " description, note, original_key, tone_range_low, tone_range_high, audio_url, ?, ?, id,"
        " tags, chord_validation, ?, ? FROM songs WHERE id = ?"_s,
        {userId, nullable(organizationId), state.nowText(), state.nowText(),
         source.value(u"id"_s)});
}

} // namespace melodeck::standin
