import QtQuick
import Melodeck.Theme

// A page title with an optional subtitle view and a trailing control.
Item {
    id: root
    property string title
    property Component subtitleView: null
    property Component trailing: null

    implicitHeight: Math.max(40, Math.max(column.implicitHeight, trailingLoader.height + 2)) + 28
    Column {
        id: column
        x: 20
        y: 12
        width: parent.width - 40 - trailingLoader.width - 12
        spacing: 6
        AppText {
            width: parent.width
            text: root.title
            textStyle: AppTextStyles.displayMedium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Loader { sourceComponent: root.subtitleView }
    }
    Loader {
        id: trailingLoader
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 14
        sourceComponent: root.trailing
    }
}
