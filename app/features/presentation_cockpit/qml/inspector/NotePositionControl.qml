import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.PresentationCockpit

// Where the song's note sits: two rows of three corner and edge buttons.
PresentationControlRow {
    id: row

    required property PresentationInspectorState inspector

    label: Tr.t("presentation.note_position")
    readonly property var accessibleNames: ({
        "top_left": Tr.t("presentation.note_position_top_left"),
        "top": Tr.t("presentation.note_position_top"),
        "top_right": Tr.t("presentation.note_position_top_right"),
        "bottom_left": Tr.t("presentation.note_position_bottom_left"),
        "bottom": Tr.t("presentation.note_position_bottom"),
        "bottom_right": Tr.t("presentation.note_position_bottom_right")
    })

    Item {
        implicitHeight: 96
        Grid {
            anchors.right: parent.right
            width: 144
            columns: 3
            Repeater {
                model: ["top_left", "top", "top_right", "bottom_left", "bottom", "bottom_right"]
                Item {
                    required property string modelData
                    width: 48
                    height: 48
                    AppIconButton {
                        objectName: "notePosition_" + parent.modelData
                        anchors.centerIn: parent
                        size: 40
                        iconSize: 20
                        iconGlyph: InspectorGlyphs.notePositions[parent.modelData]
                        active: row.inspector.style.notePosition === parent.modelData
                        Accessible.name: row.accessibleNames[parent.modelData]
                        Accessible.checked: active
                        handler: () => row.inspector.setNotePosition(parent.modelData)
                    }
                }
            }
        }
    }
}
