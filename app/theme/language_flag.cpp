/*
 * A QML item that leaves its drawing to paintLanguageFlag; a changed code notifies bindings, then
 * schedules a repaint at the item's current size.
 */
#include "theme/language_flag.h"

#include "theme/language_flag_painter.h"

namespace melodeck {

LanguageFlag::LanguageFlag(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void LanguageFlag::setCountryCode(const QString &code)
{
    if (code == m_countryCode)
        return;
    m_countryCode = code;
    Q_EMIT countryCodeChanged();
    update();
}

void LanguageFlag::paint(QPainter *painter)
{
    paintLanguageFlag(*painter, size(), m_countryCode);
}

} // namespace melodeck
