import QtQuick
import Melodeck.Theme
import Melodeck.Core

// An organisation's round avatar: its image, with the initial while it loads or without one.
Item {
    id: avatar

    property real size: 56
    property string initial: "?"
    property string imageUrl
    property real fontSize: 19
    property color initialColor: "#F0F0FF"
    property color fill: Qt.rgba(1, 1, 1, 0.08)

    implicitWidth: size
    implicitHeight: size

    Component {
        id: initialView
        Rectangle {
            width: avatar.size
            height: avatar.size
            radius: avatar.size / 2
            color: avatar.fill
            AppText {
                objectName: "chatAvatarInitial"
                anchors.centerIn: parent
                text: avatar.initial
                textFormat: Text.PlainText
                textStyle: AppTextStyles.with(AppTextStyles.titleMedium,
                                              { size: avatar.fontSize, weight: 900 })
                color: avatar.initialColor
            }
        }
    }
    ApiCircularImage {
        anchors.fill: parent
        size: avatar.size
        url: avatar.imageUrl
        placeholder: initialView
    }
}
