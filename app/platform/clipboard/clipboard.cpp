/*
 * Puts text on the system clipboard, or does nothing when Qt returns none.
 */
#include "clipboard/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace melodeck {

void QtClipboard::setText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace melodeck
