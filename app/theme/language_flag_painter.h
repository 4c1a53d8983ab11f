#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

namespace melodeck {

// Paints the simplified flag of a two-letter country code (upper case) over the whole
// w × h area from (0, 0); any other code paints a grey area.
void paintLanguageFlag(QPainter &painter, const QSizeF &size, const QString &countryCode);

} // namespace melodeck
