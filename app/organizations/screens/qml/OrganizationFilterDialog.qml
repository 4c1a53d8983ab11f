import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// The organisation filter as a checklist dialog: a tap on an entry closes it with
// { organizationId } (null for All); the close button and a tap outside give nothing.
PremiumChecklistDialog {
    id: dialog
    objectName: "organizationFilterDialog"

    property var entries: []
    property string description
    property bool useNavigationAffordance: false

    maxWidth: 440
    intro: description !== "" ? descriptionText : null
    options: entries.map(entry => ({
        value: { organizationId: entry.value },
        title: entry.label,
        leading: factories.createObject(dialog, { entry: entry }).leading,
        selected: entry.selected,
        enabled: true,
        showCheckbox: !dialog.useNavigationAffordance,
        trailingIcon: dialog.useNavigationAffordance ? Glyphs.caretRight : 0
    }))

    Component { id: factories; OrganizationLeadingFactory {} }
    Component {
        id: descriptionText
        AppText {
            objectName: "organizationFilterDescription"
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            text: dialog.description
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.35 })
            color: AppTheme.textSecondary
        }
    }
}
