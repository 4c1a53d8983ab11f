import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// An information box: the info icon, the text and, when given, a trailing text button.
Rectangle {
    id: box

    property string text
    property color tint: "#8585A5"
    property int iconGlyph: InspectorGlyphs.info
    property string actionLabel
    property var actionHandler: null

    readonly property bool hasAction: actionLabel !== ""

    implicitWidth: 280
    implicitHeight: Math.max(row.implicitHeight, 16) + 24
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Row {
        id: row
        x: 12
        y: 12
        width: box.width - 24
        spacing: 9
        AppIcon {
            id: icon
            glyph: box.iconGlyph
            size: 16
            color: box.tint
            anchors.verticalCenter: box.hasAction ? parent.verticalCenter : undefined
        }
        AppText {
            objectName: "presentationHelpText"
            width: row.width - icon.width - 9 - (action.visible ? action.width + 9 : 0)
            anchors.verticalCenter: box.hasAction ? parent.verticalCenter : undefined
            text: box.text
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.metadata(box.tint, true), { lineHeight: 1.35 })
        }
        AppTextButton {
            id: action
            objectName: "presentationHelpTextAction"
            visible: box.hasAction
            anchors.verticalCenter: parent.verticalCenter
            label: box.actionLabel
            foregroundColor: box.tint
            handler: box.actionHandler
        }
    }
}
