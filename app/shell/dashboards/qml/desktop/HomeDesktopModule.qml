import QtQuick
import Melodeck.Theme
import Melodeck.Dashboards

// A titled module of the desktop home: without an icon the section header (a button with a
// caret when there is a view-all action), with one an eyebrow in the accent; then the
// content, `gap` below. It takes only the height it needs.
Column {
    id: module

    property string title
    property var viewAll: null
    property real gap: 16
    property int icon: 0
    property color accent: AppTheme.teal
    default property alias content: body.data

    spacing: gap

    Loader {
        sourceComponent: module.icon !== 0 ? eyebrow : header
        width: module.icon !== 0 ? undefined : Math.min(implicitWidth, module.width)
    }
    Item {
        id: body
        width: module.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }

    Component {
        id: header
        HomeSectionHeader { title: module.title; handler: module.viewAll }
    }
    Component {
        id: eyebrow
        HomePanelEyebrow { icon: module.icon; title: module.title; accent: module.accent }
    }
}
