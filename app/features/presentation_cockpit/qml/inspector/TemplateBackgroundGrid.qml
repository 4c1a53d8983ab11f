import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The service's background templates as a strip of square tiles; the one in use is marked
// and centred (at once when the strip opens on it, in 180 ms after a tap). A vertical wheel
// turns the strip sideways when it can scroll.
Item {
    id: grid

    required property BackgroundImageLibraryState library
    readonly property real side: BackgroundPanelRules.tileSide(width)
    readonly property real maxOffset: Math.max(0, strip.contentWidth - strip.width)
    property var rememberedTarget: undefined

    objectName: "templateBackgroundGrid"
    implicitHeight: library.templatesPhase === "ready" && library.templates.length > 0
                    ? side + 24 : status.implicitHeight

    Item {
        id: status
        width: grid.width
        visible: !strip.visible
        implicitHeight: library.templatesPhase === "loading" ? 58 : help.implicitHeight
        AppWaveformLoader {
            anchors.centerIn: parent
            visible: grid.library.templatesPhase === "loading"
            size: 22
        }
        PresentationHelpText {
            id: help
            width: parent.width
            visible: grid.library.templatesPhase !== "loading"
            text: grid.library.templatesPhase === "failed" ? Tr.t("presentation.background_templates_error")
                                                           : Tr.t("presentation.background_templates_empty")
        }
    }

    ListView {
        id: strip
        objectName: "templateStrip"
        visible: grid.library.templatesPhase === "ready" && grid.library.templates.length > 0
        width: grid.width
        height: grid.side + 24
        orientation: ListView.Horizontal
        topMargin: 4
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: grid.library.templates
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            width: index === grid.library.templates.length - 1 ? grid.side : grid.side + 10
            height: grid.side
            BackgroundImageTileFrame {
                objectName: "templateTile_" + slot.modelData.id
                width: grid.side
                height: grid.side
                selected: grid.library.selectedTemplateIndex === slot.index
                tapHandler: () => grid.tapTemplate(slot.index)
                BackgroundTileImage { anchors.fill: parent; url: slot.modelData.url }
            }
        }
        ScrollBar.horizontal: ScrollBar {
            policy: ScrollBar.AlwaysOn
            height: 4
            contentItem: Rectangle { radius: 4; color: Qt.rgba(1, 1, 1, 0.35) }
            background: Rectangle { radius: 4; color: Qt.rgba(1, 1, 1, 0.08) }
        }
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            enabled: grid.maxOffset > 0
            onWheel: event => {
                if (!BackgroundPanelRules.wheelTurnsSideways(event.angleDelta.x, event.angleDelta.y, grid.maxOffset)) {
                    event.accepted = false
                    return
                }
                strip.contentX = Math.max(0, Math.min(grid.maxOffset, strip.contentX - event.angleDelta.y))
            }
        }
        NumberAnimation {
            id: glide
            target: strip
            property: "contentX"
            duration: Motion.ms(180)
            easing.type: Easing.OutCubic
        }
    }

    function targetFor(index) {
        return index < 0 ? undefined : BackgroundPanelRules.centringTarget(index, side, width)
    }
    function scrollTo(target, animated) {
        const clamped = Math.max(0, Math.min(maxOffset, target))
        glide.stop()
        if (animated) {
            glide.to = clamped
            glide.start()
        } else {
            strip.contentX = clamped
        }
    }
    function follow() {
        const target = targetFor(library.selectedTemplateIndex)
        if (target === rememberedTarget)
            return
        const hadOne = rememberedTarget !== undefined
        rememberedTarget = target
        // After the frame, unless the strip went or moved on meanwhile.
        const self = grid
        if (target !== undefined)
            Qt.callLater(() => { if (self && self.rememberedTarget === target) self.scrollTo(target, hadOne) })
    }
    function tapTemplate(index) {
        rememberedTarget = targetFor(index)
        library.selectTemplate(index)
        scrollTo(rememberedTarget, true)
    }
    onSideChanged: follow()
    Connections {
        target: grid.library
        function onChanged() { grid.follow() }
    }
    Component.onCompleted: follow()
}
