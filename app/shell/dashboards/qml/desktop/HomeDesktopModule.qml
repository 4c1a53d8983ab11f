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
    property int glyph: 0
    property color accent: AppTheme.teal
    default property alias content: body.data

    spacing: gap

    Loader { sourceComponent: module.glyph !== 0 ? eyebrow : header }
    Item {
        id: body
        width: module.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }

    Component {
        id: header
        HomeSectionHeader { title: module.title; handler: module.viewAll; maximumWidth: module.width }
    }
    Component {
        id: eyebrow
        HomePanelEyebrow { glyph: module.glyph; title: module.title; accent: module.accent }
    }
}
