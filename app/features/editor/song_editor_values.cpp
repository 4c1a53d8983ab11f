/*
 * Compares editor snapshots and normalizes typed fields into the form a save uses. Blank input
 * becomes an absent value, so a field holding just spaces counts as unchanged against one that was
 * never filled.
 */
#include "features/editor/song_editor_values.h"

#include "features/editor/song_tag_rules.h"

namespace melodeck {

bool SongEditorValues::sameAs(const SongEditorValues &other) const
{
    // An absent optional differs from a present empty text, so both sides must be normalized the
    // same way.
    return title == other.title && alternativeTitle == other.alternativeTitle &&
           author == other.author && tempoBpm == other.tempoBpm &&
           timeSignature == other.timeSignature && description == other.description &&
           note == other.note && originalKey == other.originalKey && content == other.content &&
           toneRangeLow == other.toneRangeLow && toneRangeHigh == other.toneRangeHigh &&
           audioUrl == other.audioUrl && sameTags(tags, other.tags) &&
           organizationId == other.organizationId && songbookId == other.songbookId;
}

QString textOrEmpty(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

std::optional<QString> nullableTrimmed(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<qint64> normalizedTempoBpm(const QString &text)
{
    bool ok = false;
    // The whole text must parse: " 120 " gives 120, while "12.5" or a number too large for 64 bits
    // gives none.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value == 0)
        return std::nullopt;
    return value;
}

} // namespace melodeck
