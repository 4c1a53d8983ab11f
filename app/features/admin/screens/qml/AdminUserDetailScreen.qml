import QtQuick
import Melodeck.Localization
import Melodeck.Admin

// A user's detail, which a later part of the console fills; it says so for now.
AdminPageFrame {
    objectName: "adminUserDetailScreen"

    property var userId
    property var initialUser

    title: AdminFormat.label("user_detail")
    body: Component { AdminComingSoon {} }
}
