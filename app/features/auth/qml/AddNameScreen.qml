import QtQuick
import QtQuick.Controls
import Melodeck.Auth
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// Completes a profile without a first or last name; it cannot be left by going back.
Rectangle {
    id: screen
    objectName: "addNameScreen"

    color: "#0D0D1A"

    AddNameScreenState { id: nameState }

    Keys.onBackPressed: (event) => event.accepted = true

    // Reached by a replace of the whole stack after sign-in, the field only keeps the
    // focus once the navigation has settled.
    function focusFirstName() { firstName.input.forceActiveFocus() }
    StackView.onActivated: focusFirstName()

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { screen.forceActiveFocus(); mouse.accepted = false }
    }

    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 0.07 * height + 40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            y: 0.07 * page.height
            x: (page.width - width) / 2
            width: Math.min(400, page.width - 40)
            spacing: 0

            AuthLogo {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 104
            }
            Item { width: 1; height: 24 }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textStyle: AppTextStyles.titleLarge
                text: Tr.t("auth.add_name_title")
            }
            Item { width: 1; height: 8 }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textStyle: AppTextStyles.bodyMedium
                color: Qt.rgba(1, 1, 1, 0.6)
                text: Tr.t("auth.add_name_message")
            }
            Item { width: 1; height: 32 }
            AppTextField {
                id: firstName
                objectName: "firstNameField"
                width: parent.width
                label: Tr.t("settings.first_name")
                hintText: Tr.t("settings.first_name_hint")
                text: nameState.firstName
                onEdited: (value) => nameState.firstName = value
                onSubmitted: lastName.input.forceActiveFocus()
                Component.onCompleted: {
                    input.inputMethodHints = Qt.ImhNoPredictiveText
                    Qt.callLater(screen.focusFirstName)
                }
            }
            Item { width: 1; height: 16 }
            AppTextField {
                id: lastName
                objectName: "lastNameField"
                width: parent.width
                label: Tr.t("settings.last_name")
                hintText: Tr.t("settings.last_name_hint")
                text: nameState.lastName
                onEdited: (value) => nameState.lastName = value
                onSubmitted: nameState.save()
            }
            Item { width: 1; height: 28 }
            AppButton {
                objectName: "letMeInButton"
                isFullWidth: true
                label: Tr.t("auth.let_me_in")
                isLoading: nameState.saving
                handler: nameState.canContinue && !nameState.saving ? function() { nameState.save() } : null
            }
        }
    }
}
