import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The font of the style being edited; a tap opens the twelve families, each in its own face.
PresentationControlRow {
    id: row

    required property PresentationInspectorState inspector
    readonly property string family: inspector.style.fontFamily || ""

    label: Tr.t("presentation.font_family")

    Rectangle {
        id: field
        objectName: "fontFamilyField"
        implicitHeight: 38
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.05)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.family
            elide: Text.ElideRight
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 800, color: "#F0F0FF" })
        }
        AppIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            glyph: InspectorGlyphs.chevron
            size: 18
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        TapHandler { onTapped: row.openMenu() }
    }

    // The "Aa" preview of each family, made once.
    property var previews: ({})

    function openMenu() {
        const shown = row.family
        // Nothing is chosen when the panel went while the menu was open.
        const self = row
        const state = inspector
        const options = inspector.fontFamilies.map(name => ({
            value: name, label: name, labelStyle: { family: name, weight: 700 },
            checkboxColor: Accent.primary,
            leading: fontPreview(name)
        }))
        AppMenus.showAppSelectionPopupMenu(field, shown, [{ title: "", options: options }],
                                           { width: 300, anchorAlignment: "start",
                                             applyOnOptionPressed: true })
            .then(chosen => { if (chosen !== undefined && self && state) state.chooseFontFamily(chosen, shown) })
    }
    function fontPreview(name) {
        if (!previews[name])
            previews[name] = Qt.createQmlObject("import QtQuick; import Melodeck.Theme; Component { AppText { text: 'Aa'; textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { family: '"
                                  + name + "', size: 13, weight: 800, color: '#F0F0FF' }) } }", row)
        return previews[name]
    }
}
