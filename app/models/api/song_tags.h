#pragma once

#include <QSet>
#include <QStringList>

namespace melodeck {

// Trims every tag, drops empty ones, merges tags that differ only in case (the first spelling
// wins) and sorts by the upper-case form. Never fails.
QStringList normalizeSongTags(const QStringList &tags);

// A tag as it compares: trimmed and upper-cased by Unicode's full, language-independent
// mapping (" straße " is "STRASSE").
QString songTagKey(const QString &tag);

// The tags as they compare: trimmed and upper-cased, each once.
QSet<QString> songTagKeys(const QStringList &tags);

} // namespace melodeck
