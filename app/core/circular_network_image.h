#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// An image loaded through the QML engine's network access (and so its cache) once for all
// the items that show it (SharedNetworkImages), painted
// to cover the item and clipped to a circle, or, with a `cornerRadius` of 0 or more, to a
// rounded rectangle.
class CircularNetworkImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(
        qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit CircularNetworkImage(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    Status status() const { return m_status; }
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void statusChanged();
    void cornerRadiusChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void setStatus(Status status);

    QUrl m_source;
    Status m_status = Null;
    qreal m_cornerRadius = -1;
    QImage m_image;
    // Counts the loads, so that only the answer of the last one is shown.
    quint64 m_load = 0;
};

} // namespace melodeck
