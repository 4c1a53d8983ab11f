import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// One card of the media library: name, kind with the length or extension, the check mark,
// edit and delete, the preview with its upload or processing status, and the usage line.
Rectangle {
    id: card

    // An entry of PresentationMediaLibraryPanelState.entries.
    property var entry: ({})
    property bool panelMode: false
    property bool selectionMode: false
    property bool manage: false
    property bool enabled_: true
    property var tapHandler: null
    property var renameHandler: null
    property var deleteHandler: null
    property var retryHandler: null

    readonly property bool selected: entry.selected === true
    readonly property bool video: entry.kind === "video"

    objectName: "media-card-" + entry.key
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: selected ? 2 : 0
    border.color: "#6C63FF"
    Behavior on border.width { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.OutCubic } }

    TapHandler {
        enabled: card.entry.selectable === true && card.enabled_
        onTapped: if (card.tapHandler) card.tapHandler()
    }

    Item {
        id: header
        x: 10
        y: 10
        width: card.width - 20
        height: 28
        Column {
            anchors.left: parent.left
            anchors.right: trailing.left
            anchors.rightMargin: 6
            spacing: 2
            AppText {
                width: parent.width
                text: card.entry.name || ""
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 11.5 })
                color: "#F0F0FF"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Row {
                spacing: 4
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: card.video ? WorkspaceGlyphs.video : card.entry.pdf ? WorkspaceGlyphs.pdf : WorkspaceGlyphs.image
                    size: 12
                    color: "#8585A5"
                }
                AppText {
                    objectName: "mediaCardSubtitle"
                    text: card.entry.subtitle || ""
                    textStyle: AppTextStyles.metadata("#8585A5", true)
                }
            }
        }
        Row {
            id: trailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Rectangle {
                objectName: "media-selection-" + card.entry.mediaId
                visible: card.selectionMode && card.entry.selectable === true
                width: 20
                height: 20
                radius: 10
                color: card.selected ? "#6C63FF" : "transparent"
                border.width: 2
                border.color: card.selected ? "#6C63FF" : "#8585A5"
                Accessible.role: Accessible.CheckBox
                Accessible.checked: card.selected
                AppIcon {
                    anchors.centerIn: parent
                    visible: card.selected
                    glyph: WorkspaceGlyphs.check
                    size: 14
                    color: AppTheme.maxContrast(["#6C63FF"])
                }
            }
            AppIconButton {
                objectName: "mediaCardRename"
                visible: card.manage && !card.selectionMode && card.entry.mediaId > 0
                size: 26
                iconSize: 13
                iconGlyph: WorkspaceGlyphs.edit
                handler: card.enabled_ ? card.renameHandler : null
                Accessible.name: Tr.t("common.edit")
            }
            AppIconButton {
                objectName: "mediaCardDelete"
                visible: card.manage && !card.selectionMode && card.entry.mediaId > 0
                size: 26
                iconSize: 13
                iconGlyph: WorkspaceGlyphs.trash
                iconColor: "#FF5555"
                handler: card.enabled_ ? card.deleteHandler : null
                Accessible.name: Tr.t("common.delete")
            }
        }
    }

    Rectangle {
        id: preview
        x: 10
        y: header.y + header.height + 7
        width: card.width - 20
        height: card.height - y - 10 - (card.panelMode ? 20 : 0)
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.3)
        clip: true

        LibraryMediaPreview {
            anchors.fill: parent
            entry: card.entry
        }

        Rectangle {
            objectName: "mediaCardStatus"
            visible: (card.entry.status || "") !== ""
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
                    visible: card.entry.failed === true
                    glyph: WorkspaceGlyphs.warning
                    size: 15
                    color: "#FF5555"
                }
                AppWaveformLoader {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.entry.failed !== true
                    size: 15
                    color: "#6C63FF"
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 22 - (retry.visible ? retry.width + 7 : 0)
                    text: card.entry.status || ""
                    textStyle: AppTextStyles.metadata("#F0F0FF", true)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppTextButton {
                    id: retry
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.entry.failed === true && card.entry.itemId < 0 && card.retryHandler !== null
                    label: Tr.t("common.retry")
                    foregroundColor: "#FF5555"
                    minimumHeight: 24
                    leftPadding: 7
                    rightPadding: 7
                    handler: card.retryHandler
                }
            }
            Rectangle {
                visible: card.entry.progress >= 0 && card.entry.failed !== true
                anchors.bottom: parent.bottom
                width: parent.width * Math.max(0, card.entry.progress)
                height: 2
                color: "#6C63FF"
            }
        }
    }

    AppText {
        visible: card.panelMode
        x: 10
        y: card.height - 10 - 16
        width: card.width - 20
        text: card.entry.usage || ""
        textStyle: AppTextStyles.metadata("#B0B0CC", true)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(0.424, 0.388, 1, 0.12)
        opacity: card.selected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.OutCubic } }
    }
}
