import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// A songbook's cover: its image, or its colour with the icon cropped at the corner, the
// name over a scrim, and the selection marks of the grid around it. Holds no state.
Item {
    id: card

    property string title
    property var coverIcon
    property string coverColor: SongbookCovers.defaultColor
    property var coverImageUrl
    property string organizationName
    property Component footer: null
    property var tapHandler: null
    property var longPressHandler: null
    property bool isSelectionMode: false
    property bool isSelectable: false
    property bool isSelected: false
    property color accentColor: SongbookCovers.defaultAccent
    property var checkColor: undefined

    readonly property var look: SongbookCovers.cardLook(coverImageUrl, isSelectionMode,
                                                        isSelectable, isSelected)
    readonly property color shownCheckColor: checkColor !== undefined
        ? checkColor : SongbookCovers.foregroundOn(accentColor)

    implicitWidth: 174
    implicitHeight: 248

    SoftShadow {
        anchors.fill: parent
        radius: 16
        blur: 10
        color: Qt.rgba(card.accentColor.r, card.accentColor.g, card.accentColor.b,
                       card.look.selectedFrame ? 0.3 : 0)
        Behavior on color { ColorAnimation { duration: Motion.ms(200) } }
    }
    SongbookGradientFill {
        objectName: "coverGradient"
        anchors.fill: parent
        visible: !card.look.showsImage
        coverColor: card.coverColor
    }
    CircularNetworkImage {
        objectName: "coverImage"
        anchors.fill: parent
        visible: card.look.showsImage
        cornerRadius: 16
        source: card.look.showsImage ? ApiImages.imageUrl(card.coverImageUrl) : ""
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: card.accentColor
        opacity: card.look.selectedFrame ? 0.12 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(200) } }
    }
    Item {
        anchors.fill: parent
        clip: true
        visible: !card.look.showsImage
        SongbookCoverIcon {
            objectName: "coverIcon"
            x: parent.width + 20 - width
            y: -20
            iconName: card.coverIcon
            size: 120
            color: Qt.rgba(1, 1, 1, 0.15)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.6; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.85) }
        }
    }
    Rectangle {
        objectName: "coverSelectionMark"
        readonly property string mark: card.look.mark
        visible: mark !== "none"
        width: 24
        height: 24
        radius: 12
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        color: mark === "lock" ? Qt.rgba(0, 0, 0, 0.54)
             : mark === "empty" ? Qt.rgba(0, 0, 0, 0.45) : card.accentColor
        border.width: mark === "lock" ? 1.6 : 2
        border.color: mark === "lock" ? Qt.rgba(1, 1, 1, 0.62)
                    : mark === "empty" ? Qt.rgba(1, 1, 1, 0.54) : card.accentColor
        AppIcon {
            anchors.centerIn: parent
            visible: parent.mark === "lock" || parent.mark === "check"
            glyph: parent.mark === "lock" ? 0xE2FA : 0xE182
            size: parent.mark === "lock" ? 13 : 16
            color: parent.mark === "lock" ? Qt.rgba(1, 1, 1, 0.92) : card.shownCheckColor
        }
    }
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 0
        AppText {
            objectName: "coverOrganizationLabel"
            visible: card.organizationName !== ""
            width: parent.width
            bottomPadding: 2
            text: card.organizationName
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 9, weight: 800 })
            color: Qt.rgba(1, 1, 1, 0.7)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            objectName: "coverTitle"
            visible: text !== ""
            width: parent.width
            text: card.title
            textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { size: 17, lineHeight: 1.2 })
            color: "white"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Item { width: 1; height: card.footer ? 4 : 0 }
        Loader {
            width: parent.width
            sourceComponent: card.footer
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.width: 2
        border.color: card.accentColor
        opacity: card.look.selectedFrame ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(200) } }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (card.tapHandler) card.tapHandler()
        onPressAndHold: if (card.longPressHandler) card.longPressHandler()
    }
}
