#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The compact card's and the home carousel's sizes for their views.
class AnnouncementMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE int summaryBodyLines(double availableHeight, double titleHeight, double gap,
                                     double bodyLineHeight, int maxLines) const;
    Q_INVOKABLE double carouselHeight(double textScale, bool phoneSized) const;
    Q_INVOKABLE bool carouselShowsArrows(bool phoneSized, int count) const;
    // The width the page counter keeps free, given the width of "n / n".
    Q_INVOKABLE double carouselCounterWidth(int count, double counterTextWidth, bool arrows) const;
};

} // namespace melodeck
