/*
 * Value type for a chord check: a status text, two optional version numbers and the issues found,
 * filled through Fields and then read through accessors.
 */
#pragma once

#include "models/api/song_chord_issue.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The service's chord check of a song. A default-constructed value is the not-checked validation.
class SongChordValidation
{
public:
    struct Fields
    {
        // Must stay equal to the fallback text in fromJson, or a default-constructed validation
        // and one parsed without a status would differ.
        QString status = QStringLiteral("not_checked");
        std::optional<qint64> schemaVersion = {};
        std::optional<qint64> catalogRevision = {};
        QList<SongChordIssue> issues = {};
    };

    SongChordValidation() = default;
    explicit SongChordValidation(Fields fields) : m_fields(std::move(fields)) {}
    static SongChordValidation fromJson(const nlohmann::ordered_json &json);
    static const SongChordValidation &notChecked();

    const QString &status() const { return m_fields.status; }
    std::optional<qint64> schemaVersion() const { return m_fields.schemaVersion; }
    std::optional<qint64> catalogRevision() const { return m_fields.catalogRevision; }
    const QList<SongChordIssue> &issues() const { return m_fields.issues; }

    // Looks at the status alone; the issue list is not consulted, so read issues() separately.
    bool isValid() const;
    bool needsReview() const;

private:
    Fields m_fields;
};

} // namespace melodeck
