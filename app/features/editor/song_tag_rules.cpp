/*
 * Stateless rules for cleaning, comparing and limiting a song's tags. Comparisons go through
 * normalizedTagKey, so "Rock " and "rock" count as one tag. Text meant for checkTagAddition should
 * pass normalizeTagInput first, since the length and emptiness checks take it as given.
 */
#include "features/editor/song_tag_rules.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

QString normalizedTagKey(const QString &tag)
{
    return tag.trimmed().toUpper();
}

// Repeats are not told apart: {a, a, b} and {a, b, b} have equal lengths and equal key sets, so
// they count as the same.
bool sameTags(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    QSet<QString> left;
    QSet<QString> right;
    for (const QString &tag : a)
        left.insert(normalizedTagKey(tag));
    for (const QString &tag : b)
        right.insert(normalizedTagKey(tag));
    return left == right;
}

QString normalizeTagInput(const QString &text)
{
    static const QRegularExpression spaces(u"\\s+"_s);
    return text.trimmed().replace(spaces, u" "_s);
}

TagAddOutcome checkTagAddition(const QStringList &tags, const QString &normalized)
{
    if (normalized.isEmpty())
        return TagAddOutcome::Empty;
    if (normalized.size() > kMaxTagLength)
        return TagAddOutcome::TooLong;
    // Tested before the duplicate check, so with 50 tags even a repeated one reports TooMany.
    if (tags.size() >= kMaxTags)
        return TagAddOutcome::TooMany;
    const QString key = normalizedTagKey(normalized);
    for (const QString &tag : tags) {
        if (normalizedTagKey(tag) == key)
            return TagAddOutcome::Duplicate;
    }
    return TagAddOutcome::Added;
}

QStringList filterTagSuggestions(const QStringList &suggestions, const QStringList &tags)
{
    QSet<QString> present;
    for (const QString &tag : tags)
        present.insert(normalizedTagKey(tag));
    QStringList kept;
    for (const QString &suggestion : suggestions) {
        if (present.contains(normalizedTagKey(suggestion)))
            continue;
        kept.append(suggestion);
        // Counts what was kept, not what was looked at, so suggestions already on the song do not
        // use up the limit.
        if (kept.size() == kMaxTagSuggestions)
            break;
    }
    return kept;
}

bool hiddenByTagFilters(const QStringList &songTags, const QStringList &filterTags)
{
    QSet<QString> keys;
    for (const QString &tag : songTags)
        keys.insert(normalizedTagKey(tag));
    // Blank filter tags are passed over, and an empty filter list hides nothing. Filters {"rock",
    // ""} keep a song tagged "Rock"; {"rock", "live"} hide it.
    return std::any_of(filterTags.cbegin(), filterTags.cend(), [&keys](const QString &tag) {
        return !normalizedTagKey(tag).isEmpty() && !keys.contains(normalizedTagKey(tag));
    });
}

} // namespace melodeck
