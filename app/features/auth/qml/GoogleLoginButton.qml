import QtQuick
import Melodeck.Auth
import Melodeck.Components
import Melodeck.Localization

// "Google", and while the browser sign-in runs, the way to cancel it.
Column {
    id: google

    required property LoginScreenState loginState
    property bool disabled: false

    spacing: 8

    AuthProviderButton {
        objectName: "googleButton"
        anchors.horizontalCenter: parent.horizontalCenter
        label: "Google"
        assetPath: "qrc:/Melodeck/Auth/assets/google_logo.png"
        isLoading: google.loginState.googleLoading
        onPressedHandler: google.disabled || google.loginState.googleLoading ? null : function() {
            forceActiveFocus()
            google.loginState.signInWithGoogle()
        }
    }

    AppTextButton {
        objectName: "cancelGoogleButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: google.loginState.googleLoading
        label: TranslatorBackend.revision >= 0 ? AuthTexts.text("auth.cancel_sign_in", "Cancel sign-in") : ""
        handler: function() { google.loginState.cancelGoogleSignIn() }
    }
}
