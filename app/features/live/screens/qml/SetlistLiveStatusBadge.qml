import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// A set list's live status: a tinted pill with the status dot and, unless compact, its label.
// status: "live", "preparing" or "ready".
Rectangle {
    id: badge

    property string status: "live"
    property bool compact: false

    readonly property color statusColor: status === "ready" ? AppTheme.teal
        : status === "preparing" ? AppTheme.amber : AppTheme.liveRed
    readonly property string label: status === "ready" ? Tr.t("sets.live_ready")
        : status === "preparing" ? Tr.t("sets.live_preparing") : Tr.t("sets.live_badge")
    readonly property int duration: Motion.ms(220)

    implicitWidth: row.implicitWidth + (compact ? 12 : 16)
    implicitHeight: 22
    radius: height / 2
    color: Qt.rgba(statusColor.r, statusColor.g, statusColor.b, 0.16)
    border.color: Qt.rgba(statusColor.r, statusColor.g, statusColor.b, 0.45)
    border.width: 1
    Behavior on implicitWidth { NumberAnimation { duration: badge.duration } }
    Behavior on color { ColorAnimation { duration: badge.duration } }

    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Item {
            width: 8
            height: 8
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                // One dot per status; the old one fades out as the new one fades in.
                model: ["live", "preparing", "ready"]
                Loader {
                    required property string modelData
                    anchors.fill: parent
                    opacity: badge.status === modelData ? 1 : 0
                    visible: opacity > 0
                    active: visible
                    Behavior on opacity { NumberAnimation { duration: badge.duration } }
                    sourceComponent: modelData === "live" ? liveDot : steadyDot
                    Component { id: liveDot; SetlistLiveDot {} }
                    Component {
                        id: steadyDot
                        StaticStatusDot {
                            color: modelData === "ready" ? AppTheme.teal : AppTheme.amber
                        }
                    }
                }
            }
        }
        AppText {
            id: text
            visible: !badge.compact
            anchors.verticalCenter: parent.verticalCenter
            text: badge.label
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
            color: badge.statusColor
            maximumLineCount: 1
            Accessible.ignored: true
            onTextChanged: fadeIn.restart()
            NumberAnimation on opacity {
                id: fadeIn
                from: 0
                to: 1
                duration: badge.duration
            }
        }
    }
}
