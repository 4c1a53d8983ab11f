#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// The tags of a tile: trimmed, blanks dropped, song order kept; the first three and
// " +N" for the rest. Empty without tags.
QString tagPreviewLabel(const QStringList &tags);

// A tile's tone range: "C3-G4", or the one end that is given; empty without either.
QString toneRangeLabel(const std::optional<QString> &low, const std::optional<QString> &high);

} // namespace melodeck
