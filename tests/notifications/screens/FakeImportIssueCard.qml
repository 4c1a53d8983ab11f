import QtQuick

// Stands in for the import's issue card: declares what the digest hands it, shows the title
// and the action label, and taps through its callbacks.
Rectangle {
    id: card
    objectName: "fakeImportIssueCard"

    property string badge
    property string title
    property string description
    property color accentColor
    property int icon
    property bool busy
    property var progress
    property var metrics: []
    property string actionLabel
    property int actionIcon
    property var callbacks: ({})

    width: parent ? parent.width : 0
    implicitHeight: 72
    color: "#23233F"
    Text {
        objectName: "fakeIssueTitle"
        color: "#E0E0F0"
        text: card.title
    }
    Text {
        objectName: "fakeIssueAction"
        y: 30
        color: "#E0E0F0"
        text: card.actionLabel
    }
    MouseArea {
        anchors.fill: parent
        onClicked: card.callbacks.tap()
    }
}
