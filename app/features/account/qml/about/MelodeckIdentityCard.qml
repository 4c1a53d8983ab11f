import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// The product's identity: the logo and the wordmark, then the running version and build
// once they are known.
Column {
    id: card
    objectName: "melodeckIdentityCard"

    property string versionText

    width: parent ? parent.width : 400
    spacing: 10

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        Image {
            width: 36
            height: 48
            source: "qrc:/Melodeck/Auth/assets/app_logo.png"
            fillMode: Image.PreserveAspectCrop
            clip: true
            sourceSize: Qt.size(72, 96)
            Accessible.ignored: true
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, card.width - 40)
            text: "MELODECK"
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge,
                                          { size: 18, weight: 300, letterSpacing: 5.8, lineHeight: 1 })
            color: "white"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            maximumLineCount: 1
        }
    }
    Rectangle {
        objectName: "versionPill"
        visible: card.versionText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: version.implicitWidth + 24
        height: version.implicitHeight + 10
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.2)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)
        AppText {
            id: version
            anchors.centerIn: parent
            text: card.versionText
            textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
            color: "#F0F0FF"
        }
    }
}
