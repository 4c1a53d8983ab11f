import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Library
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
                // Phones: the item appears after its delay, sliding down a little, on the
                // registry's clock.
                property bool entered: root.board || !(tile.modelData.delay > 0)
                readonly property real shown: root.board ? 1 : 1 - Math.pow(1 - fade.value, 3)
                opacity: (enabledTile ? 1 : 0.58) * shown
                transform: Translate { y: -tile.height * 0.04 * (1 - tile.shown) }
                ClockDelay {
                    id: wait
                    onElapsed: tile.entered = true
                }
                ClockAnimation {
                    id: fade
                    duration: Motion.ms(220)
                }
                onEnteredChanged: if (entered && !root.board) fade.forward()
                Component.onCompleted: {
                    if (!tile.entered)
                        wait.start(tile.modelData.delay)
                    else if (!root.board)
                        fade.forward()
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
