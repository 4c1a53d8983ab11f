import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The translation and test-push jobs of one announcement as chips, with a retry for a failed
// translation, the test's details and a refresh once polling stopped. `reported` carries
// every newer copy fetched.
Column {
    id: jobs
    objectName: "adminAnnouncementJobStatus"

    property var announcement
    property bool allowRequests: true
    signal reported(var announcement)

    visible: status.shown
    spacing: 8

    AdminAnnouncementJobStatusState {
        id: status
        announcement: jobs.announcement
        allowRequests: jobs.allowRequests
        // Hidden with its route or tab (an ancestor not visible), polling stops.
        tickersEnabled: jobs.parent ? jobs.parent.visible : false
        onReported: announcement => jobs.reported(announcement)
    }

    Flow {
        width: parent.width
        spacing: 8
        AdminAnnouncementJobBadge {
            visible: status.translationChip.key !== undefined
            chip: status.translationChip
            availableWidth: jobs.width
        }
        AdminAnnouncementJobBadge {
            visible: status.testChip.key !== undefined
            chip: status.testChip
            availableWidth: jobs.width
        }
        AppTextButton {
            objectName: "announcement-retry-translation"
            visible: status.showRetry
            label: Tr.t("admin.retry_translation")
            iconGlyph: 0xE094
            foregroundColor: AppTheme.error
            minimumHeight: 32
            handler: status.buttonsEnabled ? () => status.retryTranslation() : null
        }
        AppTextButton {
            objectName: "announcement-test-details"
            visible: status.hasTestPush
            label: Tr.t("admin.test_details")
            iconGlyph: status.detailsOpen ? 0xE13C : 0xE136
            minimumHeight: 32
            Accessible.role: Accessible.Button
            Accessible.checkable: true
            Accessible.checked: status.detailsOpen
            handler: () => status.toggleDetails()
        }
    }
    AnimatedSettingsReveal {
        visible: status.hasTestPush
        width: parent.width
        shown: status.detailsOpen
        Accessible.ignored: !status.detailsOpen
        Column {
            width: parent.width
            spacing: 6
            Rectangle { width: parent.width; height: 1; color: AppTheme.divider }
            AppText {
                objectName: "adminJobStatusDetails"
                visible: text !== "" && status.detailsOpen
                width: parent.width
                text: status.detailsText
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
            }
            AdminNote { width: parent.width; text: status.detailsNote }
        }
    }
    Row {
        visible: status.note !== ""
        width: parent.width
        spacing: 8
        AdminNote {
            objectName: "adminJobStatusNote"
            width: parent.width - refresh.width - 8
            anchors.verticalCenter: parent.verticalCenter
            text: status.note
        }
        AppTextButton {
            id: refresh
            objectName: "adminJobStatusRefresh"
            label: Tr.t("common.refresh")
            iconGlyph: 0xE094
            handler: status.buttonsEnabled ? () => status.refresh() : null
        }
    }
}
