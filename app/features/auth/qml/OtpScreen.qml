import QtQuick
import QtQuick.Controls
import Melodeck.Auth
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// Asks for the six-digit code the service mailed: in the e-mail mode it signs in, in the
// Google mode it confirms the address of a Google sign-in.
AuthScreenScaffold {
    id: screen
    objectName: "otpScreen"

    property string email
    property bool isGoogleConfirmation: false
    readonly property alias otpState: otpState

    function authText(key, fallback) {
        return TranslatorBackend.revision >= 0 ? AuthTexts.text(key, fallback) : fallback
    }

    OtpScreenState {
        id: otpState
        email: screen.email
        isGoogleConfirmation: screen.isGoogleConfirmation
        onConfirmFocusRequested: confirmButton.forceActiveFocus()
        onCloseRequested: if (screen.StackView.view) screen.StackView.view.pop()
    }

    focus: true
    Keys.onReturnPressed: otpState.confirm()
    Keys.onEnterPressed: otpState.confirm()

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { screen.forceActiveFocus(); mouse.accepted = false }
    }

    AuthFormLayout {
        keyboardAware: false

        AppText {
            objectName: "otpTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.titleLarge
            text: TranslatorBackend.revision >= 0 ? otpState.title : ""
        }
        Item { width: 1; height: 8 }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
            text: screen.authText("auth.code_sent_to", "We sent a 6-digit code to")
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 600 })
            elide: Text.ElideMiddle
            text: screen.email
        }
        Item { width: 1; height: 28 }
        AppText {
            textStyle: AppTextStyles.formLabel
            text: screen.authText("auth.sign_in_code", "Sign-in code")
        }
        Item { width: 1; height: 8 }
        OtpTextFields {
            id: codeBoxes
            objectName: "otpBoxes"
            width: parent.width
            otpState: otpState
            hasError: otpState.hasError
            clearCounter: otpState.clearCounter
            onCodeEdited: (code) => otpState.codeEdited(code)
            onCompleted: (code) => otpState.codeCompleted(code)
        }
        Item { width: 1; height: 12 }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            text: Tr.t("auth.otp_validity_hint")
        }
        Item { width: 1; height: otpState.hasError ? 8 : 0 }
        AppText {
            objectName: "otpError"
            visible: otpState.hasError
            width: parent.width
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.bodySmall
            color: "#FF5555"
            text: otpState.errorText
            Accessible.role: Accessible.AlertMessage
        }
        Item { width: 1; height: 24 }
        Item {
            width: parent.width
            height: confirmButton.height
            AppTextButton {
                objectName: "resendButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                fontSize: 14
                label: TranslatorBackend.revision >= 0 ? otpState.resendLabel : ""
                handler: otpState.canResend ? function() { otpState.resend() } : null
            }
            AppButton {
                id: confirmButton
                objectName: "confirmButton"
                anchors.right: parent.right
                // Signed in but not handed over: the same button tries the hand-over again.
                label: otpState.handOverFailed ? Tr.t("auth.try_again")
                                               : screen.authText("auth.confirm_code", "Confirm")
                iconGlyph: 0xE06C
                isLoading: otpState.isLoading
                handler: otpState.canConfirm ? function() { otpState.confirm() } : null
            }
        }
    }

    AppIconButton {
        objectName: "otpBackButton"
        x: 20
        y: 12
        size: 44
        iconGlyph: 0xE058
        Accessible.name: qsTr("Back")
        handler: otpState.canGoBack ? function() { if (screen.StackView.view) screen.StackView.view.pop() } : null
    }
}
