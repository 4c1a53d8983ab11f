import QtQuick
import Melodeck.Core
import Melodeck.Theme

// An organisation's picture, or the first letter of its name.
Rectangle {
    id: leading

    // { name, imageUrl }
    property var organization: ({})
    readonly property string name: organization.name || ""

    width: 42
    height: 42
    radius: 12
    color: AppTheme.withOpacity(Accent.primary, 0.16)
    clip: true

    AppText {
        anchors.centerIn: parent
        visible: !ApiImages.hasImage(leading.organization.imageUrl || "")
        text: leading.name.length > 0 ? leading.name.charAt(0).toUpperCase() : "?"
        textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { weight: 800 })
        color: Accent.primary
    }
    ApiImage {
        anchors.fill: parent
        visible: ApiImages.hasImage(leading.organization.imageUrl || "")
        url: leading.organization.imageUrl || ""
    }
}
