#pragma once

#include "models/api/song_chord_validation.h"
#include "models/api/song_creator_response.h"
#include "models/api/song_notation.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

// A song with its text in bracketed chord form and its metadata; the one song type of the client.
class SongResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        QString title = {};
        std::optional<QString> alternativeTitle = {};
        QString content = {};
        std::optional<QString> author = {};
        std::optional<qint64> tempoBpm = {};
        std::optional<QString> timeSignature = {};
        std::optional<QString> description = {};
        std::optional<QString> note = {};
        std::optional<QString> originalKey = {};
        std::optional<QString> toneRangeLow = {};
        std::optional<QString> toneRangeHigh = {};
        std::optional<QString> audioUrl = {};
        qint64 recordingsCount = 0;
        qint64 userId = 0;
        std::optional<SongCreatorResponse> creator = {};
        std::optional<qint64> organizationId = {};
        std::optional<qint64> originalSongId = {};
        QStringList tags = {};
        bool isFavorite = false;
        std::optional<QDateTime> lastOpenedAt = {};
        QDateTime createdAt = {};
        QDateTime updatedAt = {};
        // The song's edit version on the service; edits send it back as their base version.
        qint64 version = 0;
        SongChordValidation chordValidation = {};
        std::optional<SongNotation> notation = {};
    };

    SongResponse() : m_fields(std::make_shared<const Fields>()) {}
    explicit SongResponse(Fields fields)
        : m_fields(std::make_shared<const Fields>(std::move(fields)))
    {
    }
    static SongResponse fromJson(const nlohmann::ordered_json &json);

    // Only the recently-opened time can change; a missing value keeps the held one.
    SongResponse copyWith(std::optional<QDateTime> lastOpenedAt = std::nullopt) const;

    // True when both are copies of one record (no field compared); long lists use it to
    // find what changed without comparing every song.
    bool sharesDataWith(const SongResponse &other) const { return m_fields == other.m_fields; }

    qint64 id() const { return m_fields->id; }
    const QString &title() const { return m_fields->title; }
    const std::optional<QString> &alternativeTitle() const { return m_fields->alternativeTitle; }
    const QString &content() const { return m_fields->content; }
    const std::optional<QString> &author() const { return m_fields->author; }
    std::optional<qint64> tempoBpm() const { return m_fields->tempoBpm; }
    const std::optional<QString> &timeSignature() const { return m_fields->timeSignature; }
    const std::optional<QString> &description() const { return m_fields->description; }
    const std::optional<QString> &note() const { return m_fields->note; }
    const std::optional<QString> &originalKey() const { return m_fields->originalKey; }
    const std::optional<QString> &toneRangeLow() const { return m_fields->toneRangeLow; }
    const std::optional<QString> &toneRangeHigh() const { return m_fields->toneRangeHigh; }
    const std::optional<QString> &audioUrl() const { return m_fields->audioUrl; }
    qint64 recordingsCount() const { return m_fields->recordingsCount; }
    qint64 userId() const { return m_fields->userId; }
    const std::optional<SongCreatorResponse> &creator() const { return m_fields->creator; }
    std::optional<qint64> organizationId() const { return m_fields->organizationId; }
    std::optional<qint64> originalSongId() const { return m_fields->originalSongId; }
    const QStringList &tags() const { return m_fields->tags; }
    bool isFavorite() const { return m_fields->isFavorite; }
    const std::optional<QDateTime> &lastOpenedAt() const { return m_fields->lastOpenedAt; }
    const QDateTime &createdAt() const { return m_fields->createdAt; }
    const QDateTime &updatedAt() const { return m_fields->updatedAt; }
    qint64 version() const { return m_fields->version; }
    const SongChordValidation &chordValidation() const { return m_fields->chordValidation; }
    const std::optional<SongNotation> &notation() const { return m_fields->notation; }

private:
    // Shared: lists copy songs often, and a song never changes once read.
    std::shared_ptr<const Fields> m_fields;
};

} // namespace melodeck
