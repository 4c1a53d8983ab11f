#pragma once

#include <QStringView>

namespace melodeck {

// Whether a bracket token [start, end) has only whitespace beside it on its line.
bool standsAloneOnLine(QStringView text, qsizetype start, qsizetype end);

} // namespace melodeck
