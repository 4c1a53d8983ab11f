import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme

// A pill tinted with its colour: the icon and a one-line label; a tap runs the action.
T.AbstractButton {
    id: pill

    property color accent: AppTheme.teal
    property int glyph: 0
    property string label
    property var handler: null
    // The label elides beyond this width.
    property real maximumLabelWidth: 240

    leftPadding: 14
    rightPadding: 14
    topPadding: 9
    bottomPadding: 9
    hoverEnabled: true
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: height / 2
        color: AppTheme.withOpacity(pill.accent, pill.down ? 0.28 : pill.hovered ? 0.22 : 0.16)
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            AppIcon { glyph: pill.glyph; size: 16; color: pill.accent; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                text: pill.label
                width: Math.min(implicitWidth, pill.maximumLabelWidth)
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 800 })
                color: AppTheme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
