#pragma once

#include "models/api/song_response.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <optional>

namespace melodeck {

// One field a save is about to write, under the service's write name ("title", "key",
// "presentation_note", ...). Values are texts, integers, text lists or null.
struct SongDraftField
{
    QString name;
    QVariant value;
};
// The fields in the order the caller writes them.
using SongDraft = QList<SongDraftField>;

// A field whose draft differs from what the service now holds.
struct SongConflictDifference
{
    QString field;
    QVariant current;
    QVariant draft;
};

// The service's value of a write field on a song; null for a name it does not know.
QVariant songConflictServiceValue(const SongResponse &song, const QString &field);
// Lists compare element by element; otherwise an empty text counts as null.
bool songConflictValuesEqual(const QVariant &a, const QVariant &b);
// The draft's fields, in draft order, that differ from the latest song.
QList<SongConflictDifference> songConflictDifferences(const SongDraft &draft,
                                                      const SongResponse &latest);
// The translation key of a field's label.
QString songConflictFieldLabelKey(const QString &field);
// A value as the dialog shows it: lists joined with ", ", null and empty as "—".
QString songConflictValueText(const QVariant &value);
// Whether a failed write was refused because the song changed in between.
bool isSongVersionConflict(std::exception_ptr error);

// Shows the comparison from the view that saves.
class SongConflictReviewPresenter
{
public:
    virtual ~SongConflictReviewPresenter() = default;
    virtual bool callerShown() const = 0;
    // True only when the user chose to overwrite.
    virtual QCoro::Task<bool> review(QList<SongConflictDifference> differences) = 0;
};

using LoadLatestSong = std::function<QCoro::Task<SongResponse>()>;
using WriteSongOnVersion = std::function<QCoro::Task<SongResponse>(qint64 baseVersion)>;

// Writes the draft; on a version conflict shows what changed and writes again on the
// latest version if the user agrees. None when the user declined or the view went away;
// every other failure reaches the caller.
QCoro::Task<std::optional<SongResponse>>
saveSongWithConflictReview(SongConflictReviewPresenter &presenter, LoadLatestSong loadLatest,
                           qint64 baseVersion, SongDraft draft, WriteSongOnVersion write);

} // namespace melodeck
