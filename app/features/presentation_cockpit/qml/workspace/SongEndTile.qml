import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The blank slide after a song.
PresentationSelectableTile {
    id: tile

    objectName: "songEndTile"
    horizontalPadding: 12
    verticalPadding: 10
    height: 52

    Row {
        spacing: 10
        Rectangle {
            width: 32
            height: 32
            radius: 10
            color: Qt.rgba(0.424, 0.388, 1, 0.12)
            border.color: Qt.rgba(0.616, 0.592, 1, 0.16)
            AppIcon {
                anchors.centerIn: parent
                glyph: WorkspaceGlyphs.blankSlide
                size: 18
                color: "#9D97FF"
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            width: tile.contentWidth - 42
            AppText {
                width: parent.width
                text: Tr.t("presentation.blank_song_slide")
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 800 })
                color: tile.selected ? "#9D97FF" : "#F0F0FF"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                text: Tr.t("presentation.blank_song_slide_desc")
                textStyle: AppTextStyles.metadata("#B0B0CC", true)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
