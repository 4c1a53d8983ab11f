import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.LiveControls

// The one live surface at the bottom of the performance screen: a leadership request, the
// follower's countdown, the leader-position banner or the live bar, each keyed by what it
// shows so that a new one slides in.
Item {
    id: surface
    objectName: "liveBottomSurface"
    property var live
    // The surface to show (a LiveSurface.Bottom) and its key.
    readonly property int kind: live ? live.bottomSurface : LiveSurface.LiveBar
    readonly property string key: live ? live.bottomSurfaceKey : "live-bar"
    implicitHeight: 68
    // The live bar's add-song button while the bar shows (the tools switcher lists it).
    readonly property Item addSongAnchor: kind === LiveSurface.LiveBar && currentSlot ? currentSlot.addSongAnchor : null

    // Two slots take turns: a new key's surface slides in (190 ms, ease-out cubic) over the
    // one it replaces, which keeps what it showed and slides out (150 ms, ease-in cubic).
    property int currentIndex: 0
    property string shownKey
    property bool shown: false
    readonly property Item currentSlot: slots.count > 1 ? slots.itemAt(currentIndex) : null
    readonly property Item leavingSlot: slots.count > 1 ? slots.itemAt(1 - currentIndex) : null

    // Reads the surface afresh: a change told while a slot is being filled comes round again.
    property bool switching: false
    property bool switchAgain: false
    function switchSurface() {
        if (switching) {
            switchAgain = true
            return
        }
        switching = true
        do {
            switchAgain = false
            showSurface(live ? live.bottomSurface : LiveSurface.LiveBar, live ? live.bottomSurfaceKey : "live-bar")
        } while (switchAgain)
        switching = false
    }
    function showSurface(newKind, newKey) {
        if (!currentSlot)
            return
        if (shown && newKey === shownKey) {
            currentSlot.kind = newKind
            return
        }
        shownKey = newKey
        if (!shown) {
            shown = true
            currentSlot.kind = newKind
            return
        }
        leave.stop()
        enter.stop()
        currentIndex = 1 - currentIndex
        currentSlot.kind = newKind
        leave.restart()
        enter.restart()
    }
    onKindChanged: switchSurface()
    onKeyChanged: switchSurface()
    onCurrentSlotChanged: switchSurface()

    NumberAnimation {
        id: enter
        target: surface.currentSlot
        property: "slide"
        from: 1
        to: 0
        duration: Motion.ms(190)
        easing.type: Easing.OutCubic
    }
    SequentialAnimation {
        id: leave
        NumberAnimation {
            target: surface.leavingSlot
            property: "slide"
            from: 0
            to: 1
            duration: Motion.ms(150)
            easing.type: Easing.InCubic
        }
        ScriptAction { script: if (surface.leavingSlot) surface.leavingSlot.kind = -1 }
    }

    Repeater {
        id: slots
        model: 2
        delegate: Item {
            id: slot
            required property int index
            readonly property bool current: surface.currentIndex === index
            // A LiveSurface.Bottom, or -1 while the slot shows nothing.
            property int kind: -1
            property real slide: 0
            readonly property Item addSongAnchor: kind === LiveSurface.LiveBar && panel.item ? panel.item.addSongAnchor : null
            objectName: current ? "liveBottomSurfaceCurrent" : "liveBottomSurfaceLeaving"
            width: surface.width
            height: surface.height
            z: current ? 1 : 0
            enabled: current
            visible: kind >= 0
            y: slide * height * 0.16
            opacity: 1 - slide

            // Only the surface a slot shows is made, so a leaving one costs nothing later.
            Loader {
                id: panel
                anchors.fill: parent
                sourceComponent: {
                    switch (slot.kind) {
                    case LiveSurface.LiveBar: return liveBarPanel
                    case LiveSurface.SongChange: return songChangePanel
                    case LiveSurface.IncomingLeadership: return incomingLeadershipPanel
                    case LiveSurface.OutgoingLeadership: return outgoingLeadershipPanel
                    case LiveSurface.LeaderPosition: return leaderPositionPanel
                    }
                    return null
                }
            }
        }
    }

    Component {
        id: liveBarPanel
        LivePerformanceBanner { live: surface.live }
    }
    Component {
        id: songChangePanel
        LiveCountdownPromptFrame {
            objectName: "liveSongChangePanel"
            readonly property var pending: surface.live ? surface.live.follow.pendingChange : ({})
            icon: pending.kind === "transpose" ? LiveControlsStyle.transposeChange : LiveControlsStyle.songChange
            title: Tr.t(pending.kind === "transpose" ? "sets.live_transpose_change_title" : "sets.live_song_change_title")
            message: pending.kind === "transpose"
                     ? Tr.t("sets.live_transpose_change_message", { key: pending.title ? pending.title : surface.signedSteps(pending.transposeSteps) })
                     : (pending.title ? pending.title : Tr.t("sets.live_song_change_fallback"))
            onSecondary: () => surface.live.follow.stay()
            onPrimary: () => surface.live.follow.applyNow()
            progress: changeFill.value
        }
    }
    Component {
        id: incomingLeadershipPanel
        LiveCountdownPromptFrame {
            objectName: "incomingLeadershipRequestPanel"
            icon: LiveControlsStyle.leadership
            title: Tr.t("sets.live_leadership_request_title")
            message: Tr.t("sets.live_leadership_request_desc")
            secondaryLabel: Tr.t("sets.live_leadership_decline")
            primaryLabel: Tr.t("sets.live_leadership_accept")
            busy: surface.live && surface.live.isBusy
            onSecondary: () => surface.live.leadership.reject()
            onPrimary: () => surface.live.leadership.accept()
            progress: leadershipFill.value
        }
    }
    Component {
        id: outgoingLeadershipPanel
        LiveCountdownPromptFrame {
            objectName: "outgoingLeadershipRequestPanel"
            icon: LiveControlsStyle.waiting
            title: Tr.t("sets.live_leadership_waiting")
            message: Tr.t("sets.live_leadership_waiting_desc")
            secondaryLabel: Tr.t("sets.live_leadership_cancel")
            showPrimary: false
            busy: surface.live && surface.live.isBusy
            onSecondary: () => surface.live.leadership.cancel()
            progress: leadershipFill.value
        }
    }
    Component {
        id: leaderPositionPanel
        LiveLeaderPositionBanner {
            songTitle: surface.live ? surface.live.banner.title : ""
            expiresAt: surface.live ? surface.live.banner.expiresAt : new Date()
            durationMs: surface.live ? surface.live.banner.durationMs : 0
            shown: surface.live && surface.live.banner.visible
            remainingAt: () => surface.live ? surface.live.banner.remaining() : 0
            onFollow: () => surface.live.banner.follow()
            onDismiss: () => surface.live.banner.dismiss()
        }
    }

    function signedSteps(steps) { return steps > 0 ? "+" + steps : String(steps || 0) }

    // The change's fill runs over its seconds and restarts only for another change.
    property string changeFillKey: ""
    ClockAnimation { id: changeFill }
    // A leadership panel's fill restarts for a new request or a longer time left.
    property var leadershipFillId: null
    property real leadershipFillRemaining: 0
    ClockAnimation { id: leadershipFill }

    function syncFills() {
        if (!live)
            return
        if (kind === LiveSurface.SongChange && changeFillKey !== key) {
            changeFillKey = key
            changeFill.duration = Motion.ms(live.follow.pendingChange.seconds * 1000)
            changeFill.value = 0
            changeFill.forward()
        }
        const incoming = kind === LiveSurface.IncomingLeadership
        if (incoming || kind === LiveSurface.OutgoingLeadership) {
            const id = incoming ? live.leadership.incomingRequestId : live.leadership.outgoingRequestId
            const remaining = incoming ? live.leadership.incomingRemaining : live.leadership.outgoingRemaining
            if (live.leadership.fillRestarts(leadershipFillId, leadershipFillRemaining, id, remaining)) {
                if (remaining > 0) {
                    leadershipFill.duration = Motion.ms(remaining)
                    leadershipFill.value = 0
                    leadershipFill.forward()
                } else {
                    leadershipFill.value = 1
                }
            }
            leadershipFillId = id
            leadershipFillRemaining = remaining
        }
    }
    readonly property var watched: live ? [kind, key, live.leadership.incomingRemaining, live.leadership.outgoingRemaining] : []
    onWatchedChanged: syncFills()
    Component.onCompleted: syncFills()
}
