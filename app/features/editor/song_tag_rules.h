#pragma once

#include <QString>
#include <QStringList>

namespace melodeck {

// Tags compare by their trimmed upper-case form.
QString normalizedTagKey(const QString &tag);
// Same length and the same set of keys: order and case do not count.
bool sameTags(const QStringList &a, const QStringList &b);
// Trimmed, with every run of white space made one space.
QString normalizeTagInput(const QString &text);

enum class TagAddOutcome { Empty, TooLong, TooMany, Duplicate, Added };
inline constexpr int kMaxTagLength = 50;
inline constexpr int kMaxTags = 50;
inline constexpr int kMaxTagSuggestions = 8;

// The checks of adding `text` to `tags`, in the order the user meets them.
TagAddOutcome checkTagAddition(const QStringList &tags, const QString &normalized);
// A list filtered by `filterTags` shows only songs with every one of them: true when a song
// of `songTags` lacks one.
bool hiddenByTagFilters(const QStringList &songTags, const QStringList &filterTags);
// The service's suggestions without the tags already there, at most eight, in its order.
QStringList filterTagSuggestions(const QStringList &suggestions, const QStringList &tags);

} // namespace melodeck
