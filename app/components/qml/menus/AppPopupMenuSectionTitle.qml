import QtQuick
import Melodeck.Theme
import Melodeck.Localization

// The upper-case heading of a menu section.
Item {
    property string title
    width: parent ? parent.width : implicitWidth
    implicitWidth: text.implicitWidth
    height: 28
    AppText {
        id: text
        width: parent.width
        text: Tr.upper(parent.title)
        elide: Text.ElideRight
        textStyle: AppTextStyles.with(AppTextStyles.sectionLabel, { letterSpacing: 0.8 })
        color: "#8585A5"
    }
}
