#pragma once

#include "models/api/song_copy_song_preview.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

namespace melodeck {

// Which copy endpoint family a songbook copy uses.
enum class SongbookCopyTargetType { organization, personal, crossOrganization };

// The preview of copying a songbook into the personal library.
class SongbookCopyToPersonalPreviewResponse
{
public:
    struct Fields
    {
        qint64 sourceSongbookId = 0;
        QString sourceSongbookTitle = {};
        QString targetSongbookTitle = {};
        QList<SongbookCopySongPreview> songs = {};
    };

    explicit SongbookCopyToPersonalPreviewResponse(Fields fields) : m_fields(std::move(fields)) {}
    // Strict: every key required and typed.
    static SongbookCopyToPersonalPreviewResponse fromJson(const nlohmann::ordered_json &json);

    qint64 sourceSongbookId() const { return m_fields.sourceSongbookId; }
    const QString &sourceSongbookTitle() const { return m_fields.sourceSongbookTitle; }
    const QString &targetSongbookTitle() const { return m_fields.targetSongbookTitle; }
    const QList<SongbookCopySongPreview> &songs() const { return m_fields.songs; }

private:
    Fields m_fields;
};

// The preview of copying a songbook into its own or another organisation.
class SongbookCopyOrganizationTargetPreviewResponse
{
public:
    struct Fields
    {
        qint64 sourceSongbookId = 0;
        QString sourceSongbookTitle = {};
        qint64 targetOrganizationId = 0;
        QString targetSongbookTitle = {};
        QList<SongbookCopySongPreview> songs = {};
    };

    explicit SongbookCopyOrganizationTargetPreviewResponse(Fields fields)
        : m_fields(std::move(fields))
    {
    }
    // Strict: every key required and typed.
    static SongbookCopyOrganizationTargetPreviewResponse
    fromJson(const nlohmann::ordered_json &json);

    qint64 sourceSongbookId() const { return m_fields.sourceSongbookId; }
    const QString &sourceSongbookTitle() const { return m_fields.sourceSongbookTitle; }
    qint64 targetOrganizationId() const { return m_fields.targetOrganizationId; }
    const QString &targetSongbookTitle() const { return m_fields.targetSongbookTitle; }
    const QList<SongbookCopySongPreview> &songs() const { return m_fields.songs; }

private:
    Fields m_fields;
};

// The one preview shape the songbook copy works with, whatever the target.
class SongbookCopyPreviewData
{
public:
    struct Fields
    {
        QString sourceSongbookTitle = {};
        // Chosen by the service.
        QString targetSongbookTitle = {};
        QList<SongbookCopySongPreview> songs = {};
    };

    SongbookCopyPreviewData() = default;
    explicit SongbookCopyPreviewData(Fields fields) : m_fields(std::move(fields)) {}
    static SongbookCopyPreviewData
    fromPersonalResponse(const SongbookCopyToPersonalPreviewResponse &response);
    static SongbookCopyPreviewData
    fromOrganizationResponse(const SongbookCopyOrganizationTargetPreviewResponse &response);

    const QString &sourceSongbookTitle() const { return m_fields.sourceSongbookTitle; }
    const QString &targetSongbookTitle() const { return m_fields.targetSongbookTitle; }
    const QList<SongbookCopySongPreview> &songs() const { return m_fields.songs; }

private:
    Fields m_fields;
};

} // namespace melodeck
