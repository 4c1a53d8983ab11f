import QtQuick
import Melodeck.Theme

// One person of a conversation's information: the avatar over the name and a subtitle.
Column {
    id: tile
    objectName: "chatParticipantTile"

    property var person: ({})

    width: 60
    spacing: 5

    UserAvatar {
        anchors.horizontalCenter: parent.horizontalCenter
        radius: 26
        firstName: tile.person.firstName || ""
        lastName: tile.person.lastName || ""
        email: tile.person.email || ""
        photoUrl: tile.person.photoUrl || ""
        themeValue: tile.person.theme || ""
    }
    AppText {
        objectName: "chatParticipantName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: tile.person.displayName || ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 11, weight: 500, letterSpacing: 0 })
        color: "#F0F0FF"
    }
    AppText {
        objectName: "chatParticipantSubtitle"
        visible: text !== ""
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: tile.person.subtitle || ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
        color: "#8585A5"
    }
}
