import QtQuick
import Melodeck.Components
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme

// The account button of the top bar: the user's avatar in a 44 circle, ringed and tinted
// with the accent while the account tab shows.
T.AbstractButton {
    id: button

    property var user: null
    property bool selected: false

    implicitWidth: 44
    implicitHeight: 44
    Accessible.role: Accessible.Button
    Accessible.name: Tr.t("nav.profile")
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: width / 2
        color: button.selected ? AppTheme.withOpacity(Accent.secondary, 0.18) : Qt.rgba(1, 1, 1, 0.05)
        border.width: 1.5
        border.color: button.selected ? Accent.secondary : Qt.rgba(1, 1, 1, 0.12)
        Behavior on color { ColorAnimation { duration: Motion.ms(180) } }
        Behavior on border.color { ColorAnimation { duration: Motion.ms(180) } }
    }
    contentItem: Item {
        UserAvatar {
            anchors.centerIn: parent
            radius: 16
            firstName: button.user && button.user.firstName ? button.user.firstName : ""
            lastName: button.user && button.user.lastName ? button.user.lastName : ""
            email: button.user && button.user.email ? button.user.email : ""
            photoUrl: button.user && button.user.photoUrl ? button.user.photoUrl : ""
            themeValue: button.user && button.user.theme ? button.user.theme : ""
        }
    }
}
