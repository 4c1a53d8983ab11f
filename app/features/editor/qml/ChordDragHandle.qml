import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Editor

// The pill under the chord at the cursor: dragging it moves the chord, brackets and all,
// to the text position under the pointer; the cursor stays inside the chord.
Item {
    id: handle
    objectName: "chordDragHandle"

    required property CreateEditSongMobileScreenState editorState
    required property Item field
    // {startX, endX, lineTop, lineHeight} in the stack.
    property var geometry: null
    property real maxWidth: 0
    // Pointer minus the chord's left edge at mid-line, taken when a drag starts.
    property point grabOffset: Qt.point(0, 0)

    x: geometry ? EditorMetrics.handleLeft(geometry.startX, geometry.endX, maxWidth) : 0
    y: geometry ? EditorMetrics.handleTop(geometry.lineTop, geometry.lineHeight) : 0
    width: 64
    height: 28
    z: 19

    SoftShadow {
        anchors.fill: pill
        radius: pill.radius
        color: Qt.rgba(0, 0, 0, 0.35)
        blur: 12
        offsetY: 4
    }
    Rectangle {
        id: pill
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0.08, 0.08, 0.13, 0.86)
        border.width: 1
        border.color: AppTheme.withOpacity(Accent.primary, 0.55)
        AppIcon {
            anchors.centerIn: parent
            glyph: 0xE0A4
            size: 18
            color: Accent.primary
        }
    }

    function stackPoint(scenePoint) {
        return handle.parent.mapFromItem(null, scenePoint.x, scenePoint.y)
    }
    function begin(scenePoint) {
        const point = stackPoint(scenePoint)
        if (geometry)
            grabOffset = Qt.point(point.x - geometry.startX,
                                  point.y - (geometry.lineTop + geometry.lineHeight / 2))
        editorState.startChordDrag()
    }
    function moveTo(scenePoint) {
        if (!editorState.isDraggingChord)
            return
        const point = stackPoint(scenePoint)
        const target = field.mapFromItem(handle.parent, point.x - grabOffset.x, point.y - grabOffset.y)
        editorState.dragChordToOffset(field.positionAt(target.x, target.y))
    }

    HoverHandler { cursorShape: Qt.SizeAllCursor }
    DragHandler {
        id: drag
        target: null
        dragThreshold: 0
        onActiveChanged: {
            if (active)
                handle.begin(centroid.scenePosition)
            else
                handle.editorState.endChordDrag()
        }
        onCentroidChanged: if (active) handle.moveTo(centroid.scenePosition)
    }
}
