#pragma once

#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The stacked share bar: a rounded track of white at 5 % with one full-height segment per
// share ([{color, share}]), from the start edge (the right in a right-to-left interface).
class AdminShareBar : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY segmentsChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY segmentsChanged)
public:
    explicit AdminShareBar(QQuickItem *parent = nullptr);

    QVariantList segments() const { return m_segments; }
    void setSegments(const QVariantList &segments);
    bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void segmentsChanged();

private:
    QVariantList m_segments;
    bool m_rightToLeft = false;
};

} // namespace melodeck
