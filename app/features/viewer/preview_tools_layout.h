#pragma once

#include "features/viewer/tools_panel_form.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The sizes and places of the tools panel surfaces.
namespace PreviewToolsLayout {

constexpr double tabletPanelMaxWidth = 380;
constexpr double bottomActivePanelMaxWidth = 380;
constexpr double bottomPlainPanelMaxWidth = 500;

// The height limit of a tools panel in the bottom form; a fixed height where
// `fixedHeight` comes back true.
double bottomPanelHeightLimit(BottomControlsPanel panel, bool phone, double screenHeight,
                              double topInset, double keyboardInset, bool *fixedHeight = nullptr);
// The bottom card's width: 380 with a tools panel, else 500, never wider than the room.
double bottomCardWidth(bool toolsPanelActive, double availableWidth);

double tabletPanelWidth(double screenWidth);
// Top edge of the card hanging below its button; 64 without any placement.
double tabletPanelTop(const TabletPanelPlacement &placement);
double tabletPanelHeightLimit(const TabletPanelPlacement &placement, double stackHeight,
                              double bottomInset);

// Where an anchored popover stands in the overlay: beside its button when that sits in
// the upper half, else centred on the stack above the toolbar; 8 px from every edge.
struct ToolsPopoverPlacement
{
    double left = 8;
    std::optional<double> top;
    std::optional<double> bottom;
    double heightLimit = 0;
    bool opensUpward = false;
    bool operator==(const ToolsPopoverPlacement &) const = default;
};
// `stack` is the screen stack in overlay coordinates (the whole overlay when unset),
// `toolbarTop` the toolbar's top when laid out.
ToolsPopoverPlacement toolsPopoverPlacement(const QRectF &anchor, const QSizeF &overlay,
                                            std::optional<QRectF> stack,
                                            std::optional<double> toolbarTop, double width);

} // namespace PreviewToolsLayout

// The tools panel rules for QML; panels go by their names ("text", "transpose", ...).
class PreviewToolsMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE bool isPhone(double width) const { return isPhoneWidth(width); }
    // { height, fixed }
    Q_INVOKABLE QVariantMap bottomPanelHeight(const QString &panel, bool phone, double screenHeight,
                                              double topInset, double keyboardInset) const;
    Q_INVOKABLE double bottomCardWidth(bool toolsPanelActive, double availableWidth) const;
    Q_INVOKABLE double tabletPanelWidth(double screenWidth) const;
    // Placement values that are NaN are unset.
    Q_INVOKABLE double tabletPanelTop(double top, double bottom) const;
    Q_INVOKABLE double tabletPanelHeightLimit(double top, double bottom, double stackHeight,
                                              double bottomInset) const;
    // { left, top, bottom, heightLimit, opensUpward }: top or bottom is NaN where unset; an
    // empty stack rectangle or a NaN toolbar top is not laid out.
    Q_INVOKABLE QVariantMap popoverPlacement(const QRectF &anchor, double overlayWidth,
                                             double overlayHeight, const QRectF &stack,
                                             double toolbarTop, double width) const;
};

} // namespace melodeck
