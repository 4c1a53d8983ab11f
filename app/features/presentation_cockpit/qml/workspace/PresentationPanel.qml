import QtQuick
import Melodeck.Theme

// The rounded card of every cockpit panel: an optional header (title, subtitle, a trailing
// control) above the body, which takes the rest of the height.
Rectangle {
    id: panel

    property string title
    property string subtitle
    property int subtitleLines: 1
    property Component trailing: null
    property bool dense: false
    property bool showHeader: true
    property real padding: 14
    property real leftPadding: padding
    property real topPadding: padding
    property real rightPadding: padding
    property real bottomPadding: padding
    default property alias body: bodyArea.data
    readonly property alias bodyWidth: bodyArea.width
    readonly property alias bodyHeight: bodyArea.height

    radius: 16
    color: Qt.rgba(1, 1, 1, 0.045)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Item {
        id: headerArea
        visible: panel.showHeader
        x: panel.leftPadding
        y: panel.topPadding
        width: panel.width - panel.leftPadding - panel.rightPadding
        height: visible ? Math.max(titles.implicitHeight, trailingLoader.height) : 0

        Column {
            id: titles
            anchors.left: parent.left
            anchors.right: trailingLoader.left
            anchors.rightMargin: trailingLoader.width > 0 ? 10 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            AppText {
                width: parent.width
                text: panel.title
                textStyle: AppTextStyles.with(AppTextStyles.titleSmall,
                                              panel.dense ? { letterSpacing: 0, size: 14 } : { letterSpacing: 0 })
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                visible: panel.subtitle !== ""
                text: panel.subtitle
                textStyle: AppTextStyles.metadata("#8585A5", true)
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: panel.subtitleLines
            }
        }

        Loader {
            id: trailingLoader
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: panel.trailing
        }
    }

    Item {
        id: bodyArea
        x: panel.leftPadding
        y: panel.topPadding + (panel.showHeader ? headerArea.height + (panel.dense ? 9 : 12) : 0)
        width: panel.width - panel.leftPadding - panel.rightPadding
        height: panel.height - y - panel.bottomPadding
    }
}
