#pragma once

#include <QStringList>

namespace melodeck {

// Trims every tag, drops empty ones, merges tags that differ only in case (the first spelling
// wins) and sorts by the upper-case form. Never fails.
QStringList normalizeSongTags(const QStringList &tags);

} // namespace melodeck
