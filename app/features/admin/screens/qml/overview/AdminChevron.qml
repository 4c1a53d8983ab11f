import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The unfold chevron, turned half a turn while unfolded.
AppIcon {
    property bool turned: false
    glyph: 0xE136
    size: 16
    color: AppTheme.textMuted
    rotation: turned ? 180 : 0
    Behavior on rotation { NumberAnimation { duration: Motion.ms(220) } }
}
