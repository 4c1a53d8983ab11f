import QtQuick
import QtQuick.Controls as C
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// The content of a conversation's information by kind: the availability note of a direct
// conversation, the organisation's members, or the set's participants, songs and actions
// (one column, or two beside each other in a wide pane).
Item {
    id: body

    property ChatInfoState info
    property bool splitLayout: false
    property bool showOpenSet: false
    property var openSetHandler: null
    property real paneHeight: 0

    implicitHeight: splitLayout ? paneHeight : column.implicitHeight

    function openSet() {
        if (body.openSetHandler) {
            body.openSetHandler()
            return
        }
        body.info.dispatchOpenSet()
        if (NavigatorKey.navigator)
            NavigatorKey.navigator.pop(null)
    }
    function leave() {
        body.info.requestLeave()
    }
    // A pane holds a body for each layout: the one shown asks.
    Connections {
        target: body.info
        enabled: body.visible
        function onLeaveConfirmationRequested() {
            AppDialogs.showAppDialog(confirm, {
                title: Tr.t("sets.remove_participant_title"),
                message: Tr.t("sets.remove_yourself_desc"),
                confirmLabel: Tr.t("common.remove"),
                destructive: true
            }).then(ok => { if (ok === true) body.info.leaveConfirmed() })
        }
    }
    Component { id: confirm; ConfirmationDialog {} }

    Component {
        id: people
        Flow {
            property var list: []
            spacing: 20
            Repeater {
                model: parent.list
                delegate: ChatParticipantTile {
                    required property var modelData
                    person: modelData
                }
            }
        }
    }
    Component {
        id: emptyText
        AppText {
            property string message
            text: message
            textFormat: Text.PlainText
            font.italic: true
            textStyle: AppTextStyles.bodySmall
            color: Qt.rgba(1, 1, 1, 0.45)
        }
    }
    Component {
        id: participantsSection
        ChatInfoSection {
            title: Tr.t("sets.participants")
            count: body.info.participants.length
            Loader {
                width: parent.width
                sourceComponent: body.info.participants.length > 0 ? people : emptyText
                onLoaded: {
                    if (item.list !== undefined) item.list = Qt.binding(() => body.info.participants)
                    else item.message = Qt.binding(() => Tr.t("sets.no_participants"))
                }
            }
        }
    }
    Component {
        id: songsSection
        ChatInfoSection {
            title: Tr.t("sets.songs")
            count: body.info.songs.length
            Loader {
                width: parent.width
                active: body.info.songs.length === 0
                visible: active
                sourceComponent: emptyText
                onLoaded: item.message = Qt.binding(() => Tr.t("sets.empty_songs"))
            }
            Repeater {
                model: body.info.songs
                delegate: Row {
                    required property var modelData
                    objectName: "chatInfoSong_" + modelData.position
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        width: 32
                        height: 32
                        radius: 10
                        color: Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.12)
                        AppText {
                            anchors.centerIn: parent
                            text: String(modelData.position)
                            textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 900 })
                            color: Accent.primary
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 44
                        spacing: 2
                        AppText {
                            width: parent.width
                            text: modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 800 })
                            color: "#F0F0FF"
                        }
                        AppText {
                            objectName: "chatInfoSongDetail"
                            visible: text !== ""
                            width: parent.width
                            text: modelData.detail
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
                            color: "#8585A5"
                        }
                    }
                }
            }
        }
    }
    Component {
        id: setActions
        ChatInfoSetActions {
            info: body.info
            showOpenSet: body.showOpenSet
            openHandler: () => body.openSet()
            leaveHandler: () => body.leave()
        }
    }

    // One column: what the kind shows, in order.
    Column {
        id: column
        visible: !body.splitLayout
        x: 20
        width: parent.width - 40
        spacing: 24
        bottomPadding: 32

        AppText {
            objectName: "chatInfoDmMessage"
            visible: body.info.kind === "DM" && text !== ""
            width: parent.width
            topPadding: 8
            text: body.info.dmMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
            color: "#B0B0CC"
        }

        ChatInfoSection {
            objectName: "chatInfoMembers"
            visible: body.info.kind === "ORG"
            width: parent.width
            title: body.info.membersPhase === "none" ? Tr.t("chat.info_details") : Tr.t("profile.sections.members")
            count: body.info.membersPhase === "data" ? body.info.members.length : -1
            AppLoadingState { visible: body.info.membersPhase === "loading"; size: 22 }
            AppText {
                visible: body.info.membersPhase === "error"
                text: Tr.t("chat.load_error")
                textFormat: Text.PlainText
                textStyle: AppTextStyles.bodySmall
            }
            Loader {
                width: parent.width
                active: body.info.membersPhase === "none"
                        || (body.info.membersPhase === "data" && body.info.members.length === 0)
                visible: active
                sourceComponent: emptyText
                onLoaded: item.message = Qt.binding(() => body.info.membersPhase === "none"
                                                    ? Tr.t("chat.info_unavailable") : Tr.t("chat.info_no_members"))
            }
            Loader {
                width: parent.width
                active: body.info.membersPhase === "data" && body.info.members.length > 0
                visible: active
                sourceComponent: people
                onLoaded: item.list = Qt.binding(() => body.info.members)
            }
        }

        Loader {
            visible: body.info.kind === "SETLIST"
            active: visible
            width: parent.width
            sourceComponent: Column {
                width: parent ? parent.width : 0
                spacing: 24
                AppLoadingState { visible: body.info.setPhase === "loading"; size: 22 }
                AppText {
                    visible: body.info.setPhase === "error"
                    text: Tr.t("chat.load_error")
                    textFormat: Text.PlainText
                    textStyle: AppTextStyles.bodySmall
                }
                ChatInfoSection {
                    visible: body.info.setPhase === "none"
                    width: parent.width
                    title: Tr.t("chat.info_details")
                    Loader { sourceComponent: emptyText; onLoaded: item.message = Qt.binding(() => Tr.t("chat.info_unavailable")) }
                }
                Loader { active: body.info.setPhase === "data"; visible: active; width: parent.width; sourceComponent: participantsSection }
                Loader { active: body.info.setPhase === "data"; visible: active; width: parent.width; sourceComponent: songsSection }
                Loader { active: body.info.setPhase === "data"; visible: active; width: parent.width; sourceComponent: setActions }
            }
        }
    }

    // Two columns in a wide pane: the summary and the participants over the actions, the songs
    // beside them.
    Loader {
        anchors.fill: parent
        active: body.splitLayout
        visible: active
        sourceComponent: Row {
            C.ScrollView {
                id: left
                width: (parent.width - 1) / 2
                height: parent.height
                contentWidth: availableWidth
                Item {
                    width: left.availableWidth
                    implicitHeight: Math.max(left.height, top.implicitHeight + bottomBlock.implicitHeight + 52)
                    Column {
                        id: top
                        y: 20
                        x: 20
                        width: parent.width - 40
                        spacing: 12
                        ChatInfoHeaderBlock { width: parent.width; info: body.info }
                        AppText {
                            visible: body.info.setPhase === "none"
                            text: Tr.t("chat.info_unavailable")
                            font.italic: true
                            textStyle: AppTextStyles.bodySmall
                            color: Qt.rgba(1, 1, 1, 0.45)
                        }
                        Loader { active: body.info.setPhase === "data"; visible: active; width: parent.width; sourceComponent: participantsSection }
                    }
                    Loader {
                        id: bottomBlock
                        x: 20
                        width: parent.width - 40
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 20
                        active: body.info.setPhase === "data"
                        sourceComponent: setActions
                    }
                }
            }
            Rectangle { width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.08) }
            C.ScrollView {
                id: right
                width: (parent.width - 1) / 2
                height: parent.height
                contentWidth: availableWidth
                Column {
                    width: right.availableWidth
                    topPadding: 20
                    bottomPadding: 20
                    Loader { x: 20; width: parent.width - 40; active: body.info.setPhase === "data"; sourceComponent: songsSection }
                }
            }
        }
    }
}
