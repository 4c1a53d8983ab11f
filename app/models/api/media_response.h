#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A set list that shows a media item.
class MediaSetlistReference
{
public:
    struct Fields
    {
        qint64 id = 0;
        QString title = {};
    };

    MediaSetlistReference() = default;
    explicit MediaSetlistReference(Fields fields) : m_fields(std::move(fields)) {}
    static MediaSetlistReference fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &title() const { return m_fields.title; }

private:
    Fields m_fields;
};

// An item of an organisation's media library: an image, a video or a document page that the
// service may still be processing.
class MediaResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        QString kind = {};
        QString name = {};
        QString extension = {};
        QString contentType = {};
        std::optional<double> durationSeconds = {};
        QString publicUrl = {};
        std::optional<QString> thumbnailUrl = {};
        QString processingStatus = QStringLiteral("done");
        // As sent; not reconciled with usedInSetlists.
        qint64 usedInSetlistCount = 0;
        QList<MediaSetlistReference> usedInSetlists = {};
    };

    MediaResponse() = default;
    explicit MediaResponse(Fields fields) : m_fields(std::move(fields)) {}
    static MediaResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &kind() const { return m_fields.kind; }
    const QString &name() const { return m_fields.name; }
    const QString &extension() const { return m_fields.extension; }
    const QString &contentType() const { return m_fields.contentType; }
    std::optional<double> durationSeconds() const { return m_fields.durationSeconds; }
    const QString &publicUrl() const { return m_fields.publicUrl; }
    const std::optional<QString> &thumbnailUrl() const { return m_fields.thumbnailUrl; }
    const QString &processingStatus() const { return m_fields.processingStatus; }
    qint64 usedInSetlistCount() const { return m_fields.usedInSetlistCount; }
    const QList<MediaSetlistReference> &usedInSetlists() const { return m_fields.usedInSetlists; }

    // The service is still converting the upload.
    bool isProcessing() const;
    bool isVideo() const;
    // A video's thumbnail (if any); the public URL of every other kind.
    std::optional<QString> previewUrl() const;

private:
    Fields m_fields;
};

} // namespace melodeck
