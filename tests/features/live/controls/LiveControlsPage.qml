import QtQuick
import Melodeck.Components
import Melodeck.LiveControls

// One live control at a time on a stand-in layer: `shows` names the control, the page's
// properties are what the layer would say.
Rectangle {
    id: page
    color: "#0D0D1A"
    property string shows: "bar"
    property bool leads: false
    property bool isStaged: false
    property bool isSessionLeader: false
    property bool isBusy: false
    property bool isPaused: false
    property bool syncEnabled: true
    property string badgeStatus: "live"
    property int songRequestCount: 0
    property bool hasInviteBroadcast: false
    property var strip: ({})
    property int bottomSurface: LiveSurface.LiveBar
    property string bottomSurfaceKey: "live-bar"
    property var pendingChange: ({})
    property var incomingRequestId: null
    property real incomingRemaining: 0
    property int overlay: LiveSurface.Hidden
    property string overlayHeading: ""
    property var songEntries: []
    property int songListSelection: -1
    property var calls: []

    QtObject {
        id: stand
        signal changed()
        readonly property bool leads: page.leads
        readonly property bool isStaged: page.isStaged
        readonly property bool isSessionLeader: page.isSessionLeader
        readonly property bool isBusy: page.isBusy
        readonly property string badgeStatus: page.badgeStatus
        readonly property bool hasInviteBroadcast: page.hasInviteBroadcast
        readonly property bool isLiveAddSongToolsOpen: false
        readonly property bool isLiveSongsToolsOpen: false
        readonly property var strip: page.strip
        readonly property var participants: [
            { user_id: 7, first_name: "Ann", last_name: "Lee", profile_photo_url: "", is_active: true },
            { user_id: 8, first_name: "Jonas", last_name: "Berg", profile_photo_url: "", is_active: true }]
        readonly property var participantThemeValues: ({})
        readonly property var leaderUserId: 8
        readonly property int bottomSurface: page.bottomSurface
        readonly property string bottomSurfaceKey: page.bottomSurfaceKey
        readonly property int overlay: page.overlay
        readonly property string overlayHeading: page.overlayHeading
        readonly property string setlistTitle: "Sunday Evensong"
        function record(name) { page.calls = page.calls.concat([name]) }
        function inviteAllLiveParticipants() { record("invite") }
        readonly property QtObject banner: QtObject {
            signal changed()
            readonly property bool visible: true
            readonly property string title: "Amazing Grace"
            readonly property date expiresAt: new Date(Date.now() + 5000)
            readonly property int durationMs: 5000
            function follow() { stand.record("follow") }
            function dismiss() { stand.record("dismiss") }
            function remaining() { return 5000 }
        }
        readonly property QtObject leadership: QtObject {
            signal changed()
            readonly property var incomingRequestId: page.incomingRequestId
            readonly property real incomingRemaining: page.incomingRemaining
            readonly property var outgoingRequestId: page.incomingRequestId
            readonly property real outgoingRemaining: page.incomingRemaining
            function request() { stand.record("requestLeadership") }
            function accept() { stand.record("accept") }
            function reject() { stand.record("decline") }
            function cancel() { stand.record("cancel") }
            function take() { stand.record("take") }
            function fillRestarts(previousId, previous, id, remaining) { return previousId !== id || remaining > previous }
        }
        readonly property QtObject navigation: QtObject {
            signal changed()
            readonly property var entries: page.songEntries
            readonly property int selection: page.songListSelection
            function select(index) { stand.record("select:" + index); return true }
            function apply(index) { stand.record("apply:" + index); return true }
            function dialogBodyHeight(height) { return Math.min(0.54 * height, Math.max(58 * entries.length, 58)) }
            function panelBodyHeight(height) { return Math.min(0.46 * height, Math.max(58 * entries.length, 58), 360) }
        }
        readonly property QtObject adding: QtObject {
            function show() { stand.record("addSong") }
        }
        readonly property QtObject join: QtObject {
            signal changed()
            function startStaged() { stand.record("start") }
            function joinRunning() { stand.record("join") }
        }
        readonly property QtObject follow: QtObject {
            signal changed()
            readonly property bool syncEnabled: page.syncEnabled
            readonly property var pendingChange: page.pendingChange
            function setSyncEnabled(value) { stand.record("sync:" + value) }
            function stay() { stand.record("stay") }
            function applyNow() { stand.record("now") }
        }
        readonly property QtObject exit: QtObject {
            signal changed()
            readonly property bool paused: page.isPaused
            function stop() { stand.record("stop") }
            function togglePause(paused) { stand.record("pause:" + paused) }
        }
        readonly property QtObject requests: QtObject {
            signal changed()
            readonly property int count: page.songRequestCount
            function create() { stand.record("requestSong") }
            function review() { stand.record("requests") }
            function resolve(id, accept, done) { stand.record((accept ? "accept:" : "reject:") + id); done(true) }
        }
    }
    readonly property QtObject live: stand

    QtObject {
        id: viewerStand
        readonly property string title: "Amazing Grace"
        readonly property int contextCount: 3
        function requestClose() { page.record("close") }
    }
    function record(name) { calls = calls.concat([name]) }

    Loader {
        id: bottom
        objectName: "bottomSurfaceHost"
        active: page.shows === "bar" || page.shows === "surface"
        x: 12
        width: parent.width - 24
        height: 68
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        sourceComponent: LiveBottomSurface { live: stand }
    }
    Loader {
        active: page.shows === "overlay"
        anchors.fill: parent
        sourceComponent: LiveViewerOverlay { live: stand; viewer: viewerStand }
    }
    Loader {
        active: page.shows === "list"
        x: 16
        y: 16
        width: Math.min(parent.width - 32, 380)
        sourceComponent: LiveSongNavigatorList { live: stand; height: implicitHeight }
    }
}
