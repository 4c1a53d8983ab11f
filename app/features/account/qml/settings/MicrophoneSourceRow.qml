import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// Which input recordings use; tapping anywhere chooses another.
SettingsTile {
    id: row
    objectName: "microphoneSourceRow"

    property string label

    leading: Component { SettingsIcon { glyph: 0xE326 } }
    title: Tr.t("permission_preferences.microphone_source_title")
    description: label
    singleLineDescription: true
}
