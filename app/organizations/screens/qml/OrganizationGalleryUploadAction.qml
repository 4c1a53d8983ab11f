import QtQuick
import Melodeck.Localization
import Melodeck.Organizations

// Uploads presentation media; shown once the policy grants editing the organisation or its
// set lists and the presentation panel exists.
OrganizationHeaderAction {
    objectName: "organizationGalleryUploadAction"
    property bool allowed: false
    visible: allowed
    iconGlyph: OrganizationGlyphs.upload
    compactLabel: Tr.t("common.upload")
    label: Tr.t("common.upload")
}
