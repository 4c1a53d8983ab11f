import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// Picks one set list or songbook of the conversation's organisation; closes with the record,
// or with nothing from the close button or the barrier.
PremiumDialog {
    id: dialog
    property string kind: "setlist"
    property var organizationId: -1

    objectName: kind === "songbook" ? "chat-songbook-picker" : "chat-set-picker"
    title: kind === "songbook" ? Tr.t("chat.attach_songbook_title") : Tr.t("chat.attach_set_title")
    maxWidth: 440
    contentTopPadding: 24
    contentBottomPadding: 8

    ChatAttachmentPickerState {
        id: picker
        objectName: "chat-picker-state"
        kind: dialog.kind
        organizationId: dialog.organizationId
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 12
        AppSearchField {
            id: search
            width: parent.width
            hintText: dialog.kind === "songbook" ? Tr.t("chat.attach_songbook_search") : Tr.t("chat.attach_set_search")
            showClear: picker.query.length > 0
            clearHandler: () => { search.text = ""; picker.query = ""; search.input.forceActiveFocus() }
            onEdited: text => picker.query = text
        }
        Item {
            width: parent.width
            height: Math.max(200, (dialog.Window.height || 600) / 2)
            Column {
                visible: picker.phase === "loading"
                width: parent.width
                spacing: 10
                Repeater {
                    model: 5
                    delegate: SkeletonBox { width: parent.width; height: 70; radius: 18 }
                }
            }
            EmptyStateWidget {
                anchors.centerIn: parent
                width: parent.width
                visible: picker.phase === "error"
                iconGlyph: ChatGlyphs.failed
                title: Tr.t("chat.load_error")
                message: picker.errorMessage
                actionLabel: Tr.t("common.retry")
                actionHandler: () => picker.retry()
            }
            EmptyStateWidget {
                anchors.centerIn: parent
                width: parent.width
                visible: picker.phase === "data" && picker.items.length === 0
                iconGlyph: dialog.kind === "songbook" ? ChatGlyphs.songbook : ChatGlyphs.setlist
                title: picker.emptyTitle
                message: picker.emptyMessage
            }
            ListView {
                anchors.fill: parent
                visible: picker.phase === "data"
                clip: true
                spacing: 10
                model: picker.items
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    objectName: "chat-picker-tile-" + modelData.index
                    width: ListView.view.width
                    height: tileRow.implicitHeight + 24
                    radius: 18
                    color: tap.pressed ? "#23233F" : "#15152B"
                    Row {
                        id: tileRow
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24
                        spacing: 12
                        Rectangle {
                            width: 44; height: 44
                            radius: dialog.kind === "songbook" ? 12 : 22
                            anchors.verticalCenter: parent.verticalCenter
                            color: dialog.kind === "songbook" ? (tile.modelData.coverColor || "#0F172A").split(";")[0]
                                                              : Qt.rgba(1, 1, 1, 0.08)
                            AppIcon {
                                anchors.centerIn: parent
                                visible: dialog.kind === "songbook"
                                glyph: ChatGlyphs.songbook
                                size: 22
                                color: Qt.rgba(1, 1, 1, 0.78)
                            }
                            Column {
                                anchors.centerIn: parent
                                visible: dialog.kind !== "songbook"
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: tile.modelData.month || ""
                                    textStyle: AppTextStyles.labelSmall
                                    font.pixelSize: (tile.modelData.day || "").length > 0 ? 8 : 7
                                    font.weight: Font.Black
                                    color: "#B0B0CC"
                                }
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    visible: text.length > 0
                                    text: tile.modelData.day || ""
                                    textStyle: AppTextStyles.labelLarge
                                    font.pixelSize: 16
                                    font.weight: Font.Black
                                    color: "#F0F0FF"
                                }
                            }
                        }
                        Column {
                            width: parent.width - 44 - 12 - 22 - 10
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                width: parent.width
                                text: tile.modelData.organizationName
                                elide: Text.ElideRight
                                textStyle: AppTextStyles.labelSmall
                                font.weight: Font.ExtraBold
                                color: "#8585A5"
                            }
                            AppText {
                                width: parent.width
                                topPadding: 3
                                text: tile.modelData.title
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                textStyle: AppTextStyles.bodyMedium
                                font.weight: Font.ExtraBold
                                color: "#F0F0FF"
                            }
                            AppText {
                                visible: text.length > 0
                                width: parent.width
                                topPadding: 3
                                text: tile.modelData.line
                                elide: Text.ElideRight
                                textStyle: AppTextStyles.bodySmall
                                font.weight: Font.DemiBold
                                color: "#B0B0CC"
                            }
                        }
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: ChatGlyphs.forward; size: 22; color: "#8585A5" }
                    }
                    TapHandler {
                        id: tap
                        onTapped: dialog.close(picker.pick(tile.modelData.index))
                    }
                }
            }
        }
    }
}
