import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The browser header's refresh: the refresh status (updated, or updates waiting with their
// apply button) and the refresh button, which shows the loader while a refresh runs.
Row {
    id: control

    property bool refreshing: false
    // "idle", "updated" or "updatesAvailable".
    property string status: "idle"
    property var refreshHandler: null
    property var applyHandler: null

    readonly property string statusText: status === "updated" ? Tr.t("common.updated")
        : status === "updatesAvailable" ? Tr.t("presentation.updates_available") : ""

    objectName: "songsRefreshControl"
    spacing: 0

    Item {
        id: statusPart
        objectName: control.status === "idle" ? "songs-refresh-idle" : "songs-refresh-" + control.statusText
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        height: 34
        width: statusRow.implicitWidth
        Behavior on width { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }

        Row {
            id: statusRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.statusText !== ""
                text: control.statusText
                textStyle: AppTextStyles.with(AppTextStyles.metadata(control.status === "updated" ? "#4ADE80" : "#FFB649", true), { weight: 800 })
                maximumLineCount: 1
            }
            WorkspacePillButton {
                objectName: "presentationApplyUpdatesButton"
                visible: control.status === "updatesAvailable"
                label: Tr.t("presentation.apply_updates")
                iconGlyph: WorkspaceGlyphs.apply
                foregroundColor: "#FFB649"
                backgroundColor: Qt.rgba(1, 0.714, 0.286, 0.14)
                borderColor: Qt.rgba(1, 0.714, 0.286, 0.34)
                handler: control.applyHandler
            }
            Item { width: control.status === "updatesAvailable" ? 8 : 0; height: 1 }
        }
        onObjectNameChanged: fade.restart()
        NumberAnimation {
            id: fade
            target: statusRow
            property: "opacity"
            from: 0
            to: 1
            duration: Motion.ms(180)
            easing.type: Easing.OutCubic
        }
    }

    WorkspacePillButton {
        objectName: "presentationRefreshSongsButton"
        anchors.verticalCenter: parent.verticalCenter
        label: Tr.t("common.refresh")
        iconGlyph: control.refreshing ? 0 : WorkspaceGlyphs.refresh
        leading: control.refreshing ? loader : null
        foregroundColor: "#B0B0CC"
        backgroundColor: Qt.rgba(1, 1, 1, 0.06)
        borderColor: Qt.rgba(1, 1, 1, 0.09)
        tintColor: Accent.secondary
        handler: control.refreshing ? null : control.refreshHandler
        Component {
            id: loader
            AppWaveformLoader { size: 17; color: "#B0B0CC"; barCount: 3 }
        }
    }
}
