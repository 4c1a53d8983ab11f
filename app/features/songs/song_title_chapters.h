#pragma once

#include "models/api/song_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The chapter of a title: its first character in upper case when that is one letter of any
// script, else "#".
QString songTitleChapterLabel(const QString &title);
QString songTitleChapterLabel(const SongResponse &song);

// The heading above the song at `index` of a title-sorted list: where the chapter changes
// from the song before. None when chapters are off or `index` is outside the list.
std::optional<QString> songTitleChapterLabelForIndex(const QList<SongResponse> &songs,
                                                     qsizetype index, bool enabled);

} // namespace melodeck
