import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A platform's name as this program draws it (no maker's logo is copied): set in type of
// the given natural size, with a small drawn mark for Linux and the web. Scaled down, never
// up, to fit its box.
Item {
    id: mark

    property string kind
    property string label
    readonly property var natural: ({
        ios: Qt.size(47.5, 24.7), android: Qt.size(144, 28), windows: Qt.size(140, 30),
        macos: Qt.size(93.1, 23.75), linux: Qt.size(32 + 8 + linuxText.implicitWidth, 38),
        web: Qt.size(88 + 8 + webText.implicitWidth, 28)
    })[kind] || Qt.size(100, 28)
    readonly property real fit: Math.min(1, width / natural.width, height / natural.height)

    Accessible.role: Accessible.Graphic
    Accessible.name: label

    FontLoader { id: tinos; source: "qrc:/melodeck/account/fonts/Tinos-Bold.ttf" }

    Item {
        id: drawn
        width: mark.natural.width
        height: mark.natural.height
        anchors.centerIn: parent
        scale: mark.fit

        // The plain wordmarks: the name filling its box.
        AppText {
            visible: mark.kind !== "linux" && mark.kind !== "web"
            anchors.fill: parent
            text: mark.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, {
                size: 40, weight: mark.kind === "ios" || mark.kind === "macos" ? 500 : 600,
                letterSpacing: mark.kind === "android" ? 0.5 : 0, lineHeight: 1 })
            color: "white"
            Accessible.ignored: true
        }

        // Linux: a terminal mark beside the name in Tinos.
        Row {
            visible: mark.kind === "linux"
            spacing: 8
            Accessible.ignored: true
            Rectangle {
                width: 32
                height: 38
                radius: 7
                color: "transparent"
                border.width: 2.5
                border.color: "white"
                AppText {
                    anchors.centerIn: parent
                    text: "›_"
                    textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { size: 16, weight: 800 })
                    color: "white"
                }
            }
            Text {
                id: linuxText
                anchors.verticalCenter: parent.verticalCenter
                text: "Linux"
                font.family: tinos.name
                font.pixelSize: 31
                font.bold: true
                color: "white"
            }
        }

        // The web: three overlapping browser windows beside the word.
        Row {
            visible: mark.kind === "web"
            spacing: 8
            Item {
                width: 88
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        x: index * 28
                        width: 32
                        height: 24
                        radius: 5
                        color: ["#6C63FF", "#3FB6FF", "#FFB649"][index]
                        border.width: 1.5
                        border.color: "#0D0D1A"
                        Rectangle {
                            x: 4; y: 4
                            width: parent.width - 8
                            height: 3
                            radius: 1.5
                            color: Qt.rgba(1, 1, 1, 0.75)
                        }
                    }
                }
            }
            AppText {
                id: webText
                anchors.verticalCenter: parent.verticalCenter
                text: "Web"
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 28, weight: 500, lineHeight: 1 })
                color: "white"
            }
        }
    }
}
