import QtQuick
import Melodeck.Theme
import Melodeck.Notifications

// A tile's pill: the glyph in its tone and the label. No tone draws grey.
Rectangle {
    id: pill

    property int iconGlyph: 0
    property string label
    property var tone: undefined

    readonly property color toneColor: tone === undefined || tone === null ? "#8585A5" : tone

    implicitWidth: row.implicitWidth + 18
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    color: AppTheme.withOpacity(toneColor, 0.12)

    Row {
        id: row
        x: 9
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: pill.iconGlyph
            size: 13
            color: pill.toneColor
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: pill.label
            textStyle: AppTextStyles.metadata("#B0B0CC", true)
        }
    }
}
