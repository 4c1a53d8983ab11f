import QtQuick
import Melodeck.Theme
import Melodeck.SongRecordings

// The recording glyph in a rounded square tinted with the accent.
Rectangle {
    property color accent: Accent.secondary
    property real glyphSize: 22
    property int glyph: RecordingGlyphs.recording
    implicitWidth: 40
    implicitHeight: 40
    radius: 13
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.16)
    border.width: 1
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.28)
    AppIcon {
        anchors.centerIn: parent
        glyph: parent.glyph
        size: parent.glyphSize
        color: parent.accent
    }
}
