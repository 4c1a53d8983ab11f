import QtQuick

// Stands in for the set lists' create dialog: it shows the scope it starts with.
Rectangle {
    objectName: "fakeSetlistDialog"
    property var initialOrganizationId
    property var setlist
    width: 320
    height: 120
    radius: 16
    color: "#1D1D3A"
    Text {
        anchors.centerIn: parent
        color: "white"
        text: "Plan a set list (" + (initialOrganizationId === undefined ? "choose" : initialOrganizationId) + ")"
    }
}
