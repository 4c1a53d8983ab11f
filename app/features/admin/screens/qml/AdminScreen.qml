import QtQuick
import Melodeck.Localization
import Melodeck.Admin

// The announcement list, which a later part of the console fills; it says so for now.
AdminPageFrame {
    objectName: "adminAnnouncementsScreen"
    title: Tr.t("admin.announcements")
    body: Component { AdminComingSoon {} }
}
