import QtQuick
import Melodeck.Theme

// A titled block of a conversation's information, with an optional count pill.
Column {
    id: section

    property string title
    property int count: -1
    default property alias content: body.data

    spacing: 12

    Row {
        spacing: 8
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: section.title
            textFormat: Text.PlainText
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
            color: "#B0B0CC"
        }
        Rectangle {
            objectName: "chatInfoSectionCount"
            visible: section.count >= 0
            anchors.verticalCenter: parent.verticalCenter
            width: countText.implicitWidth + 14
            height: 20
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.08)
            AppText {
                id: countText
                anchors.centerIn: parent
                text: String(section.count)
                textFormat: Text.PlainText
                textStyle: AppTextStyles.labelSmall
                color: "#F0F0FF"
            }
        }
    }
    Column {
        id: body
        width: section.width
        spacing: 8
    }
}
