#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class ClockTimer;

// The play button's loading ring: an arc of 0.725 of a turn that turns by 0.055 every 33 ms on
// the screen's clock, for as long as it is visible: a hidden ring asking for its steps would
// have the window draw every 33 ms for nothing.
class CompactLoadingRing : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    Q_PROPERTY(double turn READ turn NOTIFY turnChanged)
public:
    explicit CompactLoadingRing(QQuickItem *parent = nullptr);
    ~CompactLoadingRing() override;
    void paint(QPainter *painter) override;
    double turn() const { return m_turn; }

Q_SIGNALS:
    void colorChanged();
    void turnChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void turnWhileVisible();

    QColor m_color = Qt::white;
    double m_turn = 0;
    std::unique_ptr<ClockTimer> m_timer;
};

} // namespace melodeck
