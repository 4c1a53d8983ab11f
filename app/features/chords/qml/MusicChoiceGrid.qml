import QtQuick
import Melodeck.Chords
import Melodeck.Theme
import Melodeck.Components

// Short labelled choices (note names, octaves) as centred rows of square buttons sized
// for the width at hand. `selectedIndex` outside the list selects nothing; pressing a
// choice calls `handler(index)`.
Item {
    id: grid

    property var labels: []
    property int selectedIndex: -1
    property var handler: null

    readonly property var layout: MusicPickerMetrics.gridLayout(width, labels.length)

    implicitWidth: 348
    implicitHeight: layout.height

    Repeater {
        model: grid.labels
        AppIconButton {
            id: choice
            required property int index
            required property string modelData
            readonly property bool selected: index === grid.selectedIndex
            objectName: "musicChoice_" + modelData
            x: grid.layout.positions[index] ? grid.layout.positions[index].x : 0
            y: grid.layout.positions[index] ? grid.layout.positions[index].y : 0
            size: grid.layout.buttonSize
            filled: selected
            Accessible.name: modelData
            Accessible.checkable: true
            Accessible.checked: selected
            handler: () => { if (grid.handler) grid.handler(index) }
            child: Component {
                ChordText {
                    chord: choice.modelData
                    fontSize: 15
                    color: choice.colors.icon
                }
            }
        }
    }
}
