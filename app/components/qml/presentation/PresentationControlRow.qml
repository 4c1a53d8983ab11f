import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A label column (two lines at most, elided) with one control beside it, filling the
// rest of the width:  PresentationControlRow { label: Tr.t("..."); PresentationSlider {} }
// The column widens to the label's longest word (to half the row), so no word breaks inside.
Item {
    id: row

    property string label
    property real labelWidth: 106
    property real spacing: 12
    default property Item control: null
    readonly property real wordsWidth: Math.max(labelWidth, Math.ceil(wordProbe.contentWidth))
    readonly property real shownLabelWidth: Math.min(wordsWidth, Math.max(labelWidth, width / 2))

    implicitWidth: wordsWidth + spacing + (control ? control.implicitWidth : 0)
    implicitHeight: Math.max(40, labelText.implicitHeight, control ? control.implicitHeight : 0)

    onControlChanged: if (control) control.parent = slot

    // Wrapped only between words: a word wider than the column makes its lines wider.
    Text {
        id: wordProbe
        visible: false
        width: row.labelWidth
        font: labelText.font
        text: row.label
        wrapMode: Text.WordWrap
    }
    AppText {
        id: labelText
        objectName: "controlRowLabel"
        width: row.shownLabelWidth
        anchors.verticalCenter: parent.verticalCenter
        textStyle: PresentationStyles.presentationOptionTitleStyle
        text: row.label
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: slot
        x: row.shownLabelWidth + row.spacing
        width: Math.max(0, row.width - x)
        height: row.height
    }
    Binding {
        when: row.control !== null
        target: row.control
        property: "width"
        value: slot.width
    }
    Binding {
        when: row.control !== null
        target: row.control
        property: "y"
        value: row.control ? (slot.height - row.control.height) / 2 : 0
    }
}
