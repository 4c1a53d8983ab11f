import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Localization

// Who owns a set: the organisation (or "Personal") after its small rounded avatar. The boxed
// form of the tiles upper-cases the name; the inline form of the detail headers does not.
Item {
    id: chip

    property string name
    property string initial
    property string imageUrl
    property bool isInline: false

    // The box's inner margin; the name takes what the avatar leaves of the chip's width.
    readonly property real inset: isInline ? 0 : 8

    implicitWidth: 18 + 6 + nameText.implicitWidth + 2 * inset
    implicitHeight: Math.max(nameText.implicitHeight, 18) + (isInline ? 0 : 8)

    Rectangle {
        anchors.fill: parent
        visible: !chip.isInline
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
    Row {
        x: chip.inset
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Rectangle {
            objectName: "ownershipAvatar"
            width: 18
            height: 18
            radius: 5
            color: AppTheme.withOpacity(Accent.primary, 0.25)
            clip: true
            anchors.verticalCenter: parent.verticalCenter
            ApiImage {
                anchors.fill: parent
                url: chip.imageUrl
                placeholder: initialText
            }
            Component {
                id: initialText
                AppText {
                    text: chip.initial
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
                    color: "white"
                }
            }
        }
        AppText {
            id: nameText
            objectName: "ownershipName"
            width: Math.max(0, Math.min(implicitWidth, chip.width - 24 - 2 * chip.inset))
            anchors.verticalCenter: parent.verticalCenter
            text: chip.isInline ? chip.name : Tr.upper(chip.name)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700, letterSpacing: chip.isInline ? 0 : 0.6 })
            color: AppTheme.textSecondary
        }
    }
}
