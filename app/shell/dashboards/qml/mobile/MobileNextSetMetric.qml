import QtQuick
import Melodeck.Theme

// A pill of the next set's metrics: the icon in its colour and a one-line text.
Rectangle {
    id: pill

    property int glyph: 0
    property string text
    property color iconColor: AppTheme.textSecondary

    implicitWidth: row.implicitWidth + 18
    implicitHeight: 26
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.24)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        AppIcon { glyph: pill.glyph; size: 13; color: pill.iconColor; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            text: pill.text
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
            color: AppTheme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
