/*
 * Cleans tag lists and builds the keys by which tags compare; normalizeSongTags relies on
 * songTagKey to spot duplicates.
 */
#include "models/api/song_tags.h"

#include <algorithm>

namespace melodeck {

QStringList normalizeSongTags(const QStringList &tags)
{
    QStringList normalized;
    // Holds keys, not spellings: {"Rock", " rock", "Pop"} yields {"Pop", "Rock"}.
    QSet<QString> seen;
    for (const QString &tag : tags) {
        const QString trimmed = tag.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QString key = songTagKey(trimmed);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        normalized.append(trimmed);
    }
    // Duplicates are gone, so no two entries compare equal and the unstable sort still gives one
    // fixed order.
    std::sort(normalized.begin(), normalized.end(),
              [](const QString &a, const QString &b) { return a.toUpper() < b.toUpper(); });
    return normalized;
}

QString songTagKey(const QString &tag)
{
    return tag.trimmed().toUpper();
}

QSet<QString> songTagKeys(const QStringList &tags)
{
    QSet<QString> keys;
    for (const QString &tag : tags)
        keys.insert(songTagKey(tag));
    return keys;
}

} // namespace melodeck
