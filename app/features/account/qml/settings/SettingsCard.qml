import QtQuick

// A settings card: rounded 16, white at 5.5 % with a white 9 % border, 16 px inside,
// around a left-aligned column.
Rectangle {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing

    width: parent ? parent.width : 360
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.055)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.09)

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
    }
}
