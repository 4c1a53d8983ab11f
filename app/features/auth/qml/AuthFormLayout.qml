import QtQuick

// The sign-in forms' scrollable, centred column with the logo on top. On the desktop no
// on-screen keyboard covers the page, so 88 px stay free for the legal links below.
Flickable {
    id: layout

    default property alias content: form.data
    property bool keyboardAware: false

    readonly property real bottomPadding: 88
    readonly property real sidePadding: width >= 360 ? 32 : 16
    readonly property real available: Math.max(height - bottomPadding, 0)

    anchors.fill: parent
    contentWidth: width
    contentHeight: Math.max(column.implicitHeight, available) + bottomPadding
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: (layout.width - width) / 2
        width: Math.min(400, layout.width - 2 * layout.sidePadding)
        spacing: 0

        Item { width: 1; height: Math.max(0.18 * layout.available, 24) }
        AuthLogo {
            objectName: "authLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 96
        }
        Item { width: 1; height: 24 }
        Column {
            id: form
            width: parent.width
            spacing: 0
        }
    }
}
