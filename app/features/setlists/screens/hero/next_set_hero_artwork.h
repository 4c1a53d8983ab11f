#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The next set's backdrop art: two soft glows, a wave band sweeping up to the right and a
// shade toward the bottom right, all from the two accent colours. It draws again only when a
// colour or its size changes.
class NextSetHeroArtwork : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY colorsChanged)
    // The hero's corner radius: the art is clipped to the rounded outline.
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY colorsChanged)
    // How often it has painted, for the tests of when it draws again.
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted)
public:
    explicit NextSetHeroArtwork(QQuickItem *parent = nullptr);

    QColor primaryColor() const { return m_primary; }
    void setPrimaryColor(const QColor &color);
    QColor secondaryColor() const { return m_secondary; }
    void setSecondaryColor(const QColor &color);
    int paintCount() const { return m_paintCount; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorsChanged();
    void painted();

private:
    QColor m_primary;
    QColor m_secondary;
    double m_radius = 0;
    int m_paintCount = 0;
};

} // namespace melodeck
