import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Viewer

// The viewer's header inside a workspace: a compact row with back, title and actions in a
// pane, else the shared workspace header with the actions under the title when narrow.
Item {
    id: header
    objectName: "songPreviewWorkspaceHeader"
    property string title
    property string subtitle
    property var backAction: null
    property Component actions: null
    property bool isPaneHeader: false

    implicitHeight: isPaneHeader ? 57 : shared.implicitHeight
    height: implicitHeight

    Item {
        visible: header.isPaneHeader
        anchors.fill: parent
        AppIconButton {
            id: back
            objectName: "songPreviewWorkspaceBack"
            x: 12
            y: 8
            size: 40
            iconGlyph: ViewerGlyphs.previous
            handler: header.backAction
        }
        Column {
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.right: paneActions.left
            anchors.rightMargin: 12
            y: 8
            height: 40
            AppText {
                width: parent.width
                text: header.title
                textStyle: AppTextStyles.titleSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                text: header.subtitle
                textStyle: AppTextStyles.bodySmall
                color: "#B0B0CC"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Loader {
            id: paneActions
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 8
            sourceComponent: header.isPaneHeader ? header.actions : null
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.08)
        }
    }

    WorkspaceHeader {
        id: shared
        visible: !header.isPaneHeader
        width: parent.width
        title: header.title
        subtitle: header.subtitle
        backAction: header.backAction
        actions: header.isPaneHeader ? null : header.actions
        stackActionsWhenNarrow: true
    }
}
