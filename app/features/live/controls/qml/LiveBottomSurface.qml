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
            onFollow: () => surface.live.followLeaderFromBanner()
            onDismiss: () => surface.live.dismissLeaderPositionBanner()
        }
    }

    function signedSteps(steps) { return steps > 0 ? "+" + steps : String(steps || 0) }

    // The change's fill runs over its seconds and restarts only for another change.
    QtObject {
        id: changeFill
        property real value: 0
        property string shownKey: ""
    }
    NumberAnimation { id: changeRun; target: changeFill; property: "value"; from: 0; to: 1 }
    // A leadership panel's fill restarts for a new request or a longer time left.
    QtObject {
        id: leadershipFill
        property real value: 0
        property var shownId: null
        property real shownRemaining: 0
    }
    NumberAnimation { id: leadershipRun; target: leadershipFill; property: "value"; from: 0; to: 1 }

    function syncFills() {
        if (!live)
            return
        if (kind === "songChange" && changeFill.shownKey !== key) {
            changeFill.shownKey = key
            changeRun.stop()
            changeRun.duration = Motion.ms(live.pendingChange.seconds * 1000)
            changeRun.start()
        }
        const incoming = kind === "incomingLeadership"
        if (incoming || kind === "outgoingLeadership") {
            const id = incoming ? live.incomingRequestId : live.outgoingRequestId
            const remaining = incoming ? live.incomingRemaining : live.outgoingRemaining
            if (id !== leadershipFill.shownId || remaining > leadershipFill.shownRemaining) {
                leadershipRun.stop()
                if (remaining > 0) {
                    leadershipRun.duration = Motion.ms(remaining)
                    leadershipRun.start()
                } else {
                    leadershipFill.value = 1
                }
            }
            leadershipFill.shownId = id
            leadershipFill.shownRemaining = remaining
        }
    }
    readonly property var watched: live ? [kind, key, live.incomingRemaining, live.outgoingRemaining] : []
    onWatchedChanged: syncFills()
    Component.onCompleted: syncFills()
}
