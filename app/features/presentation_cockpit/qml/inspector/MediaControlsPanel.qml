import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.PresentationCockpit

// The selected document page or video (`kind`): its file and how it fills the frame.
PresentationStyleSection {
    id: panel

    required property PresentationInspectorState inspector
    property string kind: "document"
    readonly property var custom: inspector.custom

    objectName: kind + "ControlsPanel"
    visible: inspector.customKind === kind

    PresentationInfoRow {
        objectName: "mediaFileRow"
        label: Tr.t("presentation.file")
        value: panel.custom.fileName || ""
    }
    PresentationFitControl {
        objectName: "mediaFitControl"
        visible: (panel.custom.fit || "") !== ""
        fit: panel.custom.fit || "fill"
        changeHandler: v => panel.inspector.setMediaFit(v)
    }
}
