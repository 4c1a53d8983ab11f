import QtQuick
import Melodeck.Components
import Melodeck.Live
import Melodeck.LiveControls
import Melodeck.Localization

// The strip's session action: start on the staged screen, end once the session runs. It keeps
// the width of the wider of the two, and the two cross-fade (180 ms) when the session starts;
// the outgoing one takes no input.
LiveStripAction {
    id: session
    property bool staged: false
    property bool narrow: false
    property var startHandler: null
    property var endHandler: null

    content: Item {
        implicitWidth: Math.max(start.implicitWidth, end.implicitWidth)
        implicitHeight: 40

        ClockAnimation {
            id: swap
            duration: Motion.ms(180)
            Component.onCompleted: value = session.staged ? 0 : 1
        }
        Connections {
            target: session
            // Not shown yet (the bar is still learning the session): no cross-fade.
            function onStagedChanged() {
                if (!session.visible)
                    swap.value = session.staged ? 0 : 1
                else if (session.staged)
                    swap.reverse()
                else
                    swap.forward()
            }
        }

        Item {
            anchors.fill: parent
            visible: opacity > 0
            opacity: 1 - swap.value
            LiveStripIconButton {
                id: start
                objectName: "liveStartSession"
                anchors.fill: parent
                icon: LiveControlsStyle.start
                iconColor: LiveControlsStyle.green
                semanticLabel: Tr.t("sets.live_start_session")
                label: session.narrow ? "" : semanticLabel
                disabled: !session.acceptsInput || !session.staged
                handler: session.startHandler
            }
        }
        Item {
            anchors.fill: parent
            visible: opacity > 0
            opacity: swap.value
            LiveStripIconButton {
                id: end
                objectName: "liveEndSession"
                anchors.fill: parent
                icon: LiveControlsStyle.end
                iconColor: LiveControlsStyle.red
                semanticLabel: Tr.t("sets.live_stop_confirm")
                label: session.narrow ? "" : Tr.t("sets.live_end_session")
                disabled: !session.acceptsInput || session.staged
                handler: session.endHandler
            }
        }
    }
}
