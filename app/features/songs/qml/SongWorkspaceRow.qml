import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs

// A wide library row: the selection slot, what identifies the song (organisation, title with
// its import badge, alternative title, author) and a block of metadata (key, range,
// recordings, tags). Long presses reach the caller only for songs the user may edit.
SongListRowSurface {
    id: row

    property string songTitle
    property string alternativeTitle
    property string author
    property string organizationLine
    property string keyText
    property string range
    property string recordings
    property var tagLabels: []
    property int hiddenTagCount: 0
    property bool canEdit: true
    property bool isSelectionMode: false
    property string badgeKey
    property color badgeColor: "transparent"
    property bool badgeTappable: false
    property var markReviewedHandler: null
    property var rowTapHandler: null
    property var rowLongPressHandler: null

    minHeight: 74
    tapHandler: rowTapHandler
    longPressHandler: canEdit ? rowLongPressHandler : null

    readonly property textStyle tagStyle: AppTextStyles.with(AppTextStyles.metadata("#B0B0CC", true),
                                                             { weight: 700, lineHeight: 1.1 })

    Item {
        width: row.contentWidth
        implicitHeight: Math.max(songColumn.implicitHeight, metadata.implicitHeight)
        height: implicitHeight
        anchors.verticalCenter: parent.verticalCenter

        Item {
            id: slot
            objectName: "workspaceRowSelectionSlot"
            width: row.isSelectionMode ? 34 : 0
            Behavior on width { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }
            height: parent.height
            clip: true
            // Made while the slot is open: every row would carry it otherwise.
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: row.isSelectionMode || slot.width > 0
                sourceComponent: SongSelectionDot {
                    isSelected: row.isSelected
                    isSelectable: row.canEdit
                }
            }
        }
        Column {
            id: songColumn
            x: slot.width
            width: parent.width - x - metadata.width - 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "workspaceRowOrganization"
                width: parent.width
                text: row.organizationLine
                textStyle: AppTextStyles.with(AppTextStyles.metadata(Accent.primary, true), { weight: 700 })
                elide: Text.ElideRight
            }
            Row {
                width: parent.width
                spacing: 8
                AppText {
                    objectName: "workspaceRowTitle"
                    width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 8 : 0))
                    text: row.songTitle
                    textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 800 })
                    color: "#F0F0FF"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                SongStatusBadge {
                    id: badge
                    objectName: "workspaceRowBadge"
                    visible: row.badgeKey !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    label: row.badgeKey !== "" ? Tr.t(row.badgeKey) : ""
                    tint: row.badgeColor
                    handler: row.badgeTappable ? row.markReviewedHandler : null
                }
            }
            AppText {
                objectName: "workspaceRowAlternativeTitle"
                visible: text.length > 0
                width: parent.width
                text: row.alternativeTitle
                textStyle: AppTextStyles.metadata("#B0B0CC", false)
                elide: Text.ElideRight
            }
            AppText {
                objectName: "workspaceRowAuthor"
                width: parent.width
                text: row.author
                textStyle: AppTextStyles.metadata("#8585A5", false)
                elide: Text.ElideRight
            }
        }
        Row {
            id: metadata
            anchors.right: parent.right
            width: Math.min(390, implicitWidth)
            spacing: 16
            Column {
                width: 118
                spacing: 2
                SongWorkspaceMetadataLine { width: parent.width; label: Tr.t("songs.key"); value: row.keyText; isChord: true }
                SongWorkspaceMetadataLine { objectName: "workspaceRowRange"; width: parent.width; label: Tr.t("preview.range"); value: row.range; isChord: true }
                SongWorkspaceMetadataLine { width: parent.width; label: Tr.t("preview.recording"); value: row.recordings }
            }
            Column {
                width: 224
                spacing: 4
                AppText {
                    text: Tr.t("editor.tags")
                    textStyle: AppTextStyles.metadata("#8585A5", true)
                }
                AppText {
                    visible: row.tagLabels.length === 0 && row.hiddenTagCount === 0
                    text: "-"
                    textStyle: row.tagStyle
                }
                Flow {
                    width: parent.width
                    spacing: 5
                    Repeater {
                        model: row.hiddenTagCount > 0 ? row.tagLabels.concat(["+" + row.hiddenTagCount])
                                                      : row.tagLabels
                        delegate: Rectangle {
                            required property string modelData
                            objectName: "workspaceRowTag"
                            property string text: modelData
                            width: Math.min(224, pill.implicitWidth + 12)
                            height: pill.implicitHeight + 6
                            radius: height / 2
                            color: Qt.rgba(1, 1, 1, 0.06)
                            border.width: 1
                            border.color: Qt.rgba(1, 1, 1, 0.08)
                            AppText {
                                id: pill
                                x: 6
                                y: 3
                                width: parent.width - 12
                                text: modelData
                                textStyle: row.tagStyle
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                    }
                }
            }
            AppIcon {
                glyph: Glyphs.caretRight
                size: 16
                color: "#8585A5"
            }
        }
    }
}
