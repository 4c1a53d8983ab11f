import QtQuick
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The maker's card: "powered by" over the maker's mark; a tap opens the maker's web site.
T.AbstractButton {
    id: card
    objectName: "makerCard"

    property color tint: Accent.secondary
    property var handler: null

    width: parent ? parent.width : 400
    leftPadding: 28
    rightPadding: 28
    topPadding: 20
    bottomPadding: 20
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    hoverEnabled: true
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.54)
        border.width: 1
        border.color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.26)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(card.down, card.hovered, card.visualFocus)
        }
    }

    contentItem: Column {
        id: column
        spacing: 9
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("about.powered_by")
            textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
            color: "#8585A5"
        }
        // The maker's mark, drawn here: a kelp frond beside the name.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Accessible.role: Accessible.Graphic
            Accessible.name: "brightkelp"
            Item {
                width: 22
                height: 30
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        x: 3 + index * 5
                        y: 30 - height
                        width: 6
                        height: 30 - index * 7
                        radius: 3
                        rotation: -12 + index * 12
                        transformOrigin: Item.Bottom
                        color: ["#2EC4A6", "#6BE3A1", "#C8F56B"][index]
                    }
                }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "brightkelp"
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 24, weight: 800, letterSpacing: -0.5 })
                color: "white"
                Accessible.ignored: true
            }
        }
    }
}
