import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A tappable card showing a value (or its placeholder) with an icon, under an optional
// field title; without `tapHandler` it does not react.
Column {
    id: button

    property string label
    property string text
    property int iconGlyph: 0
    property var tapHandler: null
    property bool hasValue: false

    readonly property bool phone: ResponsiveContext.isMobile(Window.width)

    spacing: 8

    TextFieldFormTitle {
        visible: button.label !== ""
        width: parent.width
        label: button.label
    }
    Rectangle {
        id: card
        objectName: "adminPickerCard"
        width: parent.width
        height: row.implicitHeight + 2 * (button.phone ? 10 : 16)
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.05)
        border.color: Qt.rgba(1, 1, 1, 0.1)
        opacity: button.tapHandler ? 1 : 0.6
        Accessible.role: Accessible.Button
        Accessible.name: button.text
        Row {
            id: row
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AppText {
                width: row.width - 28
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: AppTextStyles.bodyMedium
                color: button.hasValue ? "white" : Qt.rgba(1, 1, 1, 0.2)
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: button.iconGlyph
                size: 20
                color: AppTheme.textMuted
            }
        }
        TapHandler {
            enabled: !!button.tapHandler
            onTapped: button.tapHandler()
        }
    }
}
