import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs

// The songs of the import under review, in place of the song list: each opens the song, and
// a song that awaits review offers the mark-reviewed badge.
ListView {
    id: list
    objectName: "importReviewSongList"

    property SongsImportPoints points: null
    property var openSong: null

    clip: true
    spacing: 8
    model: points ? points.reviewSongs : []
    boundsBehavior: Flickable.StopAtBounds
    delegate: Rectangle {
        id: row
        required property var modelData
        objectName: "importReviewSong-" + modelData.id
        width: ListView.view.width
        height: 64
        radius: 14
        color: "#15152B"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: if (list.openSong) list.openSong(row.modelData.id)
        }
        Column {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - (badge.visible ? badge.width + 12 : 0)
            AppText {
                width: parent.width
                textStyle: AppTextStyles.titleSmall
                text: row.modelData.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            AppText {
                visible: text !== ""
                width: parent.width
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
                text: row.modelData.author
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
        AppTextButton {
            id: badge
            objectName: "importReviewSongBadge"
            visible: row.modelData.badgeKey !== ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            label: row.modelData.badgeKey !== "" ? Tr.t(row.modelData.badgeKey) : ""
            foregroundColor: row.modelData.badgeKey === "songs.mark_reviewed" ? "#FFB649" : "#4ADE80"
            handler: row.modelData.badgeKey === "songs.mark_reviewed"
                     ? () => list.points.markReviewed(row.modelData.id) : null
        }
    }
}
