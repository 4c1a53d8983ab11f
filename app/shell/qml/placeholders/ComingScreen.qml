import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// Stands in for a screen of an area not linked in this registry (the shell's own tests): it
// says the area is coming and shows the last request it was handed, so the main screen's
// contract can be seen at work.
// A pushed one has a back button, unless it shows as a tab.
Rectangle {
    id: coming

    property string area
    property bool pushed: false
    property bool showBackButton: pushed
    property string lastRequest
    property int handledCount: 0
    default property alias content: extras.data

    function handle(text) {
        lastRequest = text
        handledCount += 1
    }

    color: "#0D0D1A"

    AppIconButton {
        objectName: "comingBackButton"
        visible: coming.showBackButton
        x: 16
        y: 16
        size: 42
        iconGlyph: 0xE058
        handler: function() { if (NavigatorKey.navigator) NavigatorKey.navigator.pop() }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(440, coming.width - 48)
        spacing: 12

        AppText {
            objectName: "comingTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.titleLarge
            text: Tr.t("shell.coming.title", { area: coming.area })
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
            text: Tr.t("shell.coming.message")
        }
        AppText {
            objectName: "comingLastRequest"
            visible: coming.lastRequest !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.labelMedium
            color: Accent.specular
            text: coming.lastRequest
        }
        Column {
            id: extras
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
        }
    }
}
