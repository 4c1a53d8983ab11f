/*
 * Passes QML's geometry questions on to MusicPanelPlacement and MusicChoiceGridLayout and converts
 * the types on the way. It keeps no state, so a result depends on the arguments alone and QML has
 * to ask again when a size changes.
 */
#include "features/chords/pickers/music_picker_metrics.h"

#include "features/chords/pickers/music_choice_grid_layout.h"
#include "features/chords/pickers/music_panel_placement.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

namespace melodeck {

bool MusicPickerMetrics::usesAnchoredPanel(double screenWidth) const
{
    return MusicPanelPlacement::usesAnchoredPanel(screenWidth);
}

double MusicPickerMetrics::maxPanelHeight(double screenHeight) const
{
    return MusicPanelPlacement::maxPanelHeight(screenHeight);
}

QRectF MusicPickerMetrics::panelRect(const QRectF &anchor, double screenWidth, double screenHeight,
                                     double contentHeight) const
{
    return MusicPanelPlacement::panelRect(anchor, QSizeF(screenWidth, screenHeight), contentHeight);
}

QVariantMap MusicPickerMetrics::gridLayout(double width, int count) const
{
    // The layout struct is not a Qt gadget, so QML could not read its fields; it is copied into
    // maps and a list.
    const MusicChoiceGridLayout layout = MusicChoiceGridLayout::compute(width, count);
    QVariantList positions;
    for (const QPointF &position : layout.positions)
        positions.append(QVariantMap{{u"x"_s, position.x()}, {u"y"_s, position.y()}});
    // QML finds these values by key, so a renamed key shows up there as undefined, not as a build
    // error.
    return {{u"rows"_s, layout.rows},
            {u"columns"_s, layout.columns},
            {u"buttonSize"_s, layout.buttonSize},
            {u"gap"_s, layout.gap},
            {u"height"_s, layout.height},
            {u"positions"_s, positions}};
}

} // namespace melodeck
