import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// The songs that copy as new songs without a decision; nothing when there are none.
Column {
    id: section

    // Rows of copyReviewRows.
    property var songs: []

    visible: songs.length > 0
    height: visible ? implicitHeight : 0
    spacing: 10

    CopySectionTitle {
        width: parent.width
        text: Tr.t("songbook.copy_automatic_section", { count: section.songs.length })
        color: CopyColors.automatic
    }
    CopyReviewCard {
        width: parent.width
        padding: 0
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: section.songs
                Column {
                    required property var modelData
                    required property int index
                    width: rows.width
                    OptionDivider {
                        visible: index > 0
                        width: parent.width
                        indent: 14
                    }
                    Row {
                        objectName: "songbookCopyAutomaticSong"
                        x: 14
                        width: parent.width - 28
                        height: Math.max(title.implicitHeight, 18) + 24
                        spacing: 10
                        AppIcon {
                            glyph: LibraryGlyphs.checkCircle
                            size: 18
                            color: CopyColors.automatic
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        AppText {
                            id: title
                            width: parent.width - 28
                            text: modelData.title
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.bodyMedium
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
