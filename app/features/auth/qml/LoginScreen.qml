import QtQuick
import QtQuick.Controls
import Melodeck.Auth
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// Where a signed-out user starts: an e-mail address for a one-time code, or Google.
AuthScreenScaffold {
    id: screen
    objectName: "loginScreen"

    function authText(key, fallback) {
        return TranslatorBackend.revision >= 0 ? AuthTexts.text(key, fallback) : fallback
    }

    LoginScreenState { id: loginState }

    // The address is the first thing to type; reached by a replace of the whole stack, the
    // field keeps the focus only once the navigation has settled.
    function focusEmail() { emailField.input.forceActiveFocus() }
    StackView.onActivated: focusEmail()

    // A tap outside a field takes the keyboard focus away.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { screen.forceActiveFocus(); mouse.accepted = false }
    }

    AuthFormLayout {
        keyboardAware: ResponsiveContext.isMobile(screen.width)

        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.titleLarge
            text: Tr.t("auth.welcome_back")
        }
        Item { width: 1; height: 8 }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
            text: screen.authText("auth.music_space", "Your music space awaits.")
        }
        Item { width: 1; height: loginState.sessionEnded ? 20 : 0 }
        AppText {
            objectName: "sessionEndedNotice"
            visible: loginState.sessionEnded
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textPrimary
            text: Tr.t("api_errors.unauthorized")
            Accessible.role: Accessible.AlertMessage
        }
        Item { width: 1; height: 32 }
        AppText {
            textStyle: AppTextStyles.formLabel
            text: screen.authText("auth.email_sign_in", "Sign in with email")
        }
        Item { width: 1; height: 8 }
        AppTextField {
            id: emailField
            objectName: "emailField"
            width: parent.width
            hintText: Tr.t("auth.email_hint")
            text: loginState.email
            readOnly: loginState.fieldReadOnly
            errorText: loginState.emailError
            onEdited: (value) => loginState.email = value
            onSubmitted: loginState.submitEmail()
            Component.onCompleted: {
                input.inputMethodHints = Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                         | Qt.ImhNoPredictiveText
                Qt.callLater(screen.focusEmail)
            }
            suffix: Component {
                Item {
                    implicitWidth: 52
                    implicitHeight: 44
                    AppIconButton {
                        objectName: "sendCodeButton"
                        anchors.centerIn: parent
                        size: 44
                        iconGlyph: 0xE06C
                        Accessible.name: Tr.t("auth.request_otp")
                        handler: loginState.canRequestCode ? function() { loginState.requestCode() } : null
                        child: loginState.requestingCode ? waveform : null
                    }
                    Component {
                        id: waveform
                        AppWaveformLoader { size: 18 }
                    }
                }
            }
        }
        Item { width: 1; height: 12 }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            text: screen.authText("auth.passwordless_hint", "We'll send you a sign-in code. No password.")
        }
        Item { width: 1; height: 28 }
        Row {
            id: divider
            width: parent.width
            spacing: 12
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: (divider.width - dividerLabel.width - 2 * divider.spacing) / 2
                height: 1
                color: Qt.rgba(1, 1, 1, 0.1)
            }
            AppText {
                id: dividerLabel
                textStyle: AppTextStyles.labelSmall
                color: AppTheme.textMuted
                text: screen.authText("auth.or_sign_in_using", "or sign in using")
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: (divider.width - dividerLabel.width - 2 * divider.spacing) / 2
                height: 1
                color: Qt.rgba(1, 1, 1, 0.1)
            }
        }
        Item { width: 1; height: 20 }
        GoogleLoginButton {
            width: parent.width
            loginState: loginState
            disabled: loginState.requestingCode
        }
    }
}
