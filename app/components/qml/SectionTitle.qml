import QtQuick
import Melodeck.Theme

// A section label.
AppText {
    property string label
    property bool uppercase: true
    text: uppercase ? label.toUpperCase() : label
    textStyle: AppTextStyles.sectionLabel
}
