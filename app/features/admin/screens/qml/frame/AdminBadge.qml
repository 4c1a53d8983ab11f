import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A compact mark with a fixed icon; a colour tints its content and, faintly, its background.
AppMetadataChip {
    property color tint: "transparent"

    iconGlyph: 0xE478
    foregroundColor: tint.a > 0 ? tint : Qt.rgba(1, 1, 1, 0.42)
    backgroundColor: tint.a > 0 ? AppTheme.withOpacity(tint, 0.12) : Qt.rgba(1, 1, 1, 0.055)
}
