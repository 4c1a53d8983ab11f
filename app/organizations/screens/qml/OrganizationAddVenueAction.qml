import QtQuick
import Melodeck.Localization
import Melodeck.Organizations

// Adds a venue; shown once the policy grants editing the organisation and the venue dialog
// exists.
OrganizationHeaderAction {
    objectName: "organizationAddVenueAction"
    property bool allowed: false
    visible: allowed
    iconGlyph: OrganizationGlyphs.add
    compactLabel: Tr.t("organization.venues.add_venue")
    label: Tr.t("common.add")
}
