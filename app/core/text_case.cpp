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

} // namespace melodeck
