import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// A small label above its value.
Column {
    property string label
    property var value
    spacing: 2
    AdminNote { width: parent.width; text: parent.label }
    AdminLoadingText { width: parent.width; value: parent.value; placeholderWidth: 140 }
}
