import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Setlists

// A venue of an organisation: a name and an optional address. Inputs as the organisation
// screens pass them: `organizationId` and `venue` ({ id, name, address }; null for a new
// one). Closes with no value once saved.
PremiumDialog {
    id: dialog

    property var organizationId
    property var venue: null

    readonly property alias venueState: venueState

    objectName: "addEditVenueDialog"
    title: Tr.t(venueState.isEditing ? "organization.venues.edit_venue" : "organization.venues.add_venue")
    maxWidth: 440
    primaryLabel: Tr.t(venueState.isEditing ? "common.save" : "common.add")
    isPrimaryEnabled: venueState.canConfirm
    isPrimaryLoading: venueState.isSaving
    primaryHandler: () => venueState.save()

    AddEditVenueDialogState {
        id: venueState
        organizationId: dialog.organizationId
        venue: dialog.venue
        onSaved: dialog.close()
    }

    Column {
        width: parent.width
        spacing: 16

        AppTextField {
            id: nameField
            objectName: "venueNameField"
            width: parent.width
            label: Tr.t("organization.venues.venue_name")
            hintText: Tr.t("organization.venues.name_hint")
            text: venueState.name
            onEdited: text => venueState.name = text
            onSubmitted: addressField.input.forceActiveFocus()
            Component.onCompleted: input.forceActiveFocus()
        }
        AppTextField {
            id: addressField
            objectName: "venueAddressField"
            width: parent.width
            label: Tr.t("organization.venues.address")
            hintText: Tr.t("organization.venues.address_hint")
            text: venueState.address
            onEdited: text => venueState.address = text
            onSubmitted: venueState.save()
        }
    }
}
