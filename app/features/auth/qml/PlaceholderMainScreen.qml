import QtQuick
import Melodeck.Auth
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// Stands in for the main screen until the application shell provides it.
Rectangle {
    id: screen
    objectName: "mainScreen"

    color: "#0D0D1A"

    PlaceholderMainScreenState { id: mainState }

    Column {
        anchors.centerIn: parent
        width: Math.min(400, screen.width - 40)
        spacing: 16

        AuthLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
        }
        AppText {
            objectName: "signedInName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: AppTextStyles.titleLarge
            text: mainState.displayName
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
            text: mainState.email
        }
        AppSecondaryButton {
            objectName: "signOutButton"
            anchors.horizontalCenter: parent.horizontalCenter
            label: Tr.t("auth.sign_out")
            isLoading: mainState.signingOut
            handler: function() { mainState.signOut() }
        }
    }
}
