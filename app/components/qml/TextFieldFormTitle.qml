import QtQuick
import Melodeck.Theme

// The label line above a field.
Item {
    property string label
    property real padding: 0
    implicitWidth: title.implicitWidth + 2 * padding
    implicitHeight: title.implicitHeight + 2 * padding
    AppText {
        id: title
        x: parent.padding
        y: parent.padding
        text: parent.label
        textStyle: AppTextStyles.formLabel
    }
}
