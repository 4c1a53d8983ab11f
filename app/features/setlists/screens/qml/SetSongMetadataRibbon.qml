import QtQuick
import Melodeck.Setlists

// A song row's metadata entries (key, transposition, tempo, metre, range) in a wrapping run.
Flow {
    id: ribbon

    property var entries: []
    property bool stacked: false
    property bool alignEnd: false

    // The width of every entry on one line: a bounded ribbon is given this, not its
    // implicitWidth, which the flow derives from the width it has.
    readonly property real naturalWidth: {
        let total = 0
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.visible && child.implicitWidth > 0)
                total += child.implicitWidth + (total > 0 ? spacing : 0)
        }
        return total
    }

    spacing: stacked ? 14 : 10
    layoutDirection: alignEnd ? Qt.RightToLeft : Qt.LeftToRight

    Repeater {
        model: ribbon.alignEnd ? ribbon.entries.slice().reverse() : ribbon.entries
        SetSongMetadataValue {
            required property var modelData
            objectName: "setSongMetadata-" + modelData.labelKey
            labelKey: modelData.labelKey
            value: modelData.value
            chord: !!modelData.chord
            stacked: ribbon.stacked
        }
    }
}
