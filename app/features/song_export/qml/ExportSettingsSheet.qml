import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongExport

// The export settings as a bottom sheet: at most the window's width and 78 % of its height,
// top corners rounded 24; Apply closes with true.
FocusScope {
    id: sheet

    property var route: null
    property SongExportPreviewScreenState screenState
    property real t: 0

    function close(result) {
        if (route)
            route.finish(result)
    }

    objectName: "export-settings-sheet"
    anchors.fill: parent
    focus: true
    Component.onCompleted: slide.start()

    NumberAnimation {
        id: slide
        target: sheet
        property: "t"
        from: 0
        to: 1
        duration: Motion.ms(250)
        easing.type: Easing.OutCubic
    }

    ExportSettingsSurface {
        id: surface
        width: sheet.width
        height: Math.min(implicitHeight, sheet.height * 0.78)
        y: sheet.height - height * sheet.t
        compact: false
        cornerRadius: 24
        squareBottom: true
        screenState: sheet.screenState
        applyHandler: () => sheet.close(true)
        cancelHandler: () => sheet.close(false)
        MouseArea { anchors.fill: parent; z: -1; acceptedButtons: Qt.AllButtons }
    }
}
