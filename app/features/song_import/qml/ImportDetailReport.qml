import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongImport

// The report of one import: the songs it created as result cards, then the failed items, the
// skipped archive entries, or the activity row when there is none of these.
Column {
    id: report

    property var sections: []
    property var results: []

    spacing: 10

    Repeater {
        model: report.sections
        delegate: Column {
            id: section
            required property var modelData
            width: report.width
            spacing: 9

            Row {
                spacing: 8
                AppIcon { glyph: ImportGlyphs.named(section.modelData.icon); color: section.modelData.color; size: 16 }
                AppText {
                    textStyle: AppTextStyles.sectionLabel
                    color: section.modelData.color
                    text: section.modelData.title
                }
            }
            // The songs: one card per result, opening and editing the song itself.
            Repeater {
                model: section.modelData.kind === "songs" ? report.results : []
                delegate: SongImportResultCard {
                    required property var modelData
                    objectName: "detailResultCard-" + modelData.songId
                    width: section.width
                    result: modelData.result
                    badgeType: modelData.badgeType
                    organizationId: modelData.organizationId
                    initiallyExpanded: false
                }
            }
            Rectangle {
                visible: section.modelData.framed
                width: section.width
                height: rows.implicitHeight + 8
                radius: 14
                color: "#15152B"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.08)
                Column {
                    id: rows
                    x: 12
                    y: 4
                    width: parent.width - 24
                    Repeater {
                        model: section.modelData.framed ? section.modelData.rows : []
                        delegate: Item {
                            id: row
                            required property var modelData
                            required property int index
                            width: rows.width
                            implicitHeight: texts.implicitHeight + 20
                            Rectangle { visible: row.index > 0; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.06) }
                            AppIcon {
                                y: 12
                                glyph: ImportGlyphs.named(row.modelData.icon)
                                size: 16
                                color: section.modelData.coloredRows ? section.modelData.color : Qt.rgba(1, 1, 1, 0.6)
                            }
                            Column {
                                id: texts
                                x: 28
                                y: 10
                                width: parent.width - 28
                                spacing: 2
                                AppText {
                                    width: parent.width
                                    textStyle: AppTextStyles.bodyMedium
                                    text: row.modelData.title
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                }
                                AppText {
                                    visible: row.modelData.subtitle !== ""
                                    width: parent.width
                                    textStyle: AppTextStyles.bodySmall
                                    color: AppTheme.textMuted
                                    text: row.modelData.subtitle
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
