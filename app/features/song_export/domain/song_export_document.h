#pragma once

#include "models/api/song_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// One song of an export with its own transposition; no flat preference lets the song's key
// decide.
struct SongExportItem
{
    SongResponse song;
    int transposeSteps = 0;
    std::optional<bool> preferFlats;
};

// The songs that go out, in print order, under the document's title.
struct SongExportDocument
{
    QString title;
    QList<SongExportItem> items;

    static SongExportDocument single(const SongResponse &song, int transposeSteps,
                                     std::optional<bool> preferFlats);
};

} // namespace melodeck
