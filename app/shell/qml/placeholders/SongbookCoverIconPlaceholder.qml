import QtQuick

// A songbook's cover icon until the songbook screens land: it takes its room and draws
// nothing.
Item {
    objectName: "songbookCoverIconPlaceholder"

    property var iconName
    property real size: 24
    property color color

    implicitWidth: size
    implicitHeight: size
}
