import QtQuick
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// One library's card in the bulk delete dialog: its picture, name and song count, and its
// button (or the lock when the user may not delete there).
Rectangle {
    id: card

    // { key, label, imageUrl, personal, canDelete, total, remaining, completed, deleting, error }
    property var group: ({})
    property bool compact: false
    property bool busy: false
    // Takes whether to ask first.
    property var deleteHandler: null

    readonly property bool completed: !!group.completed
    readonly property bool failed: !completed && (group.error || "") !== ""
    readonly property real inset: compact ? 16 : 14

    objectName: "bulkDeleteGroup_" + group.key
    implicitHeight: content.implicitHeight + 2 * inset
    radius: 16
    color: AppTheme.card
    border.width: 1
    border.color: AppTheme.withOpacity(AppTheme.outline, 0.5)

    Column {
        id: content
        x: card.inset
        y: card.inset
        width: card.width - 2 * card.inset
        spacing: 12

        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                id: picture
                width: 42
                height: 42
                radius: 12
                color: AppTheme.withOpacity(Accent.primary, 0.16)
                clip: true
                anchors.verticalCenter: parent.verticalCenter
                ApiImage {
                    anchors.fill: parent
                    url: card.group.imageUrl || ""
                    placeholder: Component {
                        Item {
                            AppIcon {
                                anchors.centerIn: parent
                                glyph: card.group.personal ? LibraryGlyphs.personal : LibraryGlyphs.organization
                                size: 22
                                color: Accent.primary
                            }
                        }
                    }
                }
            }
            Column {
                width: parent.width - picture.width - 12 - (trailing.visible ? trailing.width + 12 : 0)
                spacing: 2
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width
                    text: card.group.label || ""
                    elide: Text.ElideRight
                    textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { weight: 700 })
                    color: "white"
                }
                AppText {
                    objectName: "bulkDeleteGroupCount"
                    width: parent.width
                    text: Tr.plural("recently_deleted.selected_songs_count",
                                    card.completed ? card.group.total : card.group.remaining)
                    textStyle: AppTextStyles.bodySmall
                    color: "#8585A5"
                }
            }
            Item {
                id: trailing
                visible: !card.group.canDelete || !card.compact
                width: card.group.canDelete ? 176 : lockRow.width
                height: card.group.canDelete ? 40 : lockRow.height
                anchors.verticalCenter: parent.verticalCenter
                Row {
                    id: lockRow
                    visible: !card.group.canDelete
                    spacing: 6
                    AppIcon {
                        glyph: LibraryGlyphs.lock
                        size: 18
                        color: "#8585A5"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppText {
                        visible: !card.compact
                        text: Tr.t("recently_deleted.no_delete_permission_short")
                        textStyle: AppTextStyles.bodySmall
                        color: "#8585A5"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Loader {
                    active: card.group.canDelete && !card.compact
                    anchors.fill: parent
                    sourceComponent: groupButton
                }
            }
        }
        AppText {
            visible: !card.group.canDelete && card.compact
            width: parent.width
            text: Tr.t("recently_deleted.no_delete_permission")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodySmall
            color: "#8585A5"
        }
        AppText {
            objectName: "bulkDeleteGroupError"
            visible: card.group.canDelete && card.failed
            width: parent.width
            text: card.group.error || ""
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodySmall
            color: "#FF5555"
        }
        Loader {
            active: card.group.canDelete && card.compact
            visible: active
            width: parent.width
            height: 44
            sourceComponent: groupButton
        }
    }

    Component {
        id: groupButton
        AppButton {
            objectName: "bulkDeleteGroupButton"
            buttonHeight: parent ? parent.height : 40
            fontSize: 14
            iconSize: 18
            label: card.completed ? Tr.t("recently_deleted.group_delete_complete_short")
                                  : card.failed ? Tr.t("common.retry") : Tr.t("common.delete")
            iconGlyph: card.completed ? Glyphs.check : card.failed ? LibraryGlyphs.retry : LibraryGlyphs.trash
            isDestructive: !card.completed
            color: card.completed ? AppTheme.card : undefined
            iconColor: card.completed ? "#4ADE80" : undefined
            textColor: card.completed ? "#4ADE80" : undefined
            keepEnabledLook: card.completed
            handler: card.completed || card.busy ? null
                                                : () => card.deleteHandler(!card.failed)
        }
    }
}
