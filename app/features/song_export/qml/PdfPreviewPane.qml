import QtQuick
import QtQuick.Controls as C
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongExport

// The live preview: the built pages in a scrolling pane with rounded corners, the progress
// of a long build over them and a failed build's message in their place.
Rectangle {
    id: pane

    property SongExportPreviewBuilder preview

    objectName: "pdf-preview-pane"
    radius: 16
    color: AppTheme.pageBackground
    clip: true

    Flickable {
        id: scroller
        objectName: "pdf-preview-scroll"
        anchors.fill: parent
        visible: pane.preview.error.length === 0
        contentWidth: width
        contentHeight: pages.contentHeight
        boundsBehavior: Flickable.StopAtBounds
        C.ScrollBar.vertical: C.ScrollBar {}
        PdfPreviewPages {
            id: pages
            objectName: "pdf-preview-pages"
            width: scroller.width
            height: Math.max(contentHeight, scroller.height)
            pdf: pane.preview.pdf
            visibleTop: scroller.contentY
            visibleHeight: scroller.height
        }
    }

    Column {
        objectName: "pdf-preview-error"
        visible: pane.preview.error.length > 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 10
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: ExportGlyphs.error
            size: 32
            color: AppTheme.error
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
            text: pane.preview.error
        }
    }

    Rectangle {
        objectName: "pdf-preview-progress"
        visible: pane.preview.showsProgress
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        width: Math.min(parent.width - 48, 320)
        height: progressColumn.implicitHeight + 24
        radius: 12
        color: AppTheme.card
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Column {
            id: progressColumn
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 10
            AppText {
                width: parent.width
                textStyle: AppTextStyles.labelMedium
                text: Tr.t("songs.export_building")
            }
            Rectangle {
                width: parent.width
                height: 4
                radius: 2
                color: Qt.rgba(1, 1, 1, 0.1)
                Rectangle {
                    objectName: "pdf-preview-progress-bar"
                    width: parent.width * pane.preview.progress
                    height: parent.height
                    radius: 2
                    color: Accent.primary
                }
            }
        }
    }
}
