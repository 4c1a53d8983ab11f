import QtQuick
import Melodeck.Theme
import Melodeck.Conversation

// Stands where the composer would while the conversation can only be read.
Item {
    id: root
    property string message
    implicitHeight: box.height + 20
    Rectangle {
        id: box
        x: 12
        y: 8
        width: parent.width - 24
        height: Math.max(48, label.implicitHeight + 20)
        radius: 14
        color: "#15152B"
        Row {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 30; height: 30; radius: 15
                color: AppTheme.withOpacity("#FF6B9D", 0.14)
                AppIcon { anchors.centerIn: parent; glyph: ChatGlyphs.readOnly; size: 17; color: "#FF6B9D" }
            }
            AppText {
                id: label
                objectName: "chat-disabled-composer-message"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textStyle: AppTextStyles.labelSmall
                font.weight: Font.Bold
                color: "#B0B0CC"
            }
        }
    }
}
