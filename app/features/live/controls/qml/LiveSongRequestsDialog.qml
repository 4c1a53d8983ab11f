import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// The leader's review of the song requests, grouped by where they go; each row is accepted
// or declined once, and keeps its status while the dialog is open.
PremiumDialog {
    id: dialog
    objectName: "liveSongRequestsDialog"
    property var live
    property var groups: []
    property var statuses: ({})
    title: Tr.t("sets.live_song_requests")
    maxWidth: 460
    primaryLabel: Tr.t("common.done")
    primaryHandler: () => close(true)
    closeHandler: () => close(undefined)

    function statusOf(id) { return statuses[id] || "pending" }
    function setStatus(id, status) {
        const next = Object.assign({}, statuses)
        next[id] = status
        statuses = next
    }
    function resolve(request, accept) {
        if (statusOf(request.id) !== "pending")
            return
        setStatus(request.id, accept ? "accepting" : "rejecting")
        live.requests.resolve(request.id, accept, done => {
            dialog.setStatus(request.id, done ? (accept ? "accepted" : "rejected") : "pending")
        })
    }

    Column {
        id: groupsColumn
        width: parent.width
        spacing: 16
        EmptyStateWidget {
            visible: dialog.groups.length === 0
            width: parent.width
            iconGlyph: LiveControlsStyle.songRequests
            title: Tr.t("sets.live_song_requests_empty")
            message: Tr.t("sets.live_song_requests_empty_desc")
        }
        Repeater {
            model: dialog.groups
            Column {
                id: group
                required property var modelData
                width: groupsColumn.width
                spacing: 8
                AppText {
                    text: Tr.t(group.modelData.position === "NOW" ? "sets.live_request_song_position_now"
                             : group.modelData.position === "NEXT" ? "sets.live_request_song_position_next"
                             : group.modelData.position === "END" ? "sets.live_request_song_position_end"
                             : "sets.live_request_song_position_unknown")
                    textStyle: AppTextStyles.labelLarge
                    color: "#B0B0CC"
                }
                Repeater {
                    model: group.modelData.requests
                    Rectangle {
                        id: row
                        required property var modelData
                        readonly property string status: dialog.statusOf(modelData.id)
                        readonly property bool narrow: ResponsiveContext.isMobile(dialog.Window.width)
                        // Wide, the buttons wrap under the title, at the end, where the title
                        // would not read on one line beside them (the longer labels of German).
                        readonly property bool stacked: !narrow
                            && titleProbe.implicitWidth > width - 14 - 10 - 10 - actions.implicitWidth
                        objectName: "liveSongRequestRow-" + modelData.id
                        width: group.width
                        height: stacked ? texts.implicitHeight + 8 + actions.implicitHeight + 24
                                        : Math.max(64, texts.implicitHeight + 24)
                        radius: 14
                        color: Qt.rgba(1, 1, 1, 0.04)
                        border.width: 1
                        border.color: status === "accepted" ? LiveControlsStyle.green
                                    : status === "rejected" ? LiveControlsStyle.red : Qt.rgba(1, 1, 1, 0.1)
                        AppText {
                            id: titleProbe
                            visible: false
                            text: row.modelData.title
                            textStyle: AppTextStyles.titleSmall
                        }
                        Column {
                            id: texts
                            x: 14
                            y: row.stacked ? 12 : (row.height - height) / 2
                            width: row.width - 14 - (row.stacked ? 14 : 10 + actions.width + 10)
                            AppText {
                                objectName: "liveSongRequestTitle"
                                width: parent.width
                                text: row.modelData.title
                                textStyle: AppTextStyles.titleSmall
                                wrapMode: Text.Wrap
                                maximumLineCount: row.narrow ? 4 : 2
                                elide: Text.ElideRight
                            }
                            AppText {
                                visible: text.length > 0
                                width: parent.width
                                text: row.modelData.subtitle
                                textStyle: AppTextStyles.bodySmall
                                color: "#B0B0CC"
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                        Row {
                            id: actions
                            objectName: "liveSongRequestActions"
                            x: row.width - 10 - width
                            y: row.stacked ? texts.y + texts.height + 8 : (row.height - height) / 2
                            spacing: 8
                            LivePromptActionButton {
                                objectName: "liveSongRequestDecline"
                                visible: row.status !== "accepted" && row.status !== "rejected"
                                glyph: LiveControlsStyle.close
                                label: Tr.t("sets.live_song_request_decline")
                                accentColor: LiveControlsStyle.red
                                onPressedHandler: row.status === "pending" ? () => dialog.resolve(row.modelData, false) : null
                            }
                            LivePromptActionButton {
                                objectName: "liveSongRequestAccept"
                                visible: row.status !== "accepted" && row.status !== "rejected"
                                glyph: LiveControlsStyle.check
                                label: Tr.t("sets.live_song_request_accept")
                                accentColor: LiveControlsStyle.green
                                busy: row.status === "accepting"
                                onPressedHandler: row.status === "pending" ? () => dialog.resolve(row.modelData, true) : null
                            }
                            Rectangle {
                                objectName: "liveSongRequestStatus"
                                visible: row.status === "accepted" || row.status === "rejected"
                                width: 32
                                height: 32
                                radius: 16
                                color: row.status === "accepted" ? LiveControlsStyle.green : LiveControlsStyle.red
                                Accessible.role: Accessible.Graphic
                                Accessible.name: Tr.t(row.status === "accepted" ? "sets.live_song_request_accepted" : "sets.live_song_request_rejected")
                                AppIcon {
                                    anchors.centerIn: parent
                                    glyph: row.status === "accepted" ? LiveControlsStyle.check : LiveControlsStyle.close
                                    size: 18
                                    color: "#0D0D1A"
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
