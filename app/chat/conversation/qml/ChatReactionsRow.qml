import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// The reaction pills under a bubble: an emoji and the faces of who reacted; it scrolls
// sideways when wider than its room. A tap toggles the user's reaction. Pills grow in from
// their start edge and shrink away over 460 ms on the screen's clock, a new one's burst after
// the frame that shows it; a leaving one gives up its space at 0.08, and the row's own height
// follows over 460 ms.
Item {
    id: root
    property var reactions: []
    property bool animateAdditions: false
    property bool canReact: false
    property var reactHandler: null
    // The colour the edge hints fade from: the bubble's.
    property color hintColor: "#242430"
    // What the bubble lays itself out with, leaving pills included until they let go.
    readonly property var layoutReactions: entries.layoutReactions
    // The edge hints of a row wider than its room; they take no input.
    readonly property var scrollFlags: ReactionCatalogue.scrollFlags(
        scroller.contentX, scroller.contentWidth - scroller.width)

    Component { id: burstComponent; EmojiReactionBurst {} }

    ChatReactionEntries {
        id: entries
        animateAdditions: root.animateAdditions
        reactions: root.reactions
    }

    readonly property bool hasPills: entries.layoutReactions.length > 0
    height: 34 * rowSize.value
    ClockAnimation {
        id: rowSize
        duration: Motion.ms(460)
    }
    // As built it has its height at once; later changes animate.
    Component.onCompleted: rowSize.value = hasPills ? 1 : 0
    onHasPillsChanged: hasPills ? rowSize.forward() : rowSize.reverse()
    Connections {
        target: entries
        function onBurstDue(emoji) {
            for (let i = 0; i < pillRepeater.count; ++i) {
                const pill = pillRepeater.itemAt(i)
                if (pill && pill.emoji === emoji)
                    pill.showBurst()
            }
        }
    }

    ReactionScrollChevron {
        objectName: "reaction-scroll-back"
        z: 1
        anchors.left: parent.left
        height: parent.height
        pointsBack: true
        shown: root.scrollFlags.back
        color: root.hintColor
    }
    ReactionScrollChevron {
        objectName: "reaction-scroll-forward"
        z: 1
        anchors.right: parent.right
        height: parent.height
        pointsBack: false
        shown: root.scrollFlags.forward
        color: root.hintColor
    }

    Flickable {
        id: scroller
        anchors.fill: parent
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
                id: pillRepeater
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
                    function scheduleBurst() { entries.burstAfterFrame(pill.emoji) }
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
                        objectName: "reaction-pill-content"
                        // It grows out of the pill's start edge.
                        anchors.left: parent.left
                        anchors.leftMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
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
                        // The faces keep their places by user and grow in or shrink away
                        // about their centres; positions and the strip's width follow.
                        Item {
                            id: faceStrip
                            anchors.verticalCenter: parent.verticalCenter
                            width: faces.stripWidth
                            height: 28
                            Behavior on width { NumberAnimation { duration: Motion.ms(460); easing.type: Easing.OutCubic } }
                            ChatReactionFaces {
                                id: faces
                                animateAdditions: pill.animateAdditions
                                users: pill.modelData.users
                            }
                            Repeater {
                                model: faces
                                delegate: Item {
                                    id: face
                                    required property string key
                                    required property var user
                                    required property bool exiting
                                    required property bool animateAdditions
                                    required property int index
                                    readonly property real progress: faceAnimation.reversing
                                        ? NumberMetrics.curve("easeInCubic", faceAnimation.value)
                                        : NumberMetrics.curve("easeOutCubic", faceAnimation.value)
                                    objectName: "reaction-avatar-position-" + key
                                    x: 4 + 16 * index
                                    width: 28
                                    height: 28
                                    Behavior on x { NumberAnimation { duration: Motion.ms(460); easing.type: Easing.OutCubic } }
                                    ClockAnimation {
                                        id: faceAnimation
                                        objectName: "reaction-avatar-animation"
                                        duration: 460
                                        onDismissed: if (face.exiting) faces.handleFaceExited(face.key)
                                    }
                                    Component.onCompleted: {
                                        if (exiting) {
                                            faceAnimation.value = 0
                                        } else if (animateAdditions) {
                                            faceAnimation.value = 0
                                            faceAnimation.forward()
                                        } else {
                                            faceAnimation.value = 1
                                        }
                                    }
                                    onExitingChanged: exiting ? faceAnimation.reverse() : faceAnimation.forward()
                                    UserAvatar {
                                        anchors.centerIn: parent
                                        opacity: face.progress
                                        scale: 0.55 + 0.45 * face.progress
                                        radius: 14
                                        firstName: face.user.initial
                                        photoUrl: face.user.photo
                                        themeValue: face.user.theme
                                        borderColor: "#1B1B33"
                                    }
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
}
