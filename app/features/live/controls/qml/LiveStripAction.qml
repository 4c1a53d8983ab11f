import QtQuick
import Melodeck.Components
import Melodeck.Live
import Melodeck.LiveControls

// One action of the leader's strip: when its condition comes true it expands from its right
// edge, then fades in; when it lapses it fades out, then collapses, but not while the strip is
// busy (it stays, ignoring input, until the strip is idle). `content` is what it shows, by
// default one strip button.
Item {
    id: action
    property var live
    property bool shown: false
    readonly property bool busy: live ? live.isBusy : false
    property int icon: 0
    property var iconColor: undefined
    property string semanticLabel
    property string label
    property int badgeCount: 0
    property var borderColor: undefined
    property var handler: null
    property Component content: button
    readonly property bool acceptsInput: motion.acceptsInput

    visible: motion.visible || motion.widthFactor > 0
    width: Math.round(shownContent.implicitWidth * motion.widthFactor)
    height: shownContent.implicitHeight
    implicitHeight: 40
    clip: motion.widthFactor < 1
    enabled: motion.acceptsInput
    Accessible.ignored: !motion.accessible

    LiveStripActionMotion {
        id: motion
        shown: action.shown
        busy: action.busy
        reduceMotion: Motion.reduced
    }

    Loader {
        id: shownContent
        anchors.right: parent.right
        opacity: motion.opacity
        sourceComponent: action.content
    }

    Component {
        id: button
        LiveStripIconButton {
            icon: action.icon
            iconColor: action.iconColor
            semanticLabel: action.semanticLabel
            label: action.label
            badgeCount: action.badgeCount
            borderColor: action.borderColor
            disabled: !motion.acceptsInput
            handler: action.handler
        }
    }
}
