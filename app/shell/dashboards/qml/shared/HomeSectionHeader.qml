import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// A home section's title; with an action, the title and a small caret 4 further on form one
// button that runs it.
T.AbstractButton {
    id: header

    property string title
    property var handler: null
    property var textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { weight: 800 })
    // The title elides beyond this width.
    property real maximumWidth: parent ? parent.width : 100000

    readonly property bool actionable: handler !== null && handler !== undefined

    enabled: actionable
    hoverEnabled: actionable
    Accessible.role: actionable ? Accessible.Button : Accessible.StaticText
    Accessible.name: title
    padding: 2
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    onClicked: if (actionable) handler()

    background: Rectangle {
        radius: 10
        color: header.actionable ? AppTheme.overlayColor(header.down, header.hovered, header.visualFocus)
                                 : "transparent"
    }
    contentItem: Item {
        Row {
            id: row
            spacing: 4
            AppText {
                id: label
                width: Math.min(implicitWidth, header.maximumWidth - header.leftPadding - header.rightPadding
                                                - (caret.visible ? caret.width + 4 : 0))
                text: header.title
                textStyle: header.textStyle
                color: AppTheme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppIcon {
                id: caret
                visible: header.actionable
                glyph: HomeGlyphs.caret
                size: 16
                color: AppTheme.textSecondary
                anchors.verticalCenter: label.verticalCenter
            }
        }
    }
}
