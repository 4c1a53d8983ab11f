/*
 * Parses stored colour text into a QColor, dropping everything from the first semicolon on and one
 * hash sign before reading the digits.
 */
#include "theme/hex_to_color.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QColor hexToColor(const QString &text)
{
    QString hex = text.section(u';', 0, 0);
    if (const qsizetype hash = hex.indexOf(u'#'); hash >= 0)
        hex.remove(hash, 1);
    if (hex.size() == 6)
        hex.prepend(u"FF"_s);
    bool ok = false;
    const uint argb = hex.toUInt(&ok, 16);
    if (!ok || hex.isEmpty() || hex.size() > 8)
        return QColor(Qt::black);
    return QColor::fromRgba(argb);
}

} // namespace melodeck
