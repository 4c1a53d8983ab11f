#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The outline of an own bubble, with its tail when shown, filled with a vertical gradient
// (or one colour) and stroked with a 1 px border.
class MineBubbleShape : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showTail MEMBER m_showTail NOTIFY appearanceChanged)
    Q_PROPERTY(QColor fillTop MEMBER m_top NOTIFY appearanceChanged)
    Q_PROPERTY(QColor fillBottom MEMBER m_bottom NOTIFY appearanceChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_border NOTIFY appearanceChanged)
public:
    explicit MineBubbleShape(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void appearanceChanged();

private:
    bool m_showTail = false;
    QColor m_top = Qt::transparent;
    QColor m_bottom = Qt::transparent;
    QColor m_border = Qt::transparent;
};

} // namespace melodeck
