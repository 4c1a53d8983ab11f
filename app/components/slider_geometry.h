#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The track of the presentation sliders: it ends where the thumb's centre stops,
// `min(width / 2, 10)` inside each end of the slider box, vertically centred.
struct FullWidthSliderTrackShape
{
    // `trackHeight` 0 or less takes the default height of 2.
    static QRectF getPreferredRect(double width, double height, double trackHeight = 2,
                                   QPointF offset = {});
};

// The presentation inspector's track: the slider's whole width, without an inset for the
// thumb, vertically centred.
struct PresentationFullWidthSliderTrackShape
{
    static QRectF getPreferredRect(double width, double height, double trackHeight = 2,
                                   QPointF offset = {});
};

// The slider arithmetic for QML.
class SliderGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QRectF trackRect(double width, double height, double trackHeight) const
    {
        return FullWidthSliderTrackShape::getPreferredRect(width, height, trackHeight);
    }
    Q_INVOKABLE QRectF presentationTrackRect(double width, double height, double trackHeight) const
    {
        return PresentationFullWidthSliderTrackShape::getPreferredRect(width, height, trackHeight);
    }
};

} // namespace melodeck
