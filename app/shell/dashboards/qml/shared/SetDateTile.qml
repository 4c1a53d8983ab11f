import QtQuick
import Melodeck.Theme
import Melodeck.Localization

// The next set's date: month, day in large figures, and the time when it has one; "--"
// without a date.
Rectangle {
    id: tile

    property var setlist: ({})
    property real size: 76

    width: size
    height: size
    radius: 18
    color: Qt.rgba(0, 0, 0, 0.26)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.12)

    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.upper(tile.setlist.month || "")
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800, letterSpacing: 1 })
            color: AppTheme.amber
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            objectName: "setDateDay"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.setlist.dated ? tile.setlist.day : "--"
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 900 })
            color: AppTheme.textPrimary
        }
        AppText {
            objectName: "setDateTime"
            visible: tile.setlist.dated === true && (tile.setlist.time || "") !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.setlist.time || ""
            textStyle: AppTextStyles.labelSmall
            color: AppTheme.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
