import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The accounts a purge skipped, folded under their count.
Column {
    id: skipped

    property var lines: []
    property string title
    property bool open: false

    visible: lines.length > 0
    spacing: 6

    Item {
        objectName: "adminUnusedSkipped"
        width: skipped.width
        height: 32
        Row {
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            AdminChevron { turned: skipped.open; anchors.verticalCenter: parent.verticalCenter }
            AppText { text: skipped.title; textStyle: AppTextStyles.labelMedium }
        }
        TapHandler { onTapped: skipped.open = !skipped.open }
    }
    TextEdit {
        visible: skipped.open
        width: skipped.width
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: AppTheme.textSecondary
        font: AppTextStyles.bodySmall.font
        text: skipped.lines.join("\n")
    }
}
