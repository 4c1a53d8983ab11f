import QtQuick

// A rounded, faintly filled and outlined card around a column of controls.
Rectangle {
    id: card

    default property alias content: column.data
    property real padding: 16
    property real spacing: 12

    implicitHeight: column.implicitHeight + 2 * padding
    radius: 18
    color: Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)

    Column {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: card.spacing
    }
}
