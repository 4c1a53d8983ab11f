#pragma once

#include "models/api/copy_conflict_candidate.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

namespace melodeck {

// One song of a copy preview with the target's songs that may be the same song.
class BulkSongCopySongPreview
{
public:
    struct Fields
    {
        qint64 sourceSongId = 0;
        QString title = {};
        // Service order; empty when nothing in the target matches.
        QList<ConflictCandidate> conflicts = {};
    };

    BulkSongCopySongPreview() = default;
    explicit BulkSongCopySongPreview(Fields fields) : m_fields(std::move(fields)) {}
    // Strict: every key is required, "conflicts" as a list.
    static BulkSongCopySongPreview fromJson(const nlohmann::ordered_json &json);

    qint64 sourceSongId() const { return m_fields.sourceSongId; }
    const QString &title() const { return m_fields.title; }
    const QList<ConflictCandidate> &conflicts() const { return m_fields.conflicts; }

private:
    Fields m_fields;
};

// The songbook copy previews its songs in the same shape.
using SongbookCopySongPreview = BulkSongCopySongPreview;

} // namespace melodeck
