import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation
import Melodeck.Viewer

// A shared song, songbook or set list inside a bubble. Only an accessible card opens.
Rectangle {
    id: card
    property var attachment: ({})
    property color textColor: "white"
    property bool interactive: true
    readonly property bool accessible: attachment.accessible === true
    readonly property color cardColor: accessible ? textColor : AppTheme.withOpacity("#8585A5", 0.72)

    objectName: "chat-attachment-card"
    implicitHeight: Math.max(76, texts.implicitHeight + 20)
    height: implicitHeight
    radius: 14
    color: Qt.rgba(0, 0, 0, accessible ? 0.18 : 0.32)
    opacity: accessible ? 1 : 0.72

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 12
            color: card.attachment.type === "song" ? Qt.rgba(0, 0, 0, 0.18) : Qt.rgba(1, 1, 1, 0.08)
            border.color: Qt.rgba(1, 1, 1, 0.12)
            Column {
                anchors.centerIn: parent
                visible: card.attachment.type === "setlist"
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: card.attachment.month || ""
                    textStyle: AppTextStyles.labelSmall
                    font.pixelSize: (card.attachment.day || "").length > 0 ? 8 : 7
                    font.weight: Font.Black
                    color: "#B0B0CC"
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, 40)
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text.length > 0
                    text: card.attachment.day || ""
                    textStyle: AppTextStyles.labelLarge
                    font.pixelSize: 16
                    font.weight: Font.Black
                    color: "#F0F0FF"
                }
            }
            AppIcon {
                anchors.centerIn: parent
                visible: card.attachment.type !== "setlist"
                glyph: card.attachment.type === "songbook" ? ChatGlyphs.songbook : ChatGlyphs.song
                size: 22
                color: Qt.rgba(1, 1, 1, 0.78)
            }
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 54
            AppText {
                width: parent.width
                text: card.attachment.title || ""
                textStyle: AppTextStyles.labelMedium
                font.weight: Font.Black
                color: card.cardColor
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            AppText {
                visible: text.length > 0
                width: parent.width
                topPadding: 3
                text: card.attachment.subtitle || ""
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.withOpacity(card.cardColor, 0.68)
                // The author and the original key take a second line where a language needs it.
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            AppText {
                visible: text.length > 0
                width: parent.width
                topPadding: 5
                text: card.accessible ? (card.attachment.meta || "") : Tr.t("chat.dm_status_unavailable")
                textStyle: AppTextStyles.labelSmall
                font.weight: Font.ExtraBold
                color: card.accessible ? AppTheme.withOpacity(card.cardColor, 0.5) : "#8585A5"
                elide: Text.ElideRight
            }
        }
    }
    TapHandler {
        enabled: card.accessible && card.interactive
        onTapped: {
            const plan = ChatAttachmentOpening.plan(card.attachment, card.Window.width)
            if (plan.action === "songOverlay")
                SongPreviewOverlays.show(plan.properties)
            else if (plan.action === "page" && NavigatorKey.navigator)
                NavigatorKey.navigator.push(plan.page, plan.properties)
        }
    }
}
