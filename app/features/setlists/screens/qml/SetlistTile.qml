import QtQuick
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs
import Melodeck.Setlists

// The large row of a set list in the set-list screens: owner, type and title, the date badge
// (or, in selection mode, the selection dot), song count and venue and, for a set of an
// organisation, its participants with a Join button and the live badge.
T.AbstractButton {
    id: tile

    property var setlist
    property var tapHandler: null
    property var longPressHandler: null
    property bool isSelectionMode: false
    property bool canSelect: true
    property bool isSelected: false
    property bool isPast: false
    property bool omitBottomSpacing: false

    readonly property alias tileState: tileData

    objectName: "setlistTile"
    hoverEnabled: true
    implicitWidth: 360
    implicitHeight: card.implicitHeight + (omitBottomSpacing ? 0 : 12)
    onClicked: if (tapHandler) tapHandler()
    onPressAndHold: if (longPressHandler) longPressHandler()

    SetlistTileState {
        id: tileData
        setlist: tile.setlist
        isPast: tile.isPast
        isSelectionMode: tile.isSelectionMode
    }

    background: Item {}
    contentItem: Item {
        Rectangle {
            id: card
            width: tile.width
            implicitHeight: content.implicitHeight + 32
            // Given more height (a grid row of taller tiles), the card fills it.
            height: Math.max(implicitHeight, tile.height - (tile.omitBottomSpacing ? 0 : 12))
            radius: 18
            color: tile.isSelected ? AppTheme.lerp("#0D0D1A", Accent.primary, 0.14)
                                   : AppTheme.lerp("#0D0D1A", "white", 0.055)
            border.width: tile.isSelected ? 1.5 : 1
            border.color: tile.isSelected ? AppTheme.withOpacity(Accent.primary, 0.6) : Qt.rgba(1, 1, 1, 0.07)
            Behavior on color { ColorAnimation { duration: Motion.ms(180) } }
            Behavior on border.color { ColorAnimation { duration: Motion.ms(180) } }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: AppTheme.overlayColor(tile.down, tile.hovered, tile.visualFocus)
            }

            Column {
                id: content
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12

                Item {
                    width: parent.width
                    height: Math.max(header.implicitHeight, rightSlot.height)
                    Column {
                        id: header
                        width: parent.width - rightSlot.width - 12
                        spacing: 6
                        Row {
                            width: parent.width
                            spacing: 8
                            SetOwnershipChip {
                                objectName: "setOwnershipChip"
                                width: Math.min(implicitWidth, parent.width * 0.6)
                                name: tileData.ownershipName
                                initial: tileData.ownershipInitial
                                imageUrl: tileData.ownershipImageUrl
                            }
                            AppText {
                                objectName: "setlistTypeLabel"
                                anchors.verticalCenter: parent.verticalCenter
                                text: tileData.typeLabel
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800, letterSpacing: 0.8 })
                                color: Accent.primary
                            }
                        }
                        AppText {
                            objectName: "setlistTitle"
                            width: parent.width
                            text: tileData.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { size: 17, weight: 800 })
                            color: tile.isPast ? AppTheme.textSecondary : "white"
                        }
                    }
                    Item {
                        id: rightSlot
                        anchors.right: parent.right
                        width: Math.max(dateBadge.width, 56)
                        height: tile.isSelectionMode ? 56 : dateBadge.implicitHeight
                        Behavior on height { NumberAnimation { duration: Motion.ms(220) } }
                        SetlistDateBadge {
                            id: dateBadge
                            objectName: "setlistDateBadge"
                            anchors.right: parent.right
                            opacity: tile.isSelectionMode ? 0 : 1
                            visible: opacity > 0
                            Behavior on opacity { NumberAnimation { duration: Motion.ms(220) } }
                            monthText: tileData.monthText
                            dayText: tileData.dayText
                            timeText: tileData.timeText
                        }
                        SongTileMarker {
                            objectName: "setlistSelectionDot"
                            anchors.centerIn: parent
                            width: 26
                            height: 26
                            opacity: tile.isSelectionMode ? 1 : 0
                            visible: opacity > 0
                            Behavior on opacity { NumberAnimation { duration: Motion.ms(220) } }
                            isSelectable: tile.canSelect
                            isSelected: tile.isSelected
                            readOnlyIcon: 0xE308
                        }
                    }
                }

                Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.07) }
                Flow {
                    width: parent.width
                    spacing: 16
                    SetMetaItem {
                        objectName: "setlistSongCount"
                        glyph: 0xE33C
                        label: tileData.songCountText
                    }
                    SetMetaItem {
                        objectName: "setlistVenue"
                        visible: tileData.venueName.length > 0
                        glyph: 0xE316
                        label: tileData.venueName
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.07) }

                Item {
                    objectName: "setlistParticipantsLine"
                    visible: tileData.isOrganizationSet
                    width: parent.width
                    height: visible ? Math.max(32, participantsRow.implicitHeight) : 0
                    SetlistParticipantsRow {
                        id: participantsRow
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tileData.participants.length > 0
                        participants: tileData.participants
                        overflowCount: tileData.overflowCount
                        joiningUserId: tileData.joiningUserId
                        joinGeneration: tileData.joinGeneration
                    }
                    AppText {
                        objectName: "setlistNoParticipants"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tileData.participants.length === 0
                        text: Tr.t("dashboard.no_participants")
                        font.italic: true
                        textStyle: AppTextStyles.bodySmall
                        color: AppTheme.textSecondary
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Loader {
                            active: tileData.hasActiveSession && tileData.liveBadge.toString().length > 0
                            visible: active
                            anchors.verticalCenter: parent.verticalCenter
                            source: tileData.liveBadge
                        }
                        AppGradientPillButton {
                            objectName: "setlistJoinButton"
                            visible: tileData.canJoin
                            anchors.verticalCenter: parent.verticalCenter
                            label: Tr.t("sets.join")
                            uppercase: true
                            fontSize: 12
                            handler: () => tileData.join()
                        }
                    }
                }
            }
        }
    }
}
