import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The search bar: an AppTextField with the search glyph, a clear button and an optional
// badge telling how many more characters the search needs.
AppTextField {
    id: field

    property bool showClear: false
    property var clearHandler: null
    property bool showMinLengthBadge: false
    property bool minLengthBadgeVisible: false
    property int minLengthRemaining: 0

    fillColor: "#202036"
    showSearchIcon: true
    contentPadding: Qt.point(16, compact ? 10 : 14)
    borderRadius: 16
    suffix: showClear || showMinLengthBadge ? suffixRow : null

    Component {
        id: suffixRow
        Row {
            AppSearchMinLengthBadge {
                visible: field.showMinLengthBadge
                shown: field.minLengthBadgeVisible
                remaining: field.minLengthRemaining
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                visible: field.showClear
                width: 48
                height: 44
                AppIconButton {
                    anchors.centerIn: parent
                    plain: true
                    iconGlyph: Icons.clear
                    size: 36
                    iconSize: 18
                    iconColor: Qt.rgba(1, 1, 1, 0.56)
                    pressedColor: Qt.rgba(1, 1, 1, 0.08)
                    handler: field.clearHandler
                }
            }
        }
    }
}
