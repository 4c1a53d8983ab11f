import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One labelled value of the information panel; the creator and the owner come with a
// picture.
Item {
    id: infoRow
    objectName: "songInfoRow"
    property var row: ({})
    readonly property string label: row.label || ""
    readonly property string value: row.value || ""
    implicitHeight: Math.max(36, valueText.implicitHeight + 16)

    Item {
        id: leading
        x: 14
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        UserAvatar {
            visible: infoRow.row.kind === "creator"
            anchors.centerIn: parent
            radius: 11
            firstName: infoRow.row.firstName || ""
            lastName: infoRow.row.lastName || ""
            photoUrl: infoRow.row.photo || ""
        }
        AppIcon {
            visible: infoRow.row.kind !== "creator"
            anchors.centerIn: parent
            glyph: ViewerGlyphs.forInfoRow(infoRow.row.icon)
            size: 16
            color: infoRow.row.tint ? infoRow.row.tint : "#B0B0CC"
        }
    }
    AppText {
        id: labelText
        anchors.left: leading.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, infoRow.width * 0.42)
        text: infoRow.label
        textStyle: AppTextStyles.bodySmall
        color: "#B0B0CC"
        elide: Text.ElideRight
    }
    AppText {
        id: valueText
        objectName: "songInfoValue"
        anchors.left: labelText.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: infoRow.value
        textStyle: AppTextStyles.bodySmall
        wrapMode: Text.Wrap
        maximumLineCount: infoRow.row.kind ? 2 : 0
        elide: Text.ElideRight
        horizontalAlignment: infoRow.row.alignLeft ? Text.AlignLeft : Text.AlignRight
    }
}
