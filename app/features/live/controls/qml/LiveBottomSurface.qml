import QtQuick
import Melodeck.Components
import Melodeck.Localization

// The one live surface at the bottom of the performance screen: a leadership request, the
// follower's countdown, the leader-position banner or the live bar, each keyed by what it
// shows so that a new one slides in.
Item {
    id: surface
    objectName: "liveBottomSurface"
    property var live
    readonly property string kind: live ? live.bottomSurface.split("|")[0] : "liveBar"
    readonly property string key: live ? live.bottomSurfaceKey : "live-bar"
    implicitHeight: 68
    // The live bar's add-song button while the bar shows (the tools switcher lists it).
    readonly property Item addSongAnchor: kind === "liveBar" ? liveBar.addSongAnchor : null

    onKeyChanged: { enter.restart() }
    NumberAnimation {
        id: enter
        target: content
        property: "slide"
        from: 1
        to: 0
        duration: Motion.ms(190)
        easing.type: Easing.OutCubic
    }

    Item {
        id: content
        property real slide: 0
        width: parent.width
        height: parent.height
        y: slide * height * 0.16
        opacity: 1 - slide

        LivePerformanceBanner {
            id: liveBar
            visible: surface.kind === "liveBar"
            anchors.fill: parent
            live: surface.live
        }
        LiveCountdownPromptFrame {
            id: change
            objectName: "liveSongChangePanel"
            visible: surface.kind === "songChange"
            anchors.fill: parent
            readonly property var pending: surface.live ? surface.live.pendingChange : ({})
            icon: pending.kind === "transpose" ? LiveControlsStyle.transposeChange : LiveControlsStyle.songChange
            title: Tr.t(pending.kind === "transpose" ? "sets.live_transpose_change_title" : "sets.live_song_change_title")
            message: pending.kind === "transpose"
                     ? Tr.t("sets.live_transpose_change_message", { key: pending.title ? pending.title : surface.signedSteps(pending.transposeSteps) })
                     : (pending.title ? pending.title : Tr.t("sets.live_song_change_fallback"))
            onSecondary: () => surface.live.stayOnCurrentLiveSong()
            onPrimary: () => surface.live.applyPendingLiveSongChangeNow()
            progress: changeFill.value
        }
        LiveCountdownPromptFrame {
            objectName: "incomingLeadershipRequestPanel"
            visible: surface.kind === "incomingLeadership"
            anchors.fill: parent
            icon: LiveControlsStyle.leadership
            title: Tr.t("sets.live_leadership_request_title")
            message: Tr.t("sets.live_leadership_request_desc")
            secondaryLabel: Tr.t("sets.live_leadership_decline")
            primaryLabel: Tr.t("sets.live_leadership_accept")
            busy: surface.live && surface.live.isBusy
            onSecondary: () => surface.live.rejectLiveLeadershipRequest()
            onPrimary: () => surface.live.acceptLiveLeadershipRequest()
            progress: leadershipFill.value
        }
        LiveCountdownPromptFrame {
            objectName: "outgoingLeadershipRequestPanel"
            visible: surface.kind === "outgoingLeadership"
            anchors.fill: parent
            icon: LiveControlsStyle.waiting
            title: Tr.t("sets.live_leadership_waiting")
            message: Tr.t("sets.live_leadership_waiting_desc")
            secondaryLabel: Tr.t("sets.live_leadership_cancel")
            showPrimary: false
            busy: surface.live && surface.live.isBusy
            onSecondary: () => surface.live.cancelLiveLeadershipRequest()
            progress: leadershipFill.value
        }
        LiveLeaderPositionBanner {
            visible: surface.kind === "leaderPosition"
            anchors.fill: parent
            songTitle: surface.live ? surface.live.bannerTitle : ""
            expiresAt: surface.live ? surface.live.bannerExpiresAt : new Date()
            shown: surface.live && surface.live.bannerVisible
            remainingAt: () => surface.live ? surface.live.bannerRemaining() : 0
            onFollow: () => surface.live.followLeaderFromBanner()
            onDismiss: () => surface.live.dismissLeaderPositionBanner()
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
        if (kind === "songChange" && changeFillKey !== key) {
            changeFillKey = key
            changeFill.duration = Motion.ms(live.pendingChange.seconds * 1000)
            changeFill.value = 0
            changeFill.forward()
        }
        const incoming = kind === "incomingLeadership"
        if (incoming || kind === "outgoingLeadership") {
            const id = incoming ? live.incomingRequestId : live.outgoingRequestId
            const remaining = incoming ? live.incomingRemaining : live.outgoingRemaining
            if (live.leadershipFillRestarts(leadershipFillId, leadershipFillRemaining, id, remaining)) {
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
    readonly property var watched: live ? [kind, key, live.incomingRemaining, live.outgoingRemaining] : []
    onWatchedChanged: syncFills()
    Component.onCompleted: syncFills()
}
