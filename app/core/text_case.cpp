/*
 * Changes the case of whole texts, first characters and words through ICU, and of a single typed
 * letter through Qt. toTitleCase() rests on capitalize() and that on toUpperCase(), so the locale
 * reaches ICU from each of them; capitalizeTypedWordStart() takes no locale.
 */
#include "core/text_case.h"

#include "core/icu_text.h"

#include <QStringList>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace melodeck {

namespace {

icu::Locale caseLocale(const QString &intlLocale)
{
    return intlLocale.isEmpty() ? icu::Locale::getRoot()
                                : icu::Locale(intlLocale.toLatin1().constData());
}

} // namespace

QString toUpperCase(const QString &text, const QString &intlLocale)
{
    // ICU changes the string in place, hence the local copy.
    icu::UnicodeString changed = toIcu(text);
    return fromIcu(changed.toUpper(caseLocale(intlLocale)));
}

QString toLowerCase(const QString &text, const QString &intlLocale)
{
    icu::UnicodeString changed = toIcu(text);
    return fromIcu(changed.toLower(caseLocale(intlLocale)));
}

QString capitalize(const QString &text, const QString &intlLocale)
{
    if (text.isEmpty())
        return text;
    // Counted in UTF-16 units: a surrogate pair must stay whole. The result may grow, as "ß"
    // becomes "SS".
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return toUpperCase(text.left(first), intlLocale) + text.mid(first);
}

QString toTitleCase(const QString &text, const QString &intlLocale)
{
    // Two blanks in a row leave an empty piece, which capitalize() returns as it is and the join
    // restores.
    QStringList pieces = text.split(u' ');
    for (QString &piece : pieces)
        piece = capitalize(piece, intlLocale);
    return pieces.join(u' ');
}

QString capitalizeTypedWordStart(const QString &before, const QString &after)
{
    if (after.size() != before.size() + 1)
        return after;
    qsizetype at = 0;
    // Finds where the texts part: for "my ong" and "my song" it stops at 3, the rests "ong" agree,
    // and the "s" after a blank gives "my Song".
    while (at < before.size() && before.at(at) == after.at(at))
        ++at;
    if (QStringView(after).sliced(at + 1) != QStringView(before).sliced(at))
        return after;
    const QChar typed = after.at(at);
    if (!typed.isLower() || (at > 0 && !after.at(at - 1).isSpace()))
        return after;
    QString result = after;
    result[at] = typed.toUpper();
    return result;
}

} // namespace melodeck
