import QtQuick
import Melodeck.Theme
import Melodeck.Conversation

// The reaction pills under a bubble: an emoji and the faces of who reacted; it scrolls
// sideways when wider than its room. A tap toggles the user's reaction.
Flickable {
    id: root
    property var reactions: []
    property bool canReact: false
    property var reactHandler: null

    height: (reactions && reactions.length > 0) ? 34 : 0
    contentWidth: pills.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    interactive: contentWidth > width
    clip: false

    Row {
        id: pills
        spacing: 3
        Repeater {
            model: root.reactions
            delegate: Rectangle {
                id: pill
                required property var modelData
                objectName: "reaction-pill-" + modelData.emoji
                height: 34
                width: chip.implicitWidth + 12
                radius: 17
                color: "#1B1B33"
                Row {
                    id: chip
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: pill.modelData.emoji
                        textFormat: Text.PlainText
                        font.pixelSize: 22
                        font.family: ChatGlyphs.emojiFamily
                        renderType: Text.QtRendering
                    }
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: pill.modelData.users.length > 0 ? 32 + 16 * (pill.modelData.users.length - 1) : 0
                        height: 28
                        Repeater {
                            model: pill.modelData.users
                            delegate: UserAvatar {
                                required property var modelData
                                required property int index
                                objectName: "reaction-avatar-position-" + modelData.key
                                x: 4 + 16 * index
                                radius: 14
                                firstName: modelData.initial
                                photoUrl: modelData.photo
                                themeValue: modelData.theme
                                borderColor: "#1B1B33"
                            }
                        }
                    }
                }
                TapHandler {
                    enabled: root.canReact
                    onTapped: if (root.reactHandler) root.reactHandler(pill.modelData.emoji)
                }
            }
        }
    }
}
