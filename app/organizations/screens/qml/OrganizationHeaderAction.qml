import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// A header action of the organisation screens: a framed icon button on compact layouts,
// a labelled pill elsewhere. Without a handler it is dimmed and takes no press.
Item {
    id: action

    property bool compact: false
    property int iconGlyph: 0
    property string compactLabel
    property string label
    property var handler: null
    property bool enabledAction: true

    readonly property var activeHandler: enabledAction ? handler : null

    implicitWidth: compact ? iconButton.width : pill.implicitWidth
    implicitHeight: compact ? iconButton.height : pill.implicitHeight
    width: implicitWidth
    height: implicitHeight

    AppIconButton {
        id: iconButton
        objectName: "organizationActionIcon"
        visible: action.compact
        size: 40
        iconSize: 18
        iconGlyph: action.iconGlyph
        enabled: action.activeHandler !== null
        Accessible.name: action.compactLabel
        handler: action.activeHandler
    }
    OrganizationWorkspaceButton {
        id: pill
        objectName: "organizationActionPill"
        visible: !action.compact
        label: action.label
        iconGlyph: action.iconGlyph
        handler: action.activeHandler
    }
}
