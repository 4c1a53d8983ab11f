import QtQuick
import Melodeck.Localization
import Melodeck.Admin

// The unused accounts, which a later part of the console fills; it says so for now.
AdminPageFrame {
    objectName: "adminUnusedAccountsScreen"
    title: Tr.t("admin_unused.title")
    body: Component { AdminComingSoon {} }
}
