import QtQuick
import Melodeck.Components
import Melodeck.Auth
import Melodeck.Theme

// The product logo and, on wide windows, the wordmark sliding in from the left.
Item {
    id: brand

    property bool showWordmark: true

    implicitWidth: logo.width + wordmarkBox.width
    implicitHeight: 42
    Accessible.role: Accessible.Graphic
    Accessible.name: "Melodeck"

    AuthLogo {
        id: logo
        size: 42
        anchors.verticalCenter: parent.verticalCenter
    }
    Item {
        id: wordmarkBox
        objectName: "wordmark"
        anchors.left: logo.right
        height: parent.height
        width: brand.showWordmark ? 12 + wordmark.implicitWidth : 0
        clip: true
        Behavior on width { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }

        AppText {
            id: wordmark
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "MELODECK"
            elide: Text.ElideRight
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { letterSpacing: 3 })
        }
    }
}
