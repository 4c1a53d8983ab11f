#include "core/text_case.h"

#include <QStringList>

namespace melodeck {

QString capitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}

QString toTitleCase(const QString &text)
{
    QStringList pieces = text.split(u' ');
    for (QString &piece : pieces)
        piece = capitalize(piece);
    return pieces.join(u' ');
}

QString capitalizeTypedWordStart(const QString &before, const QString &after)
{
    if (after.size() != before.size() + 1)
        return after;
    qsizetype at = 0;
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
