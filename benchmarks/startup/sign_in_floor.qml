import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// The second yardstick: the sign-in screen of a new user drawn by the toolkit alone, with the
// same texts in the same faces and weights, the logo, the text field with its send button
// and the Google button, at the program's size. Nothing of the program is used; the faces
// and pictures are read from the same files the program builds in.
ApplicationWindow {
    id: window
    width: 1280
    height: 720
    visible: true
    color: "#0D0D1A"

    readonly property string inter: "file:///usr/share/fonts/opentype/inter/Inter-"
    FontLoader { source: window.inter + "Medium.otf" }
    FontLoader { source: window.inter + "SemiBold.otf" }
    FontLoader { source: window.inter + "Bold.otf" }
    FontLoader { source: window.inter + "ExtraBold.otf" }
    FontLoader {
        id: icons
        source: Qt.resolvedUrl("../../third_party/npm/node_modules/@phosphor-icons/web/src/regular/Phosphor.ttf")
    }

    component Label: Text {
        property int size: 15
        property int weight: 500
        property real spacing: 0
        property real lineHeightFactor: 1.35
        font.family: "Inter"
        font.pixelSize: size
        font.weight: weight
        font.letterSpacing: spacing
        lineHeightMode: Text.FixedHeight
        lineHeight: lineHeightFactor * size
        color: "#F0F0FF"
    }

    Flickable {
        id: layout
        readonly property real available: Math.max(height - 88, 0)
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(column.implicitHeight, available) + 88
        clip: true

        Column {
            id: column
            x: (layout.width - width) / 2
            width: Math.min(400, layout.width - 64)

            Item { width: 1; height: Math.max(0.18 * layout.available, 24) }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Qt.resolvedUrl("../../app/features/auth/assets/app_logo.png")
                width: 96
                height: 96
                sourceSize.width: 96
                sourceSize.height: 96
                fillMode: Image.PreserveAspectFit
            }
            Item { width: 1; height: 24 }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                size: 22; weight: 800; spacing: -0.5; lineHeightFactor: 1.25
                text: "Welcome back"
            }
            Item { width: 1; height: 8 }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: "#B0B0CC"
                text: "Your music space awaits."
            }
            Item { width: 1; height: 32 }
            Label {
                size: 14; weight: 600; spacing: 0.3; lineHeightFactor: 1.25
                color: Qt.rgba(1, 1, 1, 0.6)
                text: "Sign in with email"
            }
            Item { width: 1; height: 8 }
            Rectangle {
                width: parent.width
                height: 52
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.05)
                border.width: 1
                border.color: email.activeFocus ? Qt.rgba(0x30 / 255, 0x3C / 255, 0xFB / 255, 0.72)
                                                : Qt.rgba(1, 1, 1, 0.08)
                T.TextField {
                    id: email
                    anchors.left: parent.left
                    anchors.right: send.left
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 16
                    focus: true
                    color: "white"
                    font.family: "Inter"
                    font.pixelSize: 15
                    font.weight: 500
                    Label {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        visible: email.text.length === 0
                        color: Qt.rgba(1, 1, 1, 0.2)
                        text: "you@example.com"
                    }
                    Component.onCompleted: forceActiveFocus()
                }
                T.Button {
                    id: send
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    enabled: email.text.length > 0
                    opacity: enabled ? 1 : 0.3
                    background: Rectangle {
                        radius: 0.35 * 44
                        color: Qt.rgba(0, 0, 0, 0.3)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    contentItem: Text {
                        text: String.fromCodePoint(0xE06C)
                        font.family: icons.name
                        font.pixelSize: 18
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
            Item { width: 1; height: 12 }
            Label {
                width: parent.width
                size: 14
                color: "#8585A5"
                text: "We'll send you a sign-in code. No password."
            }
            Item { width: 1; height: 28 }
            Row {
                id: divider
                width: parent.width
                spacing: 12
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: (divider.width - or.width - 24) / 2
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.1)
                }
                Label {
                    id: or
                    size: 11; weight: 700; spacing: 1.2; lineHeightFactor: 1
                    color: "#8585A5"
                    text: "or sign in using"
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: (divider.width - or.width - 24) / 2
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.1)
                }
            }
            Item { width: 1; height: 20 }
            T.Button {
                id: google
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: row.implicitWidth + 48
                implicitHeight: 48
                background: Rectangle {
                    radius: 12
                    color: google.hovered ? "#1B1B28" : "#161622"
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.1)
                }
                contentItem: Item {
                    Row {
                        id: row
                        anchors.centerIn: parent
                        spacing: 12
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            source: Qt.resolvedUrl("../../app/features/auth/assets/google_logo.png")
                            width: 24
                            height: 24
                            sourceSize.width: 24
                            sourceSize.height: 24
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 14
                            color: "white"
                            text: "Google"
                        }
                    }
                }
            }
        }
    }

    Label {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        anchors.bottomMargin: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        size: 12; weight: 600; spacing: 0.5; lineHeightFactor: 1.25
        color: "#8585A5"
        linkColor: "#9D97FF"
        text: "By using the Melodeck app, you agree to the<br><a href=\"terms\">Terms and conditions</a> and <a href=\"privacy\">Privacy policy</a>."
    }
}
