import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongRecordings

// Play in the accent's fill, its glyph black or white for contrast.
AppIconButton {
    property color accent: Accent.secondary
    size: 40
    iconSize: 22
    iconGlyph: RecordingGlyphs.play
    filled: true
    backgroundColor: accent
    borderColor: accent
    iconColor: AppTheme.maxContrast([accent])
}
