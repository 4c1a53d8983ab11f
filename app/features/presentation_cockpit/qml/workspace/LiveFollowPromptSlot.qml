import QtQuick
import Melodeck.Components
import Melodeck.PresentationCockpit

// Under the cockpit's regions: the live follow prompt while a song is pending, growing in
// and fading out.
Item {
    id: slot

    property int setlistId: 0

    objectName: "liveFollowPromptSlot"
    height: state.pending ? prompt.implicitHeight + 12 : 0
    clip: true
    Behavior on height { NumberAnimation { duration: Motion.ms(240); easing.type: Easing.OutCubic } }

    LiveFollowPromptState {
        id: state
        setlistId: slot.setlistId
    }

    PresentationLiveFollowPrompt {
        id: prompt
        anchors.bottom: parent.bottom
        width: parent.width
        prompt: state
        opacity: state.pending ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }
    }
}
