import QtQuick

// A songbook cover on the homes until the songbook screens land: it takes its room and draws
// nothing.
Item {
    objectName: "songbookCoverCardPlaceholder"

    property string title
    property var coverIcon
    property string coverColor
    property var coverImageUrl
    property string organizationName
    property Component footer: null
    property var tapHandler: null
    property var longPressHandler: null
    property bool isSelectionMode: false
    property bool isSelectable: false
    property bool isSelected: false
}
