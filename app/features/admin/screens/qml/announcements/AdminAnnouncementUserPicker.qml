import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The users an announcement targets: the editor's choice as chips that grow in and shrink
// away, the unavailable ones marked, and a search of the active users to add more.
Column {
    id: picker
    objectName: "adminAnnouncementUserPicker"

    property var adminUserId
    property var selectedUsers: []
    property var invalidUserIds: []
    signal add(var user)
    signal remove(var userId)
    signal removeInvalid()

    function chipText(user) {
        return user.name !== "" ? user.name : (user.email || "") !== "" ? user.email : "#" + user.id
    }

    visible: users.authorized
    spacing: 12

    AdminAnnouncementUserPickerState {
        id: users
        adminUserId: picker.adminUserId
        selectedUsers: picker.selectedUsers
        invalidUserIds: picker.invalidUserIds
    }

    TextFieldFormTitle {
        width: parent.width
        label: Tr.t("admin.selected_users", { count: picker.selectedUsers.length })
    }
    Flow {
        objectName: "announcement-selected-users-list"
        width: parent.width
        spacing: 8
        Behavior on height { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.InOutQuad } }
        Repeater {
            model: users.chips
            Item {
                id: chip
                required property var modelData
                readonly property real progress: modelData.controller ? modelData.controller.value : 1
                readonly property bool invalid: modelData.invalid
                objectName: "announcement-selected-user-" + modelData.id
                width: pill.width * chip.progress
                height: pill.height * chip.progress
                opacity: chip.progress
                clip: true
                enabled: !modelData.removing
                Accessible.ignored: modelData.removing
                Accessible.name: picker.chipText(modelData.user)
                                 + ((modelData.user.email || "") !== "" ? ", " + modelData.user.email : "")
                Rectangle {
                    id: pill
                    width: Math.min(picker.width, chipRow.implicitWidth + 20)
                    height: chipRow.implicitHeight + 12
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.05)
                    border.color: chip.invalid ? AppTheme.error : Qt.rgba(1, 1, 1, 0.16)
                    Row {
                        id: chipRow
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                width: Math.min(implicitWidth, picker.width - 64)
                                text: picker.chipText(chip.modelData.user)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { size: 13, letterSpacing: 0.1 })
                                color: chip.invalid ? AppTheme.error : AppTheme.textPrimary
                            }
                            AppText {
                                visible: chip.modelData.user.name !== "" && (chip.modelData.user.email || "") !== ""
                                width: Math.min(implicitWidth, picker.width - 64)
                                text: chip.modelData.user.email || ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                textStyle: AppTextStyles.labelSmall
                                color: AppTheme.textMuted
                            }
                        }
                        AppIconButton {
                            objectName: "announcement-remove-user-" + chip.modelData.id
                            anchors.verticalCenter: parent.verticalCenter
                            plain: true
                            size: 24
                            iconSize: 14
                            iconGlyph: 0xE4F6
                            Accessible.role: Accessible.Button
                            Accessible.name: Tr.t("admin.remove_selected_user")
                            handler: () => picker.remove(chip.modelData.id)
                        }
                    }
                }
            }
        }
    }
    Column {
        visible: picker.invalidUserIds.length > 0
        width: parent.width
        spacing: 4
        AppText {
            width: parent.width
            text: Tr.t("admin.audience_account_removed")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.error
        }
        AppTextButton {
            objectName: "announcement-remove-invalid-users"
            label: Tr.t("admin.remove_unavailable_users")
            foregroundColor: AppTheme.error
            handler: () => picker.removeInvalid()
        }
    }
    AppSearchField {
        id: search
        objectName: "announcement-user-search"
        width: parent.width
        hintText: Tr.t("admin.audience_search_hint")
        showClear: text !== ""
        clearHandler: () => { search.text = ""; users.searchChanged("") }
        onEdited: text => users.searchChanged(text)
        onSubmitted: users.submit()
    }
    Row {
        visible: users.loading
        spacing: 8
        AppWaveformLoader { size: 16; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("common.loading")
            textStyle: AppTextStyles.bodySmall
        }
    }
    Column {
        visible: users.errorText !== ""
        width: parent.width
        spacing: 4
        AppText {
            width: parent.width
            text: users.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.error
        }
        AppTextButton {
            label: Tr.t("common.retry")
            handler: () => users.retry()
        }
    }
    AppText {
        visible: users.showNoResults
        width: parent.width
        text: Tr.t("admin.audience_no_results")
        textStyle: AppTextStyles.bodySmall
        color: AppTheme.textSecondary
    }
    AnimatedItemList {
        objectName: "announcement-search-users-list"
        width: parent.width
        height: contentHeight
        interactive: false
        duration: 180
        rowSpacing: 8
        items: users.results
        itemId: user => user.id
        rowDelegate: AppSurfaceCard {
            id: tile
            required property var modelData
            objectName: "announcement-search-user-" + modelData.id
            width: picker.width
            margin: 0
            padding: 10
            handler: () => picker.add(tile.modelData)
            Row {
                width: tile.availableWidth
                spacing: 10
                UserAvatar {
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 16
                    firstName: tile.modelData.firstName || ""
                    lastName: tile.modelData.lastName || ""
                    email: tile.modelData.email || ""
                }
                Column {
                    width: parent.width - 32 - 20 - 20
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        width: parent.width
                        text: picker.chipText(tile.modelData)
                        textFormat: Text.PlainText
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
                    }
                    AppText {
                        visible: tile.modelData.name !== "" && (tile.modelData.email || "") !== ""
                        width: parent.width
                        text: tile.modelData.email || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        textStyle: AppTextStyles.labelMedium
                        color: AppTheme.textMuted
                    }
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: 0xE4D0
                    size: 20
                    color: AppTheme.textMuted
                }
            }
        }
    }
    AppTextButton {
        visible: users.hasMore
        label: Tr.t("admin.audience_load_more")
        handler: users.loading ? null : () => users.loadMore()
    }
}
