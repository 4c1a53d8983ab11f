#pragma once

#include <QString>

#include "features/song_export/domain/song_export_enums.h"

namespace melodeck {

// How the export settings show: their order is the presentation's declaration order.
enum class ExportSettingsPresentation { dialog, bottomSheet, sidePanel };

// A dialog on phone-size windows (at most 600 wide), a bottom sheet on tablet-size windows
// (up to 1024 wide) that are not wider than tall, else a side panel.
ExportSettingsPresentation settingsPresentationFor(double width, double height);

// The side panel's content: 400 wide from 1100 of window width, else 360.
double sidePanelContentWidth(double windowWidth);

// The translated label of a margin preset.
QString marginPresetLabel(SongExportMarginPreset preset);

// The margins slider's value to a preset: the nearest whole number, 0 compact, 2 wide,
// anything else normal.
SongExportMarginPreset marginPresetForSlider(double value);

} // namespace melodeck
