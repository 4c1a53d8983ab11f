#pragma once

#include "features/song_import/domain/song_import_enums.h"
#include "models/api/song_chord_validation.h"
#include "models/api/song_notation.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

// A chord of the source that the service did not map to the chord catalogue.
class SongImportUnmappedChord
{
public:
    static SongImportUnmappedChord fromJson(const nlohmann::ordered_json &json);

    const QString &chord() const { return m_chord; }
    // The source line it stood on.
    const std::optional<QString> &line() const { return m_line; }

private:
    QString m_chord;
    std::optional<QString> m_line;
};

// One song that the service created from an item.
class SongImportResultItem
{
public:
    struct Fields
    {
        qint64 songId = 0;
        QString songTitle = {};
        std::optional<double> aiConfidence = {};
        std::optional<QString> aiNotes = {};
        std::optional<SongChordValidation> chordValidation = {};
        bool chordReviewRequired = false;
        // Absent when the service sent none (not an empty list).
        std::optional<QList<SongNotationSegment>> notationSegments = {};
        QList<SongImportUnmappedChord> unmappedChords = {};
    };

    // Empty: a value QML can hold.
    SongImportResultItem() : SongImportResultItem(Fields{}) {}
    explicit SongImportResultItem(Fields fields)
        : m_fields(std::make_shared<const Fields>(std::move(fields)))
    {
    }
    static SongImportResultItem fromJson(const nlohmann::ordered_json &json);

    qint64 songId() const { return m_fields->songId; }
    const QString &songTitle() const { return m_fields->songTitle; }
    std::optional<double> aiConfidence() const { return m_fields->aiConfidence; }
    const std::optional<QString> &aiNotes() const { return m_fields->aiNotes; }
    const std::optional<SongChordValidation> &chordValidation() const
    {
        return m_fields->chordValidation;
    }
    bool chordReviewRequired() const { return m_fields->chordReviewRequired; }
    const std::optional<QList<SongNotationSegment>> &notationSegments() const
    {
        return m_fields->notationSegments;
    }
    const QList<SongImportUnmappedChord> &unmappedChords() const
    {
        return m_fields->unmappedChords;
    }

    // Both are copies of one record.
    bool sameAs(const SongImportResultItem &other) const { return m_fields == other.m_fields; }

    // A person should look at the song: a chord review asked for, chords to review or
    // unmapped, an AI confidence below 0.9, or AI notes.
    bool needsReview() const;

private:
    std::shared_ptr<const Fields> m_fields;
};

// One unit of work of a job: one file, archive entry or photo, or the pasted text.
class SongImportItemResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        // Counted from 0.
        qint64 position = 0;
        SongImportSourceKind sourceKind = SongImportSourceKind::unknown;
        std::optional<QString> sourceFilename = {};
        SongImportItemStatus status = SongImportItemStatus::pending;
        SongImportProgressStage progressStage = SongImportProgressStage::queued;
        std::optional<QString> errorCode = {};
        std::optional<QString> errorMessage = {};
        QList<SongImportResultItem> results = {};
    };

    explicit SongImportItemResponse(Fields fields)
        : m_fields(std::make_shared<const Fields>(std::move(fields)))
    {
    }
    static SongImportItemResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields->id; }
    qint64 position() const { return m_fields->position; }
    SongImportSourceKind sourceKind() const { return m_fields->sourceKind; }
    const std::optional<QString> &sourceFilename() const { return m_fields->sourceFilename; }
    SongImportItemStatus status() const { return m_fields->status; }
    SongImportProgressStage progressStage() const { return m_fields->progressStage; }
    const std::optional<QString> &errorCode() const { return m_fields->errorCode; }
    const std::optional<QString> &errorMessage() const { return m_fields->errorMessage; }
    const QList<SongImportResultItem> &results() const { return m_fields->results; }
    bool isLocalDecode() const { return isLocalDecodeSourceKind(m_fields->sourceKind); }

private:
    std::shared_ptr<const Fields> m_fields;
};

// An archive entry that the service did not import.
class ZipImportSkippedItem
{
public:
    ZipImportSkippedItem() = default;
    ZipImportSkippedItem(QString filename, QString reason)
        : m_filename(std::move(filename)), m_reason(std::move(reason))
    {
    }
    static ZipImportSkippedItem fromJson(const nlohmann::ordered_json &json);

    const QString &filename() const { return m_filename; }
    const QString &reason() const { return m_reason; }

private:
    QString m_filename;
    QString m_reason;
};

} // namespace melodeck
