import QtQuick

// The sign-in page: the content over the application background, with the legal links
// pinned to its foot.
Rectangle {
    id: scaffold

    default property alias content: body.data

    color: "#0D0D1A"

    Item {
        id: body
        anchors.fill: parent
    }

    AuthLegalLinks {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 16
    }
}
