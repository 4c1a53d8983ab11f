#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The arithmetic of the shared controls for their QML views, so that every size,
// position and colour rule is computed (and tested) in one place.
class ControlMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Bar loader.
    Q_INVOKABLE int waveformBarCount(int requested) const;
    Q_INVOKABLE double waveformBarWidth(double size) const;
    Q_INVOKABLE double waveformBarSideSpace(double size) const;
    Q_INVOKABLE double waveformBarHeight(int bar, double t, double size) const;

    // Selection controls.
    Q_INVOKABLE int segmentedIndex(const QVariantList &values, const QVariant &selected) const;
    Q_INVOKABLE double segmentWidth(double trackWidth, int itemCount) const;
    // The offset a tab row scrolls to, or NaN when it stays.
    Q_INVOKABLE double tabScrollTarget(double currentOffset, double viewportWidth, double tabLeft,
                                       double tabWidth, double minOffset, double maxOffset) const;

    // Layout.
    Q_INVOKABLE double snapTarget(double pixels, double velocity, double itemExtent,
                                  double spacing) const;
    Q_INVOKABLE int responsiveVariant(double width) const;
    Q_INVOKABLE bool isMobile(double screenWidth) const;
    Q_INVOKABLE QRectF bottomShadowClip(double width, double height) const;
    Q_INVOKABLE QVariantList panelShadows() const;
    Q_INVOKABLE double shimmerOffset(double width, double phase) const;
    Q_INVOKABLE bool appBarTitleVisible(double scrollOffset) const;

    // Buttons: { primary, secondary, color, textColor, disabledLook, destructive, subtle }
    // gives { fillStart, fillEnd, text, pressHighlight, border, borderWidth, shadow }.
    Q_INVOKABLE QVariantMap appButtonColors(const QVariantMap &look) const;
    // { secondary, plain, filled, active, pressed, hovered, focused, backgroundColor,
    // iconColor, borderColor, pressedColor } gives { fill, icon, overlay, border }.
    Q_INVOKABLE QVariantMap iconButtonColors(const QVariantMap &look) const;
    Q_INVOKABLE double iconButtonRadius(double size) const;
    Q_INVOKABLE QColor pressHighlight(const QColor &fill, const QColor &contrast) const;
    Q_INVOKABLE QColor textButtonForeground(const QColor &foreground,
                                            const QColor &disabledForeground, bool enabled,
                                            bool pressed, bool hovered, bool focused) const;

    // Pull to refresh.
    Q_INVOKABLE double refreshProgress(double pulled, double trigger) const;
    Q_INVOKABLE double refreshDiameter(double progress) const;

    // Chord symbols: [{ text, accidental, sizeFactor }].
    Q_INVOKABLE QVariantList chordSpans(const QString &chord) const;

    // The staged reveal's look at v: { heightFactor, opacity, offsetY, scale }.
    Q_INVOKABLE QVariantMap stagedTopReveal(double v, double slideDistance, double startScale,
                                            double midOpacity) const;
};

} // namespace melodeck
