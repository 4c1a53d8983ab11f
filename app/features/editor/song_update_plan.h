#pragma once

#include "features/editor/song_editor_values.h"
#include "features/library/song_conflict_review.h"
#include "features/library/song_write_fields.h"

namespace melodeck {

// What an update of an existing song sends, and the fields the conflict review compares.
struct SongUpdatePlan
{
    SongUpdateFields fields;
    SongDraft draft;
};

// `current` and `initial` are the editor's values now and at load; `storageContent` the
// text in storage notation, sent only when it differs from the stored text; `storedKey`
// the song's key as stored.
SongUpdatePlan planSongUpdate(const SongEditorValues &current, const SongEditorValues &initial,
                              const QString &storageContent, const QString &storedContent,
                              const QString &storedKey);

// What a new song sends.
SongCreateFields planSongCreate(const SongEditorValues &current, const QString &storageContent);

} // namespace melodeck
