#pragma once

#include "displays/displays.h"
#include "registry/provider.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

// A connected display as the presentation offers it: its visible area in physical pixels.
struct PresentationOutputDisplay
{
    QString id;
    QString name;
    QRectF bounds;
    bool physicalCoordinates = true;
    // Its place among the platform's displays, from 1: a display without a name goes by it.
    int position = 0;
    // The desktop whose coordinates `bounds` are in (DisplayInfo::desktop).
    int desktop = 0;

    // What the output window is configured with ("configurePresentationOutputWindow").
    nlohmann::ordered_json toJson() const;
    bool operator==(const PresentationOutputDisplay &) const = default;
};

struct PresentationOutputDisplays
{
    QList<PresentationOutputDisplay> displays;
    // The display that shows the control window (the one it overlaps most).
    std::optional<QString> controlDisplayId;

    // Every display but the control display; none when no control display was found.
    QList<PresentationOutputDisplay> outputDisplays() const;
    // The output display with the stored id, else the only output display, else none.
    std::optional<PresentationOutputDisplay>
    automaticTarget(const std::optional<QString> &storedId) const;
};

// The rectangle scaled about the origin.
QRectF scalePresentationDisplayBounds(const QRectF &rect, double factor);
// The display of the window's desktop sharing the largest area with the window (physical
// pixels); the earlier of equal ones; none when the window overlaps no display.
std::optional<QString>
presentationControlDisplayId(const QList<PresentationOutputDisplay> &displays,
                             const QRectF &windowBounds, int desktop = 0);
// The platform's displays that have a visible area, with ids made unique: a missing or shared
// platform id becomes the JSON text of [name, left, top, width, height], and where that is
// shared too, its place from 1 follows.
QList<PresentationOutputDisplay> presentationOutputDisplaysOf(const QList<DisplayInfo> &platform);
// The index in `platform` of the display with that id; none when no display has it.
std::optional<int> presentationDisplayPlace(const QList<DisplayInfo> &platform, const QString &id);

// Finds the connected displays and the one the control window is on.
class PresentationOutputDisplayService
{
public:
    explicit PresentationOutputDisplayService(std::shared_ptr<Displays> displays);

    // windowBounds: the control window in logical pixels, with its device pixel ratio and the
    // desktop of its screen.
    PresentationOutputDisplays discover(const QRectF &windowBounds, double devicePixelRatio,
                                        int desktop = 0) const;

private:
    std::shared_ptr<Displays> m_displays;
};

extern const Provider<std::shared_ptr<PresentationOutputDisplayService>>
    presentationOutputDisplayServiceProvider;

} // namespace melodeck
