import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongExport

// The raised card of the export settings: title with a close icon (cancel), the tabs in a
// scrolling area, and the apply button (right-aligned and 34 high when compact, full width
// and 52 high otherwise).
Rectangle {
    id: surface

    property SongExportPreviewScreenState screenState
    property bool compact: true
    property var applyHandler: null
    property var cancelHandler: null
    property real cornerRadius: 16
    property bool squareBottom: false

    objectName: "export-settings-surface"
    color: AppTheme.card
    radius: cornerRadius
    border.color: Qt.rgba(1, 1, 1, 0.08)
    implicitHeight: header.height + scroller.contentHeight + footer.height + 2

    Rectangle {
        visible: surface.squareBottom
        anchors.bottom: parent.bottom
        width: parent.width
        height: surface.cornerRadius
        color: parent.color
    }

    Item {
        id: header
        width: parent.width
        height: 56
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            textStyle: AppTextStyles.titleSmall
            text: Tr.t("songs.export_settings")
            elide: Text.ElideRight
        }
        AppIconButton {
            id: closeButton
            objectName: "export-settings-close"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            iconGlyph: ExportGlyphs.close
            plain: true
            handler: () => surface.cancelHandler && surface.cancelHandler()
        }
    }
    Rectangle { id: topDivider; anchors.top: header.bottom; width: parent.width; height: 1; color: AppTheme.divider }
    Flickable {
        id: scroller
        anchors.top: topDivider.bottom
        anchors.bottom: bottomDivider.top
        width: parent.width
        contentHeight: settingsPanel.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ExportSettingsPanel {
            id: settingsPanel
            x: 16
            y: 12
            width: scroller.width - 32
            screenState: surface.screenState
        }
    }
    Rectangle { id: bottomDivider; anchors.bottom: footer.top; width: parent.width; height: 1; color: AppTheme.divider }
    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: surface.compact ? 58 : 84
        AppButton {
            objectName: "export-settings-apply"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 16
            width: surface.compact ? implicitWidth : parent.width - 32
            isFullWidth: !surface.compact
            buttonHeight: surface.compact ? 34 : 52
            fontSize: surface.compact ? 14 : 16
            label: Tr.t("common.apply")
            handler: () => surface.applyHandler && surface.applyHandler()
        }
    }
}
