/*
 * Lists the connected displays with distinct ids, finds the one the control window is on, and
 * offers the rest as output targets. The service reads the platform's displays, converts them to
 * physical pixels, scales the window's logical bounds the same way, and compares the two by
 * overlap. The resulting record then answers which displays can take the output and which one to
 * choose without asking. Ids are rebuilt on every call from the current list, so a stored id
 * matches only while the facts it was built from stay the same.
 */
#include "features/lyrics_presentation/presentation_output_displays.h"

#include "platform_providers.h"
#include "json/bounded_json.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// Whole pixel values stay integers in the JSON texts.
Json number(double value)
{
    // The range test comes before the cast, because converting a double that qint64 can't hold is
    // undefined. 1920.0 is written as 1920, and 0.5 stays a real.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 9.0e15)
        return Json(qint64(value));
    return Json(value);
}

} // namespace

Json PresentationOutputDisplay::toJson() const
{
    return Json{{"id", id.toStdString()},
                {"x", number(bounds.left())},
                {"y", number(bounds.top())},
                {"width", number(bounds.width())},
                {"height", number(bounds.height())},
                {"physicalCoordinates", physicalCoordinates}};
}

QList<PresentationOutputDisplay> PresentationOutputDisplays::outputDisplays() const
{
    QList<PresentationOutputDisplay> outputs;
    // Without a known control display nothing is offered, since one of the displays might be
    // covering the operator's own window.
    if (!controlDisplayId)
        return outputs;
    for (const PresentationOutputDisplay &display : displays) {
        if (display.id != *controlDisplayId)
            outputs.append(display);
    }
    return outputs;
}

std::optional<PresentationOutputDisplay>
PresentationOutputDisplays::automaticTarget(const std::optional<QString> &storedId) const
{
    // The search runs over the outputs only, so a stored id that now belongs to the control
    // display is passed over. With two or more outputs and no match the choice is left open.
    const QList<PresentationOutputDisplay> outputs = outputDisplays();
    if (storedId) {
        for (const PresentationOutputDisplay &display : outputs) {
            if (display.id == *storedId)
                return display;
        }
    }
    if (outputs.size() == 1)
        return outputs.first();
    return std::nullopt;
}

QRectF scalePresentationDisplayBounds(const QRectF &rect, double factor)
{
    return QRectF(rect.left() * factor, rect.top() * factor, rect.width() * factor,
                  rect.height() * factor);
}

// Both rectangles must be in physical pixels, or the areas can't be compared. A window sharing 300
// × 800 with the first display and 900 × 800 with the second belongs to the second.
std::optional<QString>
presentationControlDisplayId(const QList<PresentationOutputDisplay> &displays,
                             const QRectF &windowBounds, int desktop)
{
    std::optional<QString> winner;
    double largest = 0;
    for (const PresentationOutputDisplay &display : displays) {
        // Another desktop's coordinates say nothing of where the window is.
        if (display.desktop != desktop)
            continue;
        const QRectF shared = display.bounds.intersected(windowBounds);
        // A window that only touches a display's edge shares no area and doesn't count.
        if (shared.width() <= 0 || shared.height() <= 0)
            continue;
        const double area = shared.width() * shared.height();
        // The strict comparison keeps the earlier display when two areas are equal.
        if (!winner || area > largest) {
            winner = display.id;
            largest = area;
        }
    }
    return winner;
}

QList<PresentationOutputDisplay> presentationOutputDisplaysOf(const QList<DisplayInfo> &platform)
{
    // Counted over the whole platform list, including displays without a visible area, so an id
    // shared with one of those is treated as shared too.
    QHash<QString, int> idCounts;
    for (const DisplayInfo &info : platform)
        ++idCounts[info.id];
    QList<PresentationOutputDisplay> displays;
    for (qsizetype i = 0; i < platform.size(); ++i) {
        const DisplayInfo &info = platform.at(i);
        if (!info.visibleArea)
            continue;
        PresentationOutputDisplay display;
        display.bounds = scalePresentationDisplayBounds(QRectF(*info.visibleArea), info.scale);
        display.name = info.name ? info.name->trimmed() : QString();
        // Taken from the platform index, so skipped displays leave gaps: if the first of three has
        // no visible area, the others are 2 and 3. presentationDisplayPlace relies on this when it
        // subtracts 1 to get the index back.
        display.position = int(i + 1);
        display.desktop = info.desktop;
        if (!info.id.isEmpty() && idCounts.value(info.id) == 1) {
            display.id = info.id;
        } else {
            // A missing name is written as null, so it differs from an empty one. The untrimmed
            // platform name goes in here, not display.name.
            const Json built{info.name ? Json(info.name->toStdString()) : Json(),
                             number(display.bounds.left()), number(display.bounds.top()),
                             number(display.bounds.width()), number(display.bounds.height())};
            display.id = QString::fromStdString(built.dump());
        }
        displays.append(display);
    }
    // Two X screens of one size each count from 0, 0 under one platform name: their place
    // tells them apart.
    QHash<QString, int> builtCounts;
    // Counted in full before any id changes; counting while renaming would leave the last display
    // of a group looking unique.
    for (const PresentationOutputDisplay &display : displays)
        ++builtCounts[display.id];
    for (PresentationOutputDisplay &display : displays) {
        if (builtCounts.value(display.id) < 2)
            continue;
        Json built = parseJson(display.id.toUtf8());
        // Two displays both built as ["A",0,0,1920,1080] at places 1 and 2 become
        // ["A",0,0,1920,1080,1] and ["A",0,0,1920,1080,2].
        built.push_back(display.position);
        display.id = QString::fromStdString(built.dump());
    }
    return displays;
}

std::optional<int> presentationDisplayPlace(const QList<DisplayInfo> &platform, const QString &id)
{
    for (const PresentationOutputDisplay &display : presentationOutputDisplaysOf(platform)) {
        if (display.id == id)
            return display.position - 1;
    }
    return std::nullopt;
}

PresentationOutputDisplayService::PresentationOutputDisplayService(
    std::shared_ptr<Displays> displays)
    : m_displays(std::move(displays))
{
}

PresentationOutputDisplays PresentationOutputDisplayService::discover(const QRectF &windowBounds,
                                                                      double devicePixelRatio,
                                                                      int desktop) const
{
    PresentationOutputDisplays result;
    result.displays = presentationOutputDisplaysOf(m_displays->displays());
    result.controlDisplayId = presentationControlDisplayId(
        result.displays, scalePresentationDisplayBounds(windowBounds, devicePixelRatio), desktop);
    return result;
}

const Provider<std::shared_ptr<PresentationOutputDisplayService>>
    presentationOutputDisplayServiceProvider{
        u"presentationOutputDisplayServiceProvider"_s, [](Ref &ref) {
            return std::make_shared<PresentationOutputDisplayService>(ref.watch(displaysProvider));
        }};

} // namespace melodeck
