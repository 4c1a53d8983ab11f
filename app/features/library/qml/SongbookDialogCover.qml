import QtQuick
import QtQuick.Shapes
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Library

// A songbook's small cover: its server image, else its gradient with a large faint icon
// reaching past the top right corner.
Item {
    id: cover

    // { coverColor, coverIcon, coverImageUrl }
    property var songbook: ({})
    property real side: 44
    readonly property real cornerRadius: side * 0.28
    readonly property bool hasImage: ApiImages.hasImage(songbook.coverImageUrl || "")
    readonly property var spec: AppTheme.songbookGradient(songbook.coverColor || "")

    width: side
    height: side

    Shape {
        anchors.fill: parent
        visible: !cover.hasImage
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: cover.spec.beginIn(cover.width, cover.height).x
                y1: cover.spec.beginIn(cover.width, cover.height).y
                x2: cover.spec.endIn(cover.width, cover.height).x
                y2: cover.spec.endIn(cover.width, cover.height).y
                GradientStop { position: 0; color: cover.spec.colors[0] }
                GradientStop { position: 1; color: cover.spec.colors[cover.spec.colors.length - 1] }
            }
            readonly property real r: cover.cornerRadius
            startX: r; startY: 0
            PathLine { x: cover.width - cover.cornerRadius; y: 0 }
            PathArc { x: cover.width; y: cover.cornerRadius; radiusX: cover.cornerRadius; radiusY: cover.cornerRadius }
            PathLine { x: cover.width; y: cover.height - cover.cornerRadius }
            PathArc { x: cover.width - cover.cornerRadius; y: cover.height; radiusX: cover.cornerRadius; radiusY: cover.cornerRadius }
            PathLine { x: cover.cornerRadius; y: cover.height }
            PathArc { x: 0; y: cover.height - cover.cornerRadius; radiusX: cover.cornerRadius; radiusY: cover.cornerRadius }
            PathLine { x: 0; y: cover.cornerRadius }
            PathArc { x: cover.cornerRadius; y: 0; radiusX: cover.cornerRadius; radiusY: cover.cornerRadius }
        }
    }
    Item {
        anchors.fill: parent
        visible: !cover.hasImage
        clip: true
        Loader {
            readonly property real iconSize: cover.side * 0.92
            x: cover.side - iconSize + cover.side * 0.16
            y: -cover.side * 0.16
            width: iconSize
            height: iconSize
            source: LibrarySlots.songbookCoverIcon
            onLoaded: {
                item.iconName = Qt.binding(() => cover.songbook.coverIcon || "")
                item.size = iconSize
                item.color = Qt.rgba(1, 1, 1, 0.2)
            }
        }
    }
    ApiImage {
        anchors.fill: parent
        visible: cover.hasImage
        url: cover.hasImage ? cover.songbook.coverImageUrl : ""
    }
}
