import QtQuick
import Melodeck.Theme
import Melodeck.Conversation

// The time, with "Not sent" or "edited" before it and an own message's delivery icon after.
Row {
    id: root
    property string prefixes
    property string timeText
    property color color: "white"
    property bool mine: false
    property string delivery: "sent"
    spacing: 2
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: root.prefixes.length > 0 ? root.prefixes + "  " + root.timeText : root.timeText
        textStyle: AppTextStyles.labelSmall
        font.pixelSize: 10
        font.weight: Font.Bold
        color: AppTheme.withOpacity(root.color, 0.46)
    }
    AppIcon {
        visible: root.mine
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.delivery === "failed" ? ChatGlyphs.failed
               : root.delivery === "sending" ? ChatGlyphs.sending : ChatGlyphs.sent
        size: root.delivery === "failed" ? 12 : 10
        color: root.delivery === "failed" ? root.color : AppTheme.withOpacity(root.color, 0.58)
    }
}
