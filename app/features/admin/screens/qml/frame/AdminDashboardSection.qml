import QtQuick
import Melodeck.Theme

// A titled section of the dashboard with a hairline under it.
Item {
    id: section

    property string title
    property real padding: 0
    property real verticalPadding: 28
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 2 * verticalPadding
    Column {
        id: column
        x: section.padding
        y: section.verticalPadding
        width: section.width - 2 * section.padding
        spacing: 18
        AppText {
            width: parent.width
            text: section.title
            textStyle: AppTextStyles.titleMedium
            Accessible.role: Accessible.Heading
            Accessible.name: section.title
        }
        Item {
            id: body
            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.divider
    }
}
