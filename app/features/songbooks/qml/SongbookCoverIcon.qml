import QtQuick
import Melodeck.Theme
import Melodeck.Songbooks

// The glyph of a stored cover icon name; unknown names draw the music note.
Item {
    id: root

    property var iconName
    property real size: 24
    property color color: AppTheme.textPrimary

    readonly property var icon: SongbookCovers.icon(iconName)

    implicitWidth: size
    implicitHeight: size

    AppIcon {
        objectName: "songbookCoverGlyph"
        anchors.centerIn: parent
        glyph: root.icon.glyph
        size: root.size
        color: root.color
    }
    AppIcon {
        visible: root.icon.badge !== 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.size * 0.06
        glyph: root.icon.badge
        size: root.size * 0.42
        color: root.color
    }
}
