import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Platform
import Melodeck.Theme
import Melodeck.Live
import Melodeck.PresentationCockpit

// One song of the timeline: number, live badge, edit button, title, slide count or the
// selected slide's place, and a bar of that place within the song.
PresentationSelectableTile {
    id: tile

    // { songIndex, number, title, countLine, progress, selected, live, songOrganizationId }
    property var song: ({})
    property var editHandler: null

    readonly property bool canEdit: song.songOrganizationId === undefined || song.songOrganizationId < 0
                                    || (policy.object ? policy.object.canEditSongs : false)

    objectName: "timelineSongTile" + song.songIndex
    selected: song.selected === true
    horizontalPadding: 12
    verticalPadding: 9

    Holder {
        id: policy
        provider: "organizationAccessPolicyProvider"
        key: tile.song.songOrganizationId !== undefined && tile.song.songOrganizationId > 0
             ? tile.song.songOrganizationId : undefined
    }

    Item {
        width: tile.contentWidth
        height: tile.height - 18

        Item {
            id: top
            width: parent.width
            height: 26
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: tile.song.number || ""
                textStyle: AppTextStyles.with(AppTextStyles.metadata(tile.selected ? "#9D97FF" : "#8585A5"), { weight: 800 })
            }
            SetlistLiveBadge {
                visible: tile.song.live === true
                anchors.right: edit.visible ? edit.left : parent.right
                anchors.rightMargin: edit.visible ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter
            }
            AppIconButton {
                id: edit
                objectName: "timelineEditButton"
                visible: tile.canEdit
                anchors.right: parent.right
                size: 26
                iconSize: 13
                iconGlyph: WorkspaceGlyphs.edit
                backgroundColor: Qt.rgba(1, 1, 1, 0.035)
                borderColor: Qt.rgba(1, 1, 1, 0.08)
                handler: tile.editHandler
                Accessible.name: Tr.t("common.edit")
            }
        }

        AppText {
            id: title
            anchors.top: top.bottom
            anchors.topMargin: 7
            width: parent.width
            text: tile.song.title || ""
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 800, lineHeight: 1.15 })
            color: "#F0F0FF"
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        AppText {
            id: countLine
            objectName: "timelineCountLine"
            anchors.bottom: bar.top
            anchors.bottomMargin: 7
            width: parent.width
            text: tile.song.countLine || ""
            textStyle: AppTextStyles.with(AppTextStyles.metadata(tile.selected ? "#9D97FF" : "#B0B0CC", true),
                                          { weight: tile.selected ? 800 : 700 })
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Rectangle {
            id: bar
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            radius: 1.5
            color: Qt.rgba(1, 1, 1, 0.08)
            Rectangle {
                objectName: "timelineProgress"
                width: parent.width * (tile.song.progress || 0)
                height: parent.height
                radius: 1.5
                color: tile.selected ? "#9D97FF" : "#8585A5"
            }
        }
    }
}
