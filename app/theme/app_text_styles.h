#pragma once

#include "theme/text_style.h"

namespace melodeck::AppTextStyles {

// The role text styles every screen uses.
TextStyle displayLarge();
TextStyle displayMedium();
TextStyle titleLarge();
TextStyle titleMedium();
TextStyle titleSmall();
TextStyle bodyLarge();
TextStyle bodyMedium();
TextStyle bodySmall();
TextStyle labelLarge();
TextStyle labelMedium();
TextStyle labelSmall();
TextStyle button();
TextStyle compactButton();
TextStyle sectionLabel();
TextStyle formLabel();
TextStyle settingsTileDescription();
// Small metadata; the colour defaults to the muted text colour.
TextStyle metadata(const QColor &color = {}, bool compact = false);
TextStyle songPreviewSection(const QColor &color);
TextStyle songPreviewChord(const QColor &color, double fontSize);
TextStyle songPreviewLyric(const QColor &color, bool emphasized, double fontSize,
                           bool withChords = true);

} // namespace melodeck::AppTextStyles
