import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Setlists
import Melodeck.Chat

// The head of a conversation's information: the set's summary, or the avatar beside the
// title with the availability badge or the kind.
Column {
    id: block

    property ChatInfoState info

    spacing: 0

    // The set's summary.
    Column {
        objectName: "chatInfoSetSummary"
        visible: block.info.kind === "SETLIST"
        width: parent.width
        topPadding: 8
        bottomPadding: 8
        readonly property bool loaded: block.info.setPhase === "data"
        Rectangle {
            visible: parent.loaded
            width: typeLabel.implicitWidth + 20
            height: typeLabel.implicitHeight + 10
            radius: height / 2
            color: Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.12)
            AppText {
                id: typeLabel
                objectName: "chatInfoSetType"
                anchors.centerIn: parent
                text: block.info.setSummary.typeLabel || ""
                textFormat: Text.PlainText
                textStyle: AppTextStyles.labelMedium
                color: Accent.primary
            }
        }
        Item { visible: parent.loaded; width: 1; height: 12 }
        AppText {
            objectName: "chatInfoSetTitle"
            width: parent.width
            text: block.info.resolvedTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 20, weight: 700 })
        }
        Item { visible: parent.loaded; width: 1; height: 5 }
        Row {
            visible: parent.loaded
            spacing: 8
            ChatInfoButtonAvatar {
                visible: block.info.setSummary.hasOrganization === true
                kind: "ORG"
                organizationId: block.info.setSummary.organizationId
                title: block.info.setSummary.organizationName || ""
                size: 24
            }
            AppText {
                objectName: "chatInfoSetOrganization"
                anchors.verticalCenter: parent.verticalCenter
                text: block.info.setSummary.organizationName || ""
                textFormat: Text.PlainText
                textStyle: AppTextStyles.bodySmall
                color: "#8585A5"
            }
        }
        Item { visible: parent.loaded; width: 1; height: 24 }
        Loader {
            active: parent.loaded
            visible: active
            width: parent.width
            sourceComponent: SetEventSchedule {
                date: block.info.setSummary.date
                venueId: block.info.setSummary.venueId
            }
        }
        Item { visible: parent.loaded; width: 1; height: 20 }
        Rectangle {
            visible: parent.loaded
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.08)
        }
    }

    // The hero of a direct or organisation conversation.
    Row {
        objectName: "chatInfoHero"
        visible: block.info.kind !== "SETLIST"
        topPadding: 8
        bottomPadding: 8
        width: parent.width
        spacing: 16
        ChatInfoButtonAvatar {
            kind: block.info.kind
            organizationId: block.info.target.organizationId
            peer: block.info.peer
            title: block.info.resolvedTitle
            size: 64
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 80
            spacing: 6
            AppText {
                objectName: "chatInfoTitle"
                width: parent.width
                text: block.info.resolvedTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 20, weight: 700 })
            }
            // A direct conversation shows whether its peer can be written to.
            Rectangle {
                objectName: "chatInfoDmStatus"
                visible: block.info.kind === "DM"
                readonly property bool available: block.info.resolvedDmAvailability.isAvailable === true
                readonly property color tone: available ? "#4ADE80" : "#8585A5"
                width: status.implicitWidth + 18
                height: status.implicitHeight + 8
                radius: height / 2
                color: Qt.rgba(tone.r, tone.g, tone.b, 0.08)
                Row {
                    id: status
                    anchors.centerIn: parent
                    spacing: 6
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: parent.parent.available ? ChatScreenGlyphs.available : ChatScreenGlyphs.blocked
                        size: 13
                        color: parent.parent.tone
                    }
                    AppText {
                        objectName: "chatInfoDmStatusText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.parent.available ? Tr.t("chat.info_available") : Tr.t("chat.dm_status_unavailable")
                        textFormat: Text.PlainText
                        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { letterSpacing: 0 })
                        color: parent.parent.tone
                    }
                }
            }
            AppText {
                objectName: "chatInfoSubtitle"
                visible: block.info.kind !== "DM"
                width: parent.width
                text: block.info.heroSubtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: AppTextStyles.labelMedium
                color: "#B0B0CC"
            }
        }
    }
}
