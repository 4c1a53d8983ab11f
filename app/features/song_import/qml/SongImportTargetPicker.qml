import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongImport

// Where imported songs go: the personal library first, then the given organisations in
// their order. A tap closes it with { organizationId } (-1 for personal); the close button
// and a tap outside give nothing. Nothing is preselected.
PremiumChecklistDialog {
    id: picker
    objectName: "songImportTargetPicker"

    // [{ id, name, imageUrl }]
    property var organizations: []

    title: Tr.t("common.select_organization_title")
    maxWidth: 440
    options: [{ value: { organizationId: -1 }, title: Tr.t("common.personal"),
                leading: factories.createObject(picker, { organization: null }).leading }]
        .concat(organizations.map(organization => ({
            value: { organizationId: organization.id },
            title: organization.name,
            leading: factories.createObject(picker, { organization: organization }).leading
        })))

    Component { id: factories; ImportTargetIconFactory {} }
}
