import QtQuick
import Melodeck.Chords
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// Builds a chord from root, family, extension, alterations and bass in the user's
// notation, offering only what the catalogue allows; Insert hands "[chord]" to
// `insertHandler` and closes with it.
PremiumDialog {
    id: dialog

    property string profileId: "standard"
    property string styleId: "shorthand"
    property var insertHandler: null
    readonly property alias model: model

    title: Tr.t("editor.build_chord")
    maxWidth: 440
    animateSize: true
    primaryLabel: model.status === "ready" ? Tr.t("editor.insert_chord", { chord: model.chordText }) : ""
    isPrimaryEnabled: model.canInsert
    primaryHandler: () => {
        const token = model.token()
        if (dialog.insertHandler)
            dialog.insertHandler(token)
        dialog.close(token)
    }

    AdvancedChordPickerModel {
        id: model
        profileId: dialog.profileId
        styleId: dialog.styleId
    }

    PickerStatusView {
        width: parent.width
        status: model.status
    }

    Column {
        id: sections
        width: parent.width
        spacing: 18
        visible: model.status === "ready"

        AdvancedChordSection {
            width: sections.width
            name: "root"
            title: Tr.t("editor.chord_root")
            iconGlyph: ChordIcons.musicNote
            chips: model.roots
            handler: id => model.chooseRoot(id)
        }
        AdvancedChordSection {
            width: sections.width
            name: "family"
            title: Tr.t("editor.chord_family")
            iconGlyph: ChordIcons.stack
            chips: model.families
            handler: id => model.chooseFamily(id)
        }
        SizeFadeVisibility {
            objectName: "extensionSection"
            shown: model.showsExtensions
            duration: 320
            AdvancedChordSection {
                width: sections.width
                name: "extension"
                title: Tr.t("editor.chord_extension")
                iconGlyph: ChordIcons.plusMinus
                chips: model.extensions
                handler: id => model.chooseExtension(id)
                trailing: Component {
                    AppTextButton {
                        objectName: "chordReset"
                        visible: model.hasFamily
                        label: Tr.t("common.reset")
                        handler: () => model.reset()
                    }
                }
            }
        }
        SizeFadeVisibility {
            objectName: "alterationSection"
            shown: model.showsAlterations
            duration: 320
            AdvancedChordSection {
                width: sections.width
                name: "alteration"
                title: Tr.t("editor.chord_alterations")
                iconGlyph: ChordIcons.sliders
                chips: model.alterations
                handler: id => model.toggleAlteration(id)
            }
        }
        SizeFadeVisibility {
            objectName: "bassSection"
            shown: model.showsBass
            duration: 320
            AdvancedChordSection {
                width: sections.width
                name: "bass"
                title: Tr.t("editor.chord_bass")
                iconGlyph: ChordIcons.pianoKeys
                chips: model.basses
                handler: id => model.chooseBass(id)
            }
        }
    }
}
