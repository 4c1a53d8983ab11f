/*
 * Defines the value types of a notation review as a tree: a SongNotation owns its segments, and a
 * segment owns one source and a list of conversions. Each type takes a plain Fields struct, moves
 * it in and then offers read access only. The tree is filled from the outside in by the fromJson
 * functions, and changing it means building a new value.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// Where a notation segment of a song came from (an import and its position in it).
class SongNotationSource
{
public:
    struct Fields
    {
        // Empty means no import id was given, which differs from an id of 0.
        std::optional<qint64> importId = {};
        qint64 sourceIndex = 0;
    };

    SongNotationSource() = default;
    explicit SongNotationSource(Fields fields) : m_fields(std::move(fields)) {}
    static SongNotationSource fromJson(const nlohmann::ordered_json &json);

    std::optional<qint64> importId() const { return m_fields.importId; }
    qint64 sourceIndex() const { return m_fields.sourceIndex; }

private:
    Fields m_fields;
};

// One chord spelling the service converted, and how often.
class SongNotationConversion
{
public:
    // Designated initialisers in fromJson follow this order, so members must be moved in both
    // places together.
    struct Fields
    {
        QString from = {};
        QString to = {};
        // Belongs to this one pair of spellings; the segment holds a separate count for what
        // stayed unresolved.
        qint64 count = 0;
    };

    SongNotationConversion() = default;
    explicit SongNotationConversion(Fields fields) : m_fields(std::move(fields)) {}
    static SongNotationConversion fromJson(const nlohmann::ordered_json &json);

    const QString &from() const { return m_fields.from; }
    const QString &to() const { return m_fields.to; }
    qint64 count() const { return m_fields.count; }

private:
    Fields m_fields;
};

// The notation the service recognised in one part of a song's text.
class SongNotationSegment
{
public:
    struct Fields
    {
        qint64 segmentIndex = 0;
        // Held by value and never null: a default-constructed segment has a source with index 0
        // and no import id.
        SongNotationSource source = {};
        std::optional<QString> profileId = {};
        // Kept as the text the service sent and not mapped to an enum, so code that compares it
        // should expect unknown values.
        QString mode = {};
        QStringList evidence = {};
        QList<SongNotationConversion> conversions = {};
        // Not tied to the conversions list by any check here; either may be zero or empty without
        // the other.
        qint64 unresolvedCount = 0;
        // Separate from profileId, and either can be set alone, so test each before use.
        std::optional<QString> suggestedProfileId = {};
        bool correctable = false;
        // Start and end offset in UTF-16 code units when the service sends two integers.
        std::optional<QList<qint64>> rangeUtf16 = {};
        // Optional on its own: a segment can have a range without raw text, or the text without a
        // range.
        std::optional<QString> rawText = {};
    };

    SongNotationSegment() = default;
    explicit SongNotationSegment(Fields fields) : m_fields(std::move(fields)) {}
    static SongNotationSegment fromJson(const nlohmann::ordered_json &json);

    qint64 segmentIndex() const { return m_fields.segmentIndex; }
    // Like the other reference accessors, this points into the segment, so the reference must not
    // outlive it; copy the value to keep it longer.
    const SongNotationSource &source() const { return m_fields.source; }
    const std::optional<QString> &profileId() const { return m_fields.profileId; }
    const QString &mode() const { return m_fields.mode; }
    const QStringList &evidence() const { return m_fields.evidence; }
    const QList<SongNotationConversion> &conversions() const { return m_fields.conversions; }
    qint64 unresolvedCount() const { return m_fields.unresolvedCount; }
    const std::optional<QString> &suggestedProfileId() const { return m_fields.suggestedProfileId; }
    bool correctable() const { return m_fields.correctable; }
    // The type does not fix the length or the order of the list, so check that it is set and holds
    // two entries before taking the start and the end.
    const std::optional<QList<qint64>> &rangeUtf16() const { return m_fields.rangeUtf16; }
    const std::optional<QString> &rawText() const { return m_fields.rawText; }

private:
    Fields m_fields;
};

// The service's notation review of a song, segment by segment.
class SongNotation
{
public:
    struct Fields
    {
        // Empty both for a default-constructed review and for one parsed from an empty list; the
        // two cannot be told apart.
        QList<SongNotationSegment> segments = {};
    };

    SongNotation() = default;
    explicit SongNotation(Fields fields) : m_fields(std::move(fields)) {}
    static SongNotation fromJson(const nlohmann::ordered_json &json);

    const QList<SongNotationSegment> &segments() const { return m_fields.segments; }

private:
    Fields m_fields;
};

} // namespace melodeck
