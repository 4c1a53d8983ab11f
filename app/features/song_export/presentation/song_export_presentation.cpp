/*
 * Holds the layout and margin rules as functions without state, so the screen state can ask again
 * whenever the window or an option changes.
 */
#include "features/song_export/presentation/song_export_presentation.h"

#include "localization/translator.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

ExportSettingsPresentation settingsPresentationFor(double width, double height)
{
    // The width test comes first, so a 600 by 400 window gets the dialog although it is wider than
    // tall.
    if (width <= 600)
        return ExportSettingsPresentation::dialog;
    // An 800 by 1200 or 800 by 800 window gets the sheet, while 1024 by 768 falls through to the
    // side panel.
    if (width <= 1024 && width <= height)
        return ExportSettingsPresentation::bottomSheet;
    return ExportSettingsPresentation::sidePanel;
}

double sidePanelContentWidth(double windowWidth)
{
    return windowWidth >= 1100 ? 400 : 360;
}

QString marginPresetLabel(SongExportMarginPreset preset)
{
    switch (preset) {
    case SongExportMarginPreset::compact:
        return Tr::t(u"songs.export_compact"_s);
    case SongExportMarginPreset::wide:
        return Tr::t(u"songs.export_wide"_s);
    case SongExportMarginPreset::normal:
        break;
    }
    return Tr::t(u"songs.export_normal"_s);
}

SongExportMarginPreset marginPresetForSlider(double value)
{
    // std::round takes halves away from zero: 0.4 gives compact, 0.5 normal and 1.5 wide.
    const double rounded = std::round(value);
    if (rounded == 0)
        return SongExportMarginPreset::compact;
    if (rounded == 2)
        return SongExportMarginPreset::wide;
    return SongExportMarginPreset::normal;
}

} // namespace melodeck
