import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One label with its value filling the rest of the line: chord text for keys and ranges.
Item {
    id: line

    property string label
    property string value
    property bool isChord: false

    implicitHeight: 18
    AppText {
        id: name
        anchors.verticalCenter: parent.verticalCenter
        text: line.label
        textStyle: AppTextStyles.metadata("#8585A5", true)
    }
    ChordText {
        visible: line.isChord && line.value !== "-"
        x: name.width + 6
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter
        chord: line.isChord && line.value !== "-" ? line.value : ""
        fontSize: 12
        color: "#F0F0FF"
        maximumLineCount: 1
    }
    AppText {
        visible: !line.isChord || line.value === "-"
        x: name.width + 6
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter
        text: line.value
        textStyle: AppTextStyles.with(AppTextStyles.metadata("#F0F0FF", true), { weight: 700 })
        elide: Text.ElideRight
    }
}
