#pragma once

#include "body_reader.h"
#include "service_state.h"

#include <QSqlRecord>

#include <optional>

namespace melodeck::standin {

// Checks a song write the way the service does: the chord schema header, the text against
// the chord catalogue (an issue new to the text blocks the write) and the key.
void requireChordSchema(const HttpRequest &request);
// The chord_validation JSON of a text that may be written, or 422 CHORD_VALIDATION_FAILED
// with the blocking issues under params.issues.
Json validateSongText(ServiceState &state, const QString &content,
                      const std::optional<QString> &storedContent,
                      const std::optional<QString> &originalKey);
// The chord_validation JSON of a song text: valid, or needs_review with its issues.
Json chordValidationJson(ServiceState &state, const QString &content);
// Tags trimmed, without blanks and repeats, in their order.
QStringList cleanTags(const QStringList &tags);

// Copies a stored song as a new song of the target (organisation id or personal).
qint64 copySong(ServiceState &state, const QSqlRecord &source, qint64 userId,
                std::optional<qint64> organizationId);

} // namespace melodeck::standin
