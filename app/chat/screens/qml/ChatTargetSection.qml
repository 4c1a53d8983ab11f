import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// One section of the targets (`section` as the chat's targets state gives it): its title,
// description and count, its first items or all of them, and the show-more pill. On phones
// the items past the fourth of an expanded section come in one after another.
Column {
    id: root
    objectName: "chatTargetSection_" + (section.key || "")

    property var section: ({})
    property ChatTargetsState targets
    property bool board: true
    property var openHandler: null

    spacing: 12

    Row {
        width: parent.width
        spacing: 10
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.section.key === "sets" ? ChatScreenGlyphs.sets
                 : root.section.key === "orgs" ? ChatScreenGlyphs.organizations : ChatScreenGlyphs.members
            size: 20
            color: Accent.primary
        }
        Column {
            width: parent.width - 30 - count.width - 10
            AppText {
                text: root.section.title || ""
                textStyle: AppTextStyles.titleSmall
            }
            AppText {
                visible: root.board
                width: parent.width
                text: root.section.description || ""
                elide: Text.ElideRight
                textStyle: AppTextStyles.bodySmall
                color: "#8585A5"
            }
        }
        AppText {
            id: count
            objectName: "chatTargetSectionCount"
            anchors.verticalCenter: parent.verticalCenter
            text: String(root.section.count || 0)
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 900 })
            color: "#8585A5"
        }
    }
    Column {
        id: items
        width: parent.width
        spacing: 8
        clip: true
        Behavior on height { NumberAnimation { duration: Motion.ms(root.board ? 260 : 320); easing.type: Easing.OutCubic } }
        Repeater {
            model: root.section.items || []
            delegate: ChatTargetTile {
                id: tile
                required property var modelData
                width: items.width
                item: modelData
                avatarSize: root.board ? (modelData.kind === "member" ? 40 : 48) : (modelData.kind === "member" ? 40 : 44)
                enabledTile: !root.targets.opening || !root.board
                tapHandler: it => { if (root.openHandler) root.openHandler(it) }
                // Phones: the item appears after its delay, sliding down a little.
                property bool entered: root.board
                opacity: entered ? (enabledTile ? 1 : 0.58) : 0
                transform: Translate { y: tile.entered ? 0 : -tile.height * 0.04 }
                Behavior on opacity { enabled: !root.board; NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }
                Timer {
                    running: !root.board && !tile.entered
                    interval: Math.max(1, tile.modelData.delay || 0)
                    onTriggered: tile.entered = true
                }
            }
        }
    }
    WorkspacePillButton {
        objectName: "chatTargetShowMore_" + (root.section.key || "")
        visible: root.section.showsButton === true
        anchors.horizontalCenter: parent.horizontalCenter
        label: root.section.buttonLabel || ""
        iconGlyph: ChatScreenGlyphs.caretDown
        handler: root.targets.opening ? null : () => root.targets.toggle(root.section.key)
    }
}
