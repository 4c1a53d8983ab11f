import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Organizations

// The avatar in front of a filter entry: the organisation's logo, else its initial, else
// (without an organisation) the given icon.
Rectangle {
    id: leading

    property var organization: null
    property int glyph: 0
    property bool selected: false
    property bool compact: false

    readonly property string imageUrl: organization ? organization.imageUrl || "" : ""
    readonly property string initial: organization ? OrganizationInitials.initial(organization.name) : ""

    width: compact ? 28 : 40
    height: width
    radius: compact ? 8 : 12
    color: Qt.rgba(1, 1, 1, 0.06)
    clip: true

    ApiImage {
        anchors.fill: parent
        visible: ApiImages.hasImage(leading.imageUrl)
        url: leading.imageUrl
    }
    AppIcon {
        anchors.centerIn: parent
        visible: !leading.organization
        glyph: leading.glyph
        size: leading.compact ? 16 : 20
        color: leading.selected ? "white" : Qt.rgba(1, 1, 1, 0.7)
    }
    AppText {
        anchors.centerIn: parent
        visible: !!leading.organization && !ApiImages.hasImage(leading.imageUrl)
        text: leading.initial
        textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { size: leading.compact ? 12 : 16, weight: 700 })
        color: "white"
    }
}
