/*
 * Converts a time signature between its stored text and the editor's fields. A text that is
 * neither "free" nor N/D lands in `custom` and, until replaced, is written back unchanged and
 * counts as valid.
 */
#include "features/editor/time_signature.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

void TimeSignatureFields::initialize(const std::optional<QString> &stored)
{
    const QString text = stored ? stored->trimmed() : QString();
    numerator.clear();
    denominator.clear();
    if (text.isEmpty())
        return;
    if (text.toLower() == u"free"_s) {
        freeTime = true;
        return;
    }
    // "3+2/8" gives "3+2" and "8"; "6 / 8" is accepted and written back as "6/8". "3 + 2/8" has
    // spaces inside the sum, so it becomes custom.
    static const QRegularExpression pattern(u"^(\\d+(?:\\+\\d+)*)\\s*/\\s*(\\d+)\\z"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (match.hasMatch()) {
        numerator = match.captured(1);
        denominator = match.captured(2);
        return;
    }
    custom = text;
}

std::optional<QString> TimeSignatureFields::current() const
{
    if (showsCustom())
        return custom;
    if (freeTime)
        return u"free"_s;
    const QString top = numerator.trimmed();
    const QString bottom = denominator.trimmed();
    if (top.isEmpty() && bottom.isEmpty())
        return std::nullopt;
    // With one field empty this is half a signature such as "3/", which isValid refuses, so check
    // that before saving.
    return top + u'/' + bottom;
}

bool TimeSignatureFields::isValid() const
{
    if (showsCustom() || freeTime)
        return true;
    const QString top = numerator.trimmed();
    const QString bottom = denominator.trimmed();
    if (top.isEmpty() && bottom.isEmpty())
        return true;
    static const QRegularExpression additive(u"^\\d+(?:\\+\\d+)*\\z"_s);
    if (!additive.match(top).hasMatch())
        return false;
    for (const QString &part : top.split(u'+')) {
        // Refuses "3+0", and also a number too large for 64 bits, as toLongLong returns 0 on
        // overflow.
        if (part.toLongLong() < 1)
            return false;
    }
    static const QRegularExpression digits(u"^\\d+\\z"_s);
    return digits.match(bottom).hasMatch() && bottom.toLongLong() > 0;
}

} // namespace melodeck
