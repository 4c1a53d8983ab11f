import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The round checkbox of selection options: filled in `checkColor` (else the accent) when
// selected, a faint ring when not; `muted` greys the selected look.
Rectangle {
    id: box

    property bool selected: false
    property bool muted: false
    property var checkColor: undefined
    readonly property color k: checkColor !== undefined && checkColor !== null ? checkColor : Accent.primary

    width: 20
    height: 20
    radius: 10
    color: selected ? (muted ? Qt.rgba(1, 1, 1, 0.16) : k) : "transparent"
    border.width: 1.6
    border.color: selected ? (muted ? Qt.rgba(1, 1, 1, 0.24) : k) : Qt.rgba(1, 1, 1, 0.16)
    AppIcon {
        anchors.centerIn: parent
        visible: box.selected
        glyph: Glyphs.check
        size: 14
        color: box.muted ? Qt.rgba(1, 1, 1, 0.62) : AppTheme.maxContrast([box.k])
    }
}
