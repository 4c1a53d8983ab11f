#pragma once

#include "features/editor/time_signature.h"
#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace melodeck {

// What the editor held unsaved when the session ended under it: the fields as typed, the
// lyrics in storage notation (the next session may show another notation) and the song
// they were edited on, so that a later save still reviews changes made since.
struct SongEditorDraft
{
    std::optional<SongResponse> baseSong;
    QString title;
    QString alternativeTitle;
    QString author;
    QString tempoBpm;
    TimeSignatureFields timeSignature;
    QString description;
    QString note;
    QString keyText;
    bool keyPickedByUser = false;
    QString toneRangeLow;
    QString toneRangeHigh;
    QString audioUrl;
    QStringList tags;
    QString storageContent;
};

// The drafts of one account, one per song (a new song under id 0), in memory for this run
// only: offered again when that account signs in and opens the editor on the song, and
// gone on save, on discard and when another account signs in.
class SongEditorDrafts
{
public:
    void keep(const QString &account, qint64 songId, SongEditorDraft draft);
    const SongEditorDraft *find(const QString &account, qint64 songId) const;
    void drop(qint64 songId) { m_drafts.remove(songId); }
    // A session of `account` began: the drafts of any other one go.
    void signedIn(const QString &account);

private:
    QString m_account;
    QHash<qint64, SongEditorDraft> m_drafts;
};

extern const Provider<std::shared_ptr<SongEditorDrafts>> songEditorDraftsProvider;

} // namespace melodeck
