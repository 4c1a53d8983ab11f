import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.LyricsPresentation
import Melodeck.PresentationCockpit

// One custom slide: its number, title and delete button above a preview of its kind (a
// countdown, a page, a library image, a video), the upload status of a waiting file, and in
// selection mode a round check mark and a tint.
Item {
    id: tile

    // A tile of CustomSlidesPanelState.tiles.
    property var slide: ({})
    property bool lifted: false
    property var tapHandler: null
    property var deleteHandler: null
    property var retryHandler: null

    readonly property bool selectionMode: slide.selectionMode === true
    readonly property bool checked: selectionMode && slide.selected === true

    scale: lifted ? 1.05 : 1
    z: lifted ? 10 : 0
    Behavior on scale { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.OutCubic } }

    SoftShadow {
        anchors.fill: parent
        visible: tile.lifted
        radius: 16
        offsetY: 10
        blur: 18
        color: Qt.rgba(0, 0, 0, 0.28)
    }
    Rectangle {
        anchors.fill: parent
        visible: tile.lifted
        radius: 16
        color: "#27274A"
        border.width: 1.4
        border.color: Qt.rgba(0.424, 0.388, 1, 0.7)
    }

    PresentationSelectableTile {
        id: frame
        anchors.fill: parent
        padding: 10
        selected: tile.slide.active === true && !tile.selectionMode
        tapHandler: tile.tapHandler

        Item {
            id: header
            width: frame.contentWidth
            height: 28
            AppText {
                id: number
                anchors.verticalCenter: parent.verticalCenter
                text: tile.slide.number || ""
                textStyle: AppTextStyles.metadata("#B0B0CC")
            }
            AppText {
                objectName: "customSlideTitle"
                anchors.left: number.right
                anchors.leftMargin: 8
                anchors.right: deleteButton.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: tile.slide.title || ""
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
                color: "#6C63FF"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppIconButton {
                id: deleteButton
                objectName: "customSlideDelete"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !tile.selectionMode && tile.deleteHandler !== null
                size: 28
                iconSize: 14
                iconGlyph: WorkspaceGlyphs.trash
                iconColor: "#B0B0CC"
                backgroundColor: Qt.rgba(1, 1, 1, 0.035)
                handler: tile.deleteHandler
                Accessible.name: Tr.t("common.delete")
            }
        }

        Rectangle {
            id: preview
            y: header.height + 7
            width: frame.contentWidth
            height: frame.contentWidth / 1.5
            radius: 16
            color: Qt.rgba(0, 0, 0, 0.24)
            clip: true

            // A countdown on its slide's background (colour, gradient, template or uploaded
            // image) with its time.
            Loader {
                objectName: "customSlideCountdownPreview"
                anchors.fill: parent
                active: tile.slide.kind === "countdown"
                sourceComponent: LyricsPresentationCanvasView {
                    objectName: "customSlideCountdownBackground"
                    snapshot: tile.slide.background
                    framed: false
                    animated: false
                    styleImageFit: true
                }
            }
            Item {
                anchors.fill: parent
                visible: tile.slide.kind === "countdown"
                // Tabular figures: a running time keeps its width as its digits change.
                TabularFiguresText {
                    objectName: "customSlideCountdown"
                    anchors.centerIn: parent
                    maximumWidth: parent.width - 16
                    text: tile.slide.displayText || ""
                    textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 900, letterSpacing: 0 })
                    color: tile.slide.textColor || "#FFFFFF"
                }
            }

            // A page made here (local file, PDF page) is drawn from its own image.
            DocumentTileImage {
                id: page
                anchors.fill: parent
                visible: tile.slide.kind === "document" && hasImage && !tile.slide.rendering
                imageBase64: tile.slide.kind === "document" ? (tile.slide.imageBase64 || "") : ""
            }

            Image {
                id: remote
                anchors.fill: parent
                visible: status === Image.Ready && !page.visible && !tile.slide.rendering
                source: tile.slide.kind === "video" ? (tile.slide.thumbnailUrl || "")
                      : tile.slide.kind === "document" && (tile.slide.imageBase64 || "") === ""
                        ? (tile.slide.previewUrl || "") : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: true
            }

            AppIcon {
                anchors.centerIn: parent
                visible: tile.slide.kind !== "countdown" && !page.visible && !remote.visible
                         && !tile.slide.rendering
                glyph: tile.slide.kind === "video" ? WorkspaceGlyphs.video : WorkspaceGlyphs.document
                size: 34
                color: "#8585A5"
            }

            Column {
                anchors.centerIn: parent
                visible: tile.slide.rendering === true
                spacing: 10
                AppWaveformLoader {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 30
                    color: Qt.rgba(1, 1, 1, 0.86)
                }
                AppText {
                    text: Tr.t("presentation.document_rendering")
                    color: "#B0B0CC"
                }
            }

            Rectangle {
                visible: tile.slide.kind === "video"
                x: 10
                y: parent.height - height - 10
                width: 30
                height: 30
                radius: 9
                color: Qt.rgba(0, 0, 0, 0.5)
                border.color: Qt.rgba(1, 1, 1, 0.18)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: WorkspaceGlyphs.play
                    size: 17
                    color: "#FFFFFF"
                }
            }

            // A waiting file's upload: a strip with the status, a bar and, failed, a retry.
            Rectangle {
                objectName: "customSlideUploadStatus"
                visible: (tile.slide.uploadLabel || "") !== ""
                anchors.bottom: parent.bottom
                width: parent.width
                height: 30
                color: Qt.rgba(0, 0, 0, 0.72)
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 9
                    anchors.rightMargin: 9
                    spacing: 7
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tile.slide.uploadFailed === true
                        glyph: WorkspaceGlyphs.warning
                        size: 15
                        color: "#FF5555"
                    }
                    AppWaveformLoader {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tile.slide.uploadFailed !== true
                        size: 15
                        color: "#6C63FF"
                    }
                    AppText {
                        objectName: "customSlideUploadLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 22 - (retry.visible ? retry.width + 7 : 0)
                        text: tile.slide.uploadLabel || ""
                        textStyle: AppTextStyles.metadata("#F0F0FF", true)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppTextButton {
                        id: retry
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tile.slide.uploadFailed === true && tile.retryHandler !== null
                        label: Tr.t("common.retry")
                        foregroundColor: "#FF5555"
                        minimumHeight: 24
                        leftPadding: 7
                        rightPadding: 7
                        handler: tile.retryHandler
                    }
                }
                Rectangle {
                    visible: tile.slide.uploadProgress >= 0 && tile.slide.uploadFailed !== true
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Qt.rgba(1, 1, 1, 0.1)
                    Rectangle {
                        width: parent.width * Math.max(0, tile.slide.uploadProgress)
                        height: 2
                        color: "#6C63FF"
                    }
                }
            }
        }
    }

    // The selection's tint, and the check mark in selection mode.
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(0.424, 0.388, 1, 0.12)
        border.width: tile.checked ? 2 : 0
        border.color: "#6C63FF"
        opacity: tile.checked ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.OutCubic } }
    }
    Rectangle {
        objectName: "customSlideCheck"
        visible: tile.selectionMode
        x: parent.width - 14 - 26
        y: 14
        width: 24
        height: 24
        radius: 12
        color: tile.checked ? "#6C63FF" : Qt.rgba(0, 0, 0, 0.45)
        border.width: 2
        border.color: tile.checked ? "#6C63FF" : Qt.rgba(1, 1, 1, 0.54)
        Accessible.role: Accessible.CheckBox
        Accessible.checked: tile.checked
        AppIcon {
            anchors.centerIn: parent
            visible: tile.checked
            glyph: WorkspaceGlyphs.check
            size: 16
            color: AppTheme.maxContrast(["#6C63FF"])
        }
    }
}
