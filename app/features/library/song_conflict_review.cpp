/*
 * Saves a song on a known version and, when the service answers that the version is outdated, lets
 * the user compare the draft with the latest copy before writing again. The save loop asks for the
 * differences, which are found by reading the latest song by field name and comparing each value
 * with the draft's. Label and text helpers turn a difference into something to display. Each retry
 * uses the version just reviewed, so yet another change leads to another review.
 */
#include "features/library/song_conflict_review.h"

#include "core/api_error_message.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QVariant optionalText(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

bool isList(const QVariant &value)
{
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
}

bool isNullOrEmptyText(const QVariant &value)
{
    return !value.isValid() || value.isNull() ||
           (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

} // namespace

// Field names do not all match the getters: "presentation_note" reads `note()` and "key" reads
// `originalKey()`. An unset field and an unknown name both give an invalid QVariant, which
// compares equal to an empty text.
QVariant songConflictServiceValue(const SongResponse &song, const QString &field)
{
    if (field == u"title")
        return song.title();
    if (field == u"content")
        return song.content();
    if (field == u"alternative_title")
        return optionalText(song.alternativeTitle());
    if (field == u"author")
        return optionalText(song.author());
    if (field == u"tempo_bpm")
        return song.tempoBpm() ? QVariant(*song.tempoBpm()) : QVariant();
    if (field == u"time_signature")
        return optionalText(song.timeSignature());
    if (field == u"description")
        return optionalText(song.description());
    if (field == u"presentation_note")
        return optionalText(song.note());
    if (field == u"key")
        return optionalText(song.originalKey());
    if (field == u"tone_range_low")
        return optionalText(song.toneRangeLow());
    if (field == u"tone_range_high")
        return optionalText(song.toneRangeHigh());
    if (field == u"audio_url")
        return optionalText(song.audioUrl());
    if (field == u"tags")
        return song.tags();
    return {};
}

bool songConflictValuesEqual(const QVariant &a, const QVariant &b)
{
    // Lists are compared in order, so [a, b] and [b, a] differ.
    if (isList(a) && isList(b))
        return a.toStringList() == b.toStringList();
    const bool aNull = isNullOrEmptyText(a);
    const bool bNull = isNullOrEmptyText(b);
    // An unset value and an empty text are equal, so a field cleared in the draft is no difference
    // when the service holds none.
    if (aNull || bNull)
        return aNull == bNull;
    if (isList(a) != isList(b))
        return false;
    // A text never equals a number: "120" and 120 differ.
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.typeId() == b.typeId() && a.toString() == b.toString();
    // Numbers are compared by value, so an int 120 equals a 64-bit 120.
    return a.toLongLong() == b.toLongLong();
}

// Follows the draft's order and looks only at its fields; a change to a field the draft leaves out
// is not listed.
QList<SongConflictDifference> songConflictDifferences(const SongDraft &draft,
                                                      const SongResponse &latest)
{
    QList<SongConflictDifference> differences;
    for (const SongDraftField &field : draft) {
        QVariant current = songConflictServiceValue(latest, field.name);
        if (!songConflictValuesEqual(field.value, current))
            differences.append({field.name, std::move(current), field.value});
    }
    return differences;
}

QString songConflictFieldLabelKey(const QString &field)
{
    if (field == u"content")
        return u"editor.lyrics_chords"_s;
    return u"editor."_s + field;
}

// Unset values, empty texts and empty lists all show as a dash, while the number 0 shows as "0".
QString songConflictValueText(const QVariant &value)
{
    QString text;
    if (isList(value))
        text = value.toStringList().join(u", "_s);
    else if (value.isValid() && !value.isNull())
        text = value.toString();
    return text.isEmpty() ? u"—"_s : text;
}

bool isSongVersionConflict(std::exception_ptr error)
{
    const std::optional<QString> code = apiErrorCode(error);
    return code && code->trimmed() == u"SONG_VERSION_CONFLICT";
}

// An empty result means the caller is no longer shown or the review was declined. Failures other
// than a version conflict, and those of `loadLatest`, are raised to the caller.
QCoro::Task<std::optional<SongResponse>>
saveSongWithConflictReview(SongConflictReviewPresenter &presenter, LoadLatestSong loadLatest,
                           qint64 baseVersion, SongDraft draft, WriteSongOnVersion write)
{
    while (presenter.callerShown()) {
        // Carries the error out of the handler, because co_await is not allowed inside a catch
        // block.
        std::exception_ptr failure;
        try {
            co_return co_await write(baseVersion);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!isSongVersionConflict(failure))
            std::rethrow_exception(failure);
        const SongResponse latest = co_await loadLatest();
        // The caller may have gone away during the load, so this is checked before a review is
        // opened; the loop condition checks again after it.
        if (!presenter.callerShown())
            co_return std::nullopt;
        if (!co_await presenter.review(songConflictDifferences(draft, latest)))
            co_return std::nullopt;
        // If the write on version 4 conflicts and the latest is 6, the next write goes out on 6;
        // should 7 exist by then, the loop reviews again.
        baseVersion = latest.version();
    }
    co_return std::nullopt;
}

} // namespace melodeck
