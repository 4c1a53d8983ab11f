import QtQuick
import Melodeck.Theme

// The title and description at the top of a settings card.
Column {
    property string title
    property string description

    width: parent ? parent.width : 320
    spacing: 4

    AppText {
        width: parent.width
        text: parent.title
        wrapMode: Text.Wrap
        textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { size: 14, weight: 600 })
        color: "white"
    }
    AppText {
        objectName: "settingsCardDescription"
        width: parent.width
        text: parent.description
        wrapMode: Text.Wrap
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 12, lineHeight: 1.25 })
        color: Qt.rgba(1, 1, 1, 0.5)
    }
}
