import QtQuick
import Melodeck.Theme
import Melodeck.Localization

// A section label.
AppText {
    property string label
    property bool uppercase: true
    text: uppercase ? Tr.upper(label) : label
    textStyle: AppTextStyles.sectionLabel
}
