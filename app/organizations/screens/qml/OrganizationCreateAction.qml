import QtQuick
import Melodeck.Localization
import Melodeck.Organizations

// Creates an organisation; never disabled.
OrganizationHeaderAction {
    objectName: "organizationCreateAction"
    iconGlyph: OrganizationGlyphs.add
    compactLabel: Tr.t("organization.create_your_organization")
    label: Tr.t("common.create")
}
