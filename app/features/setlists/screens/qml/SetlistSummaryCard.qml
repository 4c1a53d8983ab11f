import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// A set list in 94 pixels: the date block, the organisation line, the title with the live
// badge, the song count and up to four participants, and a selection indicator when asked.
// Inputs as the shell's set-list port lists them.
T.AbstractButton {
    id: card

    property var setlist
    property string organizationName
    property bool selected: false
    property bool showsSelectionIndicator: false
    property var tapHandler: null

    readonly property string shownOrganization: organizationName.length > 0 ? organizationName
                                                                            : tileData.organizationListName

    objectName: "setlistSummaryCard"
    hoverEnabled: true
    implicitWidth: 320
    implicitHeight: 94
    onClicked: if (tapHandler) tapHandler()

    SetlistTileState {
        id: tileData
        setlist: card.setlist
    }

    background: Rectangle {
        radius: 18
        color: card.selected ? AppTheme.lerp("#0D0D1A", Accent.primary, 0.14)
                             : AppTheme.lerp("#0D0D1A", "white", 0.055)
        border.width: card.selected ? 1.5 : 1
        border.color: card.selected ? AppTheme.withOpacity(Accent.primary, 0.6) : Qt.rgba(1, 1, 1, 0.07)
        Behavior on color { ColorAnimation { duration: Motion.ms(180) } }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(card.down, card.hovered, card.visualFocus)
        }
    }
    contentItem: Item {
        Row {
            x: 14
            width: card.width - 28
            height: card.height
            spacing: 14

            Column {
                objectName: "summaryDateBlock"
                width: 48
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width
                    visible: tileData.hasDate
                    horizontalAlignment: Text.AlignHCenter
                    text: tileData.hasDate ? tileData.monthText : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800, letterSpacing: 0.8 })
                    color: Accent.primary
                }
                AppText {
                    width: parent.width
                    visible: tileData.hasDate && text.length > 0
                    horizontalAlignment: Text.AlignHCenter
                    text: tileData.hasDate ? tileData.dayText : ""
                    textFormat: Text.PlainText
                    textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 24, weight: 800, lineHeight: 1.0 })
                    color: "white"
                }
            }
            Column {
                width: parent.width - 48 - 14 - (indicator.visible ? indicator.width + 14 : 0)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                AppText {
                    objectName: "summaryOrganization"
                    width: parent.width
                    visible: card.shownOrganization.length > 0
                    text: card.shownOrganization
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: AppTextStyles.metadata(Accent.primary, true)
                }
                Row {
                    width: parent.width
                    spacing: 8
                    AppText {
                        objectName: "summaryTitle"
                        width: Math.min(implicitWidth, parent.width - (badge.active ? badge.width + 8 : 0))
                        text: tileData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 800 })
                        color: "white"
                    }
                    Loader {
                        id: badge
                        active: tileData.hasActiveSession && tileData.liveBadge.toString().length > 0
                        visible: active
                        anchors.verticalCenter: parent.verticalCenter
                        source: tileData.liveBadge
                    }
                }
                Row {
                    width: parent.width
                    spacing: 8
                    height: 22
                    AppText {
                        objectName: "summarySongCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: tileData.songCountText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700, letterSpacing: 0.6 })
                        color: AppTheme.textSecondary
                    }
                    AppText {
                        visible: tileData.cardParticipants.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u00B7"
                        color: AppTheme.textSecondary
                    }
                    Item {
                        objectName: "summaryParticipants"
                        visible: tileData.cardParticipants.length > 0
                        width: tileData.cardParticipants.length > 0 ? (tileData.cardParticipants.length - 1) * 14 + 22 : 0
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: tileData.cardParticipants
                            SetlistParticipantAvatar {
                                required property var modelData
                                required property int index
                                x: index * 14
                                z: 4 - index
                                size: 22
                                participant: modelData
                            }
                        }
                    }
                }
            }
            Rectangle {
                id: indicator
                objectName: "summarySelectionIndicator"
                visible: card.showsSelectionIndicator
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 12
                color: card.selected ? Accent.primary : "transparent"
                border.width: card.selected ? 0 : 1.5
                border.color: Qt.rgba(1, 1, 1, 0.3)
                Behavior on color { ColorAnimation { duration: Motion.ms(160) } }
                AppIcon {
                    anchors.centerIn: parent
                    visible: card.selected
                    glyph: Icons.check
                    size: 14
                    color: AppTheme.maxContrast([Accent.primary])
                }
            }
        }
    }
}
