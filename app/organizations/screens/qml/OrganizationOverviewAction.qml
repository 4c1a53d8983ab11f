import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// The quick action of an overview card: a text button with its icon.
AppTextButton {
    property color color: Accent.primary

    fontSize: 13
    minimumHeight: 44
    iconSize: 16
    foregroundColor: color
}
