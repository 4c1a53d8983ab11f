import QtQuick
import QtQuick.Layouts
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongImport

// One import of the history: its kind, name and date, facts, progress and error line; taps
// open it when `tapHandler` is given; an ended import has a delete button.
Rectangle {
    id: tile

    // importTileMap() of the import.
    property var item: ({})
    property var tapHandler: null
    property var deleteHandler: null

    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: "#15152B"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    MouseArea {
        anchors.fill: parent
        enabled: !!tile.tapHandler
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: tile.tapHandler()
    }

    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: tile.width - 28
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 12
                color: Qt.alpha(Accent.primary, 0.16)
                AppIcon { anchors.centerIn: parent; glyph: ImportGlyphs.kind(tile.item.kind); color: Accent.primary; size: 20 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    objectName: "importTileTitle"
                    Layout.fillWidth: true
                    textStyle: AppTextStyles.titleSmall
                    text: tile.item.title || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    Layout.fillWidth: true
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textMuted
                    text: tile.item.date || ""
                }
            }
            AppIcon {
                visible: !!tile.tapHandler
                glyph: ImportGlyphs.caretRight
                color: AppTheme.textSecondary
            }
            AppIconButton {
                objectName: "importTileDelete"
                visible: !!tile.item.terminal && !!tile.deleteHandler
                iconGlyph: ImportGlyphs.trash
                iconColor: "#FF5555"
                borderColor: Qt.alpha("#FF5555", 0.4)
                handler: () => tile.deleteHandler()
                Accessible.name: Tr.t("common.delete")
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: tile.item.chips || []
                delegate: ImportMetaChip {
                    required property var modelData
                    iconName: modelData.icon
                    label: modelData.label
                    tint: modelData.color
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            readonly property color barColor: tile.item.barColor ? tile.item.barColor : Accent.primary
            RowLayout {
                Layout.fillWidth: true
                AppText {
                    objectName: "importTileStatus"
                    Layout.fillWidth: true
                    textStyle: AppTextStyles.labelMedium
                    color: AppTheme.textSecondary
                    text: tile.item.statusLabel || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "importTilePercent"
                    textStyle: AppTextStyles.labelMedium
                    color: parent.parent.barColor
                    text: tile.item.percentText || ""
                }
            }
            AnimatedImportProgress {
                Layout.fillWidth: true
                barHeight: 5
                duration: 550
                progress: tile.item.progress
                color: parent.barColor
            }
        }

        AppText {
            objectName: "importTileError"
            Layout.fillWidth: true
            visible: (tile.item.errorLabel || "") !== ""
            textStyle: AppTextStyles.bodySmall
            color: "#FF5555"
            text: tile.item.errorLabel || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }
}
