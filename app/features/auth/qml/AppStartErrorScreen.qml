import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// Why the start-up decision failed, with a button that tries again.
Rectangle {
    id: errorScreen

    property string title
    property string message
    signal retry()

    color: "#0D0D1A"

    Column {
        anchors.centerIn: parent
        width: Math.min(420, errorScreen.width - 48)
        spacing: 16

        AuthLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 104
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: 0xE1B6
            size: 52
            color: AppTheme.withOpacity(AppTheme.textSecondary, 0.75)
        }
        AppText {
            objectName: "startErrorTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 700 })
            text: errorScreen.title
        }
        AppText {
            objectName: "startErrorMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
            text: errorScreen.message
        }
        AppButton {
            objectName: "tryAgainButton"
            isFullWidth: true
            label: Tr.t("auth.try_again")
            handler: function() { errorScreen.retry() }
        }
    }
}
