import QtQuick
import QtQuick.Layouts
import Melodeck.Theme
import Melodeck.SongImport

// One import in the workspace: kind tile and name in its status colour, date, status pill,
// progress with its percentage and the fact chips; the whole row opens its details.
Rectangle {
    id: row

    // importTileMap() of the import.
    property var item: ({})
    property var tapHandler: null

    readonly property color tint: item.workspaceColor ? item.workspaceColor : "#6C63FF"

    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: "#15152B"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: if (row.tapHandler) row.tapHandler()
    }

    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: row.width - 28
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 12
                color: Qt.alpha(row.tint, 0.16)
                AppIcon { anchors.centerIn: parent; glyph: ImportGlyphs.kind(row.item.kind); color: row.tint; size: 20 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    Layout.fillWidth: true
                    textStyle: AppTextStyles.titleSmall
                    text: row.item.title || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textMuted
                    text: row.item.date || ""
                }
            }
            Rectangle {
                objectName: "importStatusBadge"
                Layout.preferredHeight: 26
                Layout.preferredWidth: badge.implicitWidth + 20
                radius: 13
                color: Qt.alpha(row.tint, 0.14)
                Row {
                    id: badge
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle { width: 6; height: 6; radius: 3; color: row.tint; anchors.verticalCenter: parent.verticalCenter }
                    AppText {
                        objectName: "importStatusLabel"
                        textStyle: AppTextStyles.labelSmall
                        color: row.tint
                        text: row.item.workspaceStatusLabel || ""
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AnimatedImportProgress {
                Layout.fillWidth: true
                barHeight: 5
                progress: row.item.progress
                color: row.tint
            }
            AppText {
                objectName: "importRowPercent"
                textStyle: AppTextStyles.labelMedium
                color: row.tint
                text: row.item.percentText || ""
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: row.item.workspaceChips || []
                delegate: ImportMetaChip {
                    required property var modelData
                    iconName: modelData.icon
                    label: modelData.label
                    tint: modelData.color
                }
            }
        }
    }
}
