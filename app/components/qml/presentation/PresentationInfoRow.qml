import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A label at the left and its value at the right, one line, elided.
Item {
    id: row

    property string label
    property string value

    implicitWidth: 280
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 10

    AppText {
        id: labelText
        objectName: "infoRowLabel"
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width - 2 - 12 - Math.min(valueText.implicitWidth, row.width / 2))
        textStyle: PresentationStyles.presentationOptionTitleStyle
        text: row.label
        elide: Text.ElideRight
    }
    AppText {
        id: valueText
        objectName: "infoRowValue"
        anchors.left: labelText.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall,
                                      { weight: 800, color: AppTheme.textPrimary })
        text: row.value
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
