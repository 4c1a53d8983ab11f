import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One song of a songbook: title, alternative title, key and author, the sort's trailing
// text, and in selection mode its round checkbox.
Rectangle {
    id: row

    property var entry: ({})
    property var tapHandler: null
    property var longPressHandler: null

    height: 68
    radius: 16
    color: entry.selected ? AppTheme.withOpacity(Accent.primary, 0.12) : Qt.rgba(1, 1, 1, 0.03)
    border.width: 1
    border.color: entry.selected ? AppTheme.withOpacity(Accent.primary, 0.6) : Qt.rgba(1, 1, 1, 0.06)

    AppSelectionCheckbox {
        id: check
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: !!row.entry.selectionMode
        selected: !!row.entry.selected
    }
    Column {
        anchors.left: check.visible ? check.right : parent.left
        anchors.leftMargin: 14
        anchors.right: trailing.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        AppText {
            objectName: "songRowTitle"
            width: parent.width
            text: row.entry.title || ""
            textStyle: AppTextStyles.titleSmall
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            visible: text !== ""
            text: [row.entry.alternativeTitle, row.entry.meta].filter(t => !!t).join(" • ")
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
            elide: Text.ElideRight
        }
    }
    AppText {
        id: trailing
        objectName: "songRowTrailing"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.entry.trailing || ""
        textStyle: AppTextStyles.labelSmall
        color: AppTheme.textMuted
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (row.tapHandler) row.tapHandler()
        onPressAndHold: if (row.longPressHandler) row.longPressHandler()
    }
}
