import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// Writes a new announcement or changes one: its English copy, schedule, settings with the
// user audience, and a test to administrators while it is not published. Closes with true
// after a save or a started test; cannot be closed while saving.
PremiumDialog {
    id: dialog
    objectName: "adminAnnouncementEditorDialog"

    property var announcement
    property var adminUserId
    property bool showErrors: false

    function popGuard() { return !announcementEditor.saving }

    // After a refused save: the first failing field of the section comes into view, or the
    // message at the top when no field fails.
    function revealFailure() {
        const names = announcementEditor.section === "schedule" ? [] : announcementEditor.section === "settings"
                    ? ["announcement-slug"]
                    : ["announcement-title-en", "announcement-body-error", "announcement-cta-en",
                       "announcement-action-url", "announcement-image-url"]
        for (const name of names) {
            const field = find(sectionLoader.item, name)
            if (field && field.visible && (field.errorText === undefined || field.errorText !== "")) {
                announcementEditor.clearError()
                const point = field.mapToItem(dialog.flickable.contentItem, 0, 0)
                dialog.flickable.contentY = Math.max(0, Math.min(point.y - dialog.flickable.height * 0.2,
                                                                 dialog.flickable.contentHeight - dialog.flickable.height))
                return
            }
        }
        dialog.flickable.contentY = 0
    }
    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    AdminAnnouncementEditorDialogState {
        id: announcementEditor
        announcement: dialog.announcement
        adminUserId: dialog.adminUserId
        onCloseRequested: result => dialog.close(result)
        onScrollToTop: Qt.callLater(() => { if (dialog.flickable) dialog.flickable.contentY = 0 })
        onFocusCleared: dialog.forceActiveFocus()
        onValidationFailed: {
            dialog.showErrors = true
            Qt.callLater(dialog.revealFailure)
        }
        onDialogRequested: (routeName, source, properties, barrierDismissible) => {
            AppDialogs.showAppDialog(source, properties,
                                     { routeName: routeName, barrierDismissible: barrierDismissible })
                .then(result => announcementEditor.answerDialog(result))
        }
    }

    title: Tr.t(announcementEditor.isNew ? "admin.create" : "admin.edit")
    maxWidth: 440
    animateSize: true
    showCloseButton: !announcementEditor.saving
    primaryLabel: announcementEditor.authorized ? Tr.t(announcementEditor.section === "test" ? "admin.send_test" : "common.save") : ""
    isPrimaryLoading: announcementEditor.saving
    primaryHandler: () => { if (!announcementEditor.saving) announcementEditor.submit() }
    subHeader: announcementEditor.authorized ? tabs : null

    Component {
        id: tabs
        Row {
            enabled: !announcementEditor.saving
            spacing: 8
            AppTopNavigationTabs {
                width: parent.width - (testTab.visible ? testTab.width + 8 : 0)
                animationDuration: 180
                items: [{ label: Tr.t("admin.content"), value: "content" },
                        { label: Tr.t("admin.schedule"), value: "schedule" },
                        { label: Tr.t("admin.settings"), value: "settings" }]
                selectedValue: announcementEditor.section
                onSelected: value => announcementEditor.changeSection(value)
            }
            AppTopNavigationTab {
                id: testTab
                objectName: "announcement-test-tab"
                visible: announcementEditor.showTestTab
                label: Tr.t("admin.test_tab")
                indicatorColor: Accent.secondary
                selected: announcementEditor.section === "test"
                onClicked: announcementEditor.changeSection("test")
            }
        }
    }

    Column {
        width: parent.width
        spacing: 0
        AppText {
            visible: !announcementEditor.authorized
            width: parent.width
            text: Tr.t("admin.access_denied")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
        }
        Column {
            visible: announcementEditor.authorized
            enabled: !announcementEditor.saving
            width: parent.width
            spacing: 0
            AppText {
                objectName: "adminAnnouncementEditorError"
                visible: announcementEditor.errorText !== ""
                width: parent.width
                bottomPadding: 16
                text: announcementEditor.errorText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.error
            }
            AdminAnnouncementJobStatus {
                width: parent.width
                bottomPadding: 16
                announcement: announcementEditor.item
                allowRequests: !announcementEditor.saving
            }
            Loader {
                id: sectionLoader
                width: parent.width
                sourceComponent: announcementEditor.section === "schedule" ? scheduleFields
                               : announcementEditor.section === "settings" ? settingsFields
                               : announcementEditor.section === "test" ? testFields : contentFields
            }
        }
    }

    Component {
        id: contentFields
        Column {
            spacing: 16
            AdminSelectField {
                objectName: "announcement-kind"
                width: parent.width
                label: Tr.t("admin.kind")
                value: announcementEditor.kind
                options: ["NEWS", "FEATURE", "MAINTENANCE"]
                labelFor: option => Tr.t("admin.kinds." + option)
                onPicked: value => announcementEditor.kind = value
            }
            AdminAnnouncementMessageFields { width: parent.width; editor: announcementEditor; showErrors: dialog.showErrors }
            AppTextField {
                objectName: "announcement-image-url"
                width: parent.width
                label: Tr.t("admin.image_url")
                text: announcementEditor.imageUrl
                input.inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                errorText: dialog.showErrors ? announcementEditor.urlValidator(text) : ""
                onEdited: text => announcementEditor.imageUrl = text
            }
        }
    }
    Component {
        id: scheduleFields
        Column {
            spacing: 16
            AdminNote { width: parent.width; text: Tr.t("admin.local_time"); color: AppTheme.textSecondary }
            AdminDateTimeField {
                objectName: "announcement-starts-at"
                width: parent.width
                label: Tr.t("admin.starts_at")
                value: announcementEditor.startsAt
                onChanged: value => { if (value !== undefined) announcementEditor.startsAt = value }
            }
            AdminDateTimeField {
                objectName: "announcement-ends-at"
                width: parent.width
                label: Tr.t("admin.ends_at")
                value: announcementEditor.endsAt
                clearable: true
                onChanged: value => announcementEditor.endsAt = value
            }
            AdminDateTimeField {
                objectName: "announcement-push-at"
                width: parent.width
                label: Tr.t("admin.push_at")
                value: announcementEditor.pushAt
                clearable: true
                onChanged: value => announcementEditor.pushAt = value
            }
        }
    }
    Component {
        id: settingsFields
        Column {
            spacing: 16
            AppTextField {
                objectName: "announcement-slug"
                width: parent.width
                label: Tr.t("admin.slug")
                hintText: Tr.t("admin.slug_hint")
                text: announcementEditor.slug
                input.inputMethodHints: Qt.ImhNoAutoUppercase
                errorText: dialog.showErrors ? announcementEditor.required(text) : ""
                onEdited: text => announcementEditor.slug = text
            }
            AdminAnnouncementToggle {
                objectName: "announcement-enabled"
                visible: announcementEditor.showEnabledSwitch
                width: parent.width
                title: Tr.t("admin.show_announcement")
                description: Tr.t("admin.enabled_hint")
                value: announcementEditor.enabled
                toggleHandler: value => announcementEditor.enabled = value
            }
            AdminAnnouncementToggle {
                objectName: "announcement-pinned"
                width: parent.width
                title: Tr.t("admin.pin_announcement")
                description: Tr.t("admin.pinned_hint")
                value: announcementEditor.pinned
                toggleHandler: value => announcementEditor.pinned = value
            }
            Column {
                width: parent.width
                spacing: 8
                TextFieldFormTitle { width: parent.width; label: Tr.t("admin.priority") }
                AppSlidingSegmentedControl {
                    objectName: "announcement-priority"
                    width: parent.width
                    items: [{ label: Tr.t("admin.priority_low"), value: -1 },
                            { label: Tr.t("admin.priority_normal"), value: 0 },
                            { label: Tr.t("admin.priority_high"), value: 1 }]
                    selectedValue: announcementEditor.prioritySegment
                    onChanged: value => announcementEditor.priority = value
                }
            }
            Column {
                width: parent.width
                spacing: 16
                SectionTitle { label: Tr.t("admin.audience") }
                AdminAnnouncementToggle {
                    objectName: "announcement-target-users"
                    width: parent.width
                    title: Tr.t("admin.only_selected_users")
                    description: Tr.t("admin.only_selected_users_hint")
                    value: announcementEditor.targetUsers
                    toggleHandler: value => announcementEditor.setUserTargeting(value)
                }
                AnimatedSettingsReveal {
                    objectName: "announcement-user-targeting-reveal"
                    width: parent.width
                    shown: announcementEditor.targetUsers
                    enabled: announcementEditor.targetUsers
                    Accessible.ignored: !announcementEditor.targetUsers
                    AdminAnnouncementUserPicker {
                        width: parent.width
                        adminUserId: dialog.adminUserId
                        selectedUsers: announcementEditor.audienceUsers
                        invalidUserIds: announcementEditor.invalidAudienceUserIds
                        onAdd: user => announcementEditor.addAudienceUser(user)
                        onRemove: userId => announcementEditor.removeAudienceUser(userId)
                        onRemoveInvalid: announcementEditor.removeInvalidAudienceUsers()
                    }
                }
                AdminDateTimeField {
                    objectName: "announcement-created-after"
                    width: parent.width
                    label: Tr.t("admin.created_after")
                    value: announcementEditor.createdAfter
                    clearable: true
                    onChanged: value => announcementEditor.createdAfter = value
                }
            }
            AdminNote {
                visible: text !== ""
                width: parent.width
                text: announcementEditor.detailsText
            }
        }
    }
    Component {
        id: testFields
        Column {
            spacing: 16
            AdminNote { width: parent.width; text: Tr.t("admin.test_scope"); color: AppTheme.textSecondary }
            AdminAnnouncementMessageFields { width: parent.width; editor: announcementEditor; showErrors: dialog.showErrors }
            AdminAnnouncementToggle {
                objectName: "announcement-test-push"
                width: parent.width
                title: Tr.t("admin.test_push")
                value: announcementEditor.testPush
                toggleHandler: value => announcementEditor.testPush = value
            }
            Row {
                visible: announcementEditor.testRunning
                width: parent.width
                spacing: 8
                AdminNote {
                    width: parent.width - stopButton.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t("admin.testing")
                }
                AppTextButton {
                    id: stopButton
                    objectName: "announcement-stop-test"
                    label: Tr.t("admin.stop_test")
                    iconGlyph: 0xE46C
                    handler: announcementEditor.saving ? null : () => announcementEditor.stopTest()
                }
            }
        }
    }
}
