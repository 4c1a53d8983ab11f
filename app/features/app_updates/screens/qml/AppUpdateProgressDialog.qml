import QtQuick
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.AppUpdates

// The Linux installer's progress: downloading with its share, then installing; cancel while
// downloading. Refuses every pop.
PremiumDialog {
    id: progressDialog
    objectName: "appUpdateProgressDialog"

    readonly property QtObject install: installHolder.object
    readonly property bool installing: install ? install.installing : false

    function popGuard() { return false }

    maxWidth: 440
    title: Tr.t("app_updates.badge")
    showCloseButton: false

    Holder { id: installHolder; provider: "appInstallProvider" }

    Column {
        width: parent.width
        spacing: 14

        AppText {
            objectName: "appUpdateProgressText"
            width: parent.width
            wrapMode: Text.Wrap
            text: Tr.t(progressDialog.installing ? "app_updates.installing" : "app_updates.downloading")
            textStyle: AppTextStyles.bodyMedium
            color: "#B0B0CC"
        }
        AppUpdateProgressBar {
            objectName: "appUpdateProgressBar"
            width: parent.width
            indeterminate: !progressDialog.install || !progressDialog.install.hasProgress
            value: progressDialog.install ? progressDialog.install.progress : 0
        }
        AppTextButton {
            objectName: "appUpdateCancel"
            visible: !progressDialog.installing
            label: Tr.t("common.cancel")
            handler: () => progressDialog.install.cancel()
        }
    }
}
