import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// The reaction pills under a bubble: an emoji and the faces of who reacted; it scrolls
// sideways when wider than its room. A tap toggles the user's reaction. Pills grow in and
// shrink away over 460 ms on the screen's clock; a leaving one gives up its space at 0.08.
Flickable {
    id: root
    property var reactions: []
    property bool animateAdditions: false
    property bool canReact: false
    property var reactHandler: null
    // What the bubble lays itself out with, leaving pills included until they let go.
    readonly property var layoutReactions: entries.layoutReactions

    Component { id: burstComponent; EmojiReactionBurst {} }

    ChatReactionEntries {
        id: entries
        animateAdditions: root.animateAdditions
        reactions: root.reactions
    }

    height: entries.layoutReactions.length > 0 ? 34 : 0
    contentWidth: pills.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    interactive: contentWidth > width
    clip: false

    Row {
        id: pills
        height: 34
        spacing: 3
        Repeater {
            model: entries
            delegate: Rectangle {
                id: pill
                required property string emoji
                required property var summary
                required property bool exiting
                required property bool animateAdditions
                readonly property var modelData: summary
                readonly property real progress: controller.reversing
                    ? NumberMetrics.curve("easeInCubic", controller.value)
                    : NumberMetrics.curve("easeOutCubic", controller.value)
                objectName: "reaction-pill-" + emoji
                height: 34 * progress
                width: (chip.implicitWidth + 12) * progress
                anchors.verticalCenter: parent.verticalCenter
                radius: 17 * progress
                opacity: progress
                clip: true
                color: "#1B1B33"

                ClockAnimation {
                    id: controller
                    objectName: "reaction-pill-animation"
                    duration: 460
                    onValueChanged: if (pill.exiting) entries.reportExitProgress(pill.emoji, value)
                    onDismissed: if (pill.exiting) entries.handlePillExited(pill.emoji)
                }
                Component.onCompleted: {
                    if (exiting) {
                        controller.value = 0
                    } else if (animateAdditions) {
                        controller.value = 0
                        controller.forward()
                        scheduleBurst()
                    } else {
                        controller.value = 1
                    }
                }
                onExitingChanged: exiting ? controller.reverse() : controller.forward()
                // One more reaction throws a burst; one less does nothing.
                property int lastCount: summary ? summary.count : 0
                onSummaryChanged: {
                    const count = summary ? summary.count : 0
                    if (count > lastCount && !exiting)
                        scheduleBurst()
                    lastCount = count
                }
                property int bursts: 0
                function scheduleBurst() { Qt.callLater(showBurst) }
                function showBurst() {
                    const layer = pill.Window.window ? pill.Window.window.contentItem : null
                    if (!layer || exiting || emojiText.width <= 0)
                        return
                    bursts += 1
                    const centre = emojiText.mapToItem(layer, emojiText.width / 2, emojiText.height / 2)
                    burstComponent.createObject(layer, {
                        emoji: pill.emoji, seed: bursts,
                        x: centre.x - 12 - 99, y: centre.y - 7 - 139
                    })
                }
                Row {
                    id: chip
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        id: emojiText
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
                    enabled: root.canReact && !pill.exiting
                    onTapped: if (root.reactHandler) root.reactHandler(pill.modelData.emoji)
                }
            }
        }
    }
}
