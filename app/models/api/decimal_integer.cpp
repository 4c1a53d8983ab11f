/*
 * Checks the trimmed text against a pattern, then converts it: " +12 " gives 12, "" and "-" stop
 * at the pattern, and an overflow clears `ok`.
 */
#include "models/api/decimal_integer.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<qint64> decimalInteger(const QString &text)
{
    static const QRegularExpression pattern(u"^[+-]?[0-9]+\\z"_s);
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace melodeck
