import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// One metadata entry of a song row: the label above the value (stacked), or both on one line.
// A key or a range is a chord symbol, with the signs the song list shows it with.
Item {
    id: entry

    property string labelKey
    property string value
    property bool chord: false
    property bool stacked: false

    readonly property string label: Tr.t(labelKey)
    readonly property var valueStyle: AppTextStyles.with(AppTextStyles.metadata(Accent.secondary, true), { weight: 700 })

    implicitWidth: stacked ? Math.max(labelText.implicitWidth, stackedValue.implicitWidth)
                           : line.implicitWidth
    implicitHeight: stacked ? labelText.implicitHeight + stackedValue.implicitHeight : line.implicitHeight
    Accessible.name: Tr.t("common.label_value", { label: label, value: value })

    component Value: Item {
        implicitWidth: entry.chord ? chordValue.implicitWidth : textValue.implicitWidth
        implicitHeight: textValue.implicitHeight
        AppText {
            id: textValue
            objectName: "setSongMetadataText"
            visible: !entry.chord
            text: entry.value
            textFormat: Text.PlainText
            maximumLineCount: 1
            textStyle: entry.valueStyle
        }
        ChordText {
            id: chordValue
            objectName: "setSongMetadataChord"
            anchors.verticalCenter: parent.verticalCenter
            chord: entry.chord ? entry.value : ""
            fontSize: entry.valueStyle.size
            fontWeight: entry.valueStyle.weight
            color: entry.valueStyle.color
            maximumLineCount: 1
        }
    }

    AppText {
        id: labelText
        visible: entry.stacked
        anchors.right: parent.right
        text: entry.label
        textFormat: Text.PlainText
        maximumLineCount: 1
        textStyle: AppTextStyles.metadata(AppTheme.textSecondary, true)
    }
    Value {
        id: stackedValue
        visible: entry.stacked
        anchors.right: parent.right
        anchors.top: labelText.bottom
    }
    Row {
        id: line
        visible: !entry.stacked
        spacing: 4
        AppText {
            text: entry.label
            textFormat: Text.PlainText
            maximumLineCount: 1
            textStyle: AppTextStyles.metadata(AppTheme.textSecondary, true)
        }
        Value {}
    }
}
