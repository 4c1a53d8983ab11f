import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The initial above the first song of a chapter, and a thin line to the end of the row.
Item {
    id: header

    property string label

    implicitHeight: 30
    AppText {
        id: letter
        objectName: "chapterLabel"
        anchors.verticalCenter: parent.verticalCenter
        x: 4
        text: header.label
        textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 900 })
        color: Accent.primary
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: letter.x + letter.width + 10
        width: parent.width - x
        height: 1
        color: Qt.rgba(1, 1, 1, 0.08)
    }
}
