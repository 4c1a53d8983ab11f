import QtQuick
import Melodeck.Components

// Items laid out left to right, wrapping, kept by id: a new item fades in where it lands.
// The delegate gets `modelData`.
Flow {
    id: wrap

    property var items: []
    property Component delegate

    Repeater {
        model: AnimatedItemModel { items: wrap.items }
        delegate: wrap.delegate
    }
}
