import QtQuick
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations
import Melodeck.Setlists

// Creates a set list, or changes one's own fields: title, day and time, reminder, type and
// venue, and for a new one its owner. Closes with true after a save. Inputs as the shell's
// set-list port lists them: `setlist` (absent: a new one) and `initialOrganizationId`.
PremiumDialog {
    id: dialog

    property var setlist
    property var initialOrganizationId

    readonly property alias formState: form

    objectName: "createEditSetlistDialog"
    title: form.isEditing ? Tr.t("sets.edit_setlist") : Tr.t("sets.create_setlist")
    maxWidth: 480
    primaryLabel: form.isEditing ? Tr.t("common.save") : Tr.t("common.create")
    isPrimaryEnabled: form.canSave
    isPrimaryLoading: form.isSaving
    primaryHandler: () => form.save()

    CreateEditSetlistDialogState {
        id: form
        setlist: dialog.setlist
        initialOrganizationId: dialog.initialOrganizationId
        onSaved: dialog.close(true)
    }
    Component.onDestruction: form.dismiss()

    Component { id: ownerPicker; SetlistOwnerPickerDialog {} }
    Component { id: reminderPicker; CustomReminderMinutesDialog {} }

    function showOwnerPicker() {
        AppDialogs.showAppDialog(ownerPicker, { options: form.ownerOptions })
            .then(value => { if (value !== undefined && form) form.pickOwner(value) })
    }
    function showDatePicker() {
        return AppDialogs.showPremiumDatePicker(new Date(2000, 0, 1), form.pickerDate, new Date(2100, 0, 1))
            .then(date => { if (date !== undefined && form) form.pickDate(date) })
    }
    function showTimePicker() {
        return AppDialogs.showPremiumTimePicker(form.pickerHour, form.pickerMinute)
            .then(time => { if (time !== undefined && form) form.pickTime(time.hour, time.minute) })
    }
    function showReminderPicker() {
        return AppDialogs.showAppDialog(reminderPicker, { initialMinutes: form.reminderMinutes })
            .then(minutes => { if (minutes !== undefined && form) form.pickReminderMinutes(minutes) })
    }

    Column {
        width: parent.width
        spacing: 20

        Column {
            objectName: "setlistOwnerSection"
            width: parent.width
            spacing: 8
            visible: !form.isEditing
            TextFieldFormTitle { label: Tr.t("common.organization") }
            AppText {
                width: parent.width
                text: Tr.t("sets.save_target_desc")
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
            AppOrganizationSelector {
                objectName: "setlistOwnerSelector"
                width: parent.width
                organization: form.selectedOrganization || null
                label: form.organizationsLoading ? "..." : form.organizationsFailed ? Tr.t("common.select") : form.ownerLabel
                loading: form.organizationsLoading
                hasSelection: form.organizationsLoading || form.ownerChosen
                personal: form.isPersonalOwner
                tapHandler: form.organizationsLoading || form.organizationsFailed ? null : () => dialog.showOwnerPicker()
            }
        }

        AppTextField {
            objectName: "setlistTitleField"
            width: parent.width
            label: Tr.t("sets.set_name")
            hintText: Tr.t("sets.name_hint")
            text: form.title
            onEdited: text => form.title = text
            Component.onCompleted: if (!form.isEditing) input.forceActiveFocus()
        }

        Row {
            width: parent.width
            spacing: 12
            SegmentedEntryField {
                objectName: "setlistDateField"
                width: (parent.width - parent.spacing) / 2
                label: Tr.t("common.date")
                hintText: Tr.t("sets.select_date")
                entry: form.dateEntry
                pickerGlyph: 0xE10A
                pickerHandler: () => dialog.showDatePicker()
            }
            SegmentedEntryField {
                objectName: "setlistTimeField"
                width: (parent.width - parent.spacing) / 2
                label: Tr.t("common.time")
                hintText: Tr.t("dialogs.select_time")
                entry: form.timeEntry
                pickerGlyph: 0xE19A
                pickerHandler: () => dialog.showTimePicker()
            }
        }

        Column {
            width: parent.width
            spacing: 8
            TextFieldFormTitle { label: Tr.t("sets.reminder") }
            Row {
                width: parent.width
                spacing: 12
                SegmentedEntryField {
                    objectName: "setlistReminderField"
                    width: parent.width - reminderSwitch.width - parent.spacing
                    hintText: form.reminderEntry.text
                    entry: form.reminderEntry
                    dimmed: !form.reminderEnabled
                    pickerGlyph: 0xE0CE
                    pickerHandler: () => dialog.showReminderPicker()
                }
                AppSwitch {
                    id: reminderSwitch
                    objectName: "setlistReminderSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    value: form.reminderEnabled
                    toggleHandler: value => form.reminderEnabled = value
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8
            TextFieldFormTitle { label: Tr.t("sets.type") }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: form.types
                    AppFilterChip {
                        required property var modelData
                        objectName: "setlistType-" + modelData.value
                        label: modelData.label
                        selected: form.chosenType === modelData.value
                        handler: () => form.chooseType(modelData.value)
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8
            TextFieldFormTitle { label: Tr.t("sets.select_venue") }
            // At least one row of chips high whatever it shows, so choosing the library does
            // not move the dialog under the pointer.
            Item {
                objectName: "setlistVenueArea"
                width: parent.width
                height: Math.max(chipRow.implicitHeight, venueChips.visible ? venueChips.height : 0,
                                 noVenues.visible ? noVenues.implicitHeight : 0)
                AppFilterChip {
                    id: chipRow
                    visible: false
                    label: " "
                }
                AppText {
                    id: noVenues
                    objectName: "setlistNoVenues"
                    visible: form.venuesState === "none" || form.venuesState === "empty"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    text: Tr.t("sets.no_venues_found")
                    font.italic: true
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
                AppLoadingState {
                    visible: form.venuesState === "loading"
                    width: parent.width
                    height: parent.height
                }
                Flow {
                    id: venueChips
                    visible: form.venuesState === "loaded"
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: form.venues
                        AppFilterChip {
                            required property var modelData
                            objectName: "setlistVenue-" + modelData.id
                            label: modelData.name
                            selected: modelData.selected
                            handler: () => form.tapVenue(modelData.id)
                        }
                    }
                }
            }
        }
    }
}
