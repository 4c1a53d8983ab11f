import QtQuick
import Melodeck.PresentationCockpit

// A column of inspector controls stretched to the full width, 8 px apart; `inset` indents it
// 10 px on the left.
Column {
    id: section

    property bool inset: false

    spacing: 8
    leftPadding: inset ? 10 : 0
    onWidthChanged: stretch()
    onChildrenChanged: stretch()
    function stretch() {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child && !(child instanceof Repeater))
                child.width = Qt.binding(() => section.width - section.leftPadding)
        }
    }
}
