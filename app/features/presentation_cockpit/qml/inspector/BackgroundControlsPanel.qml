import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The background of the style being edited: a solid colour, a generated gradient or an
// image, each with its dim level; a document or video slide offers its dim level only.
// Choosing a kind only opens its editor: the output changes when a control in it is used.
Column {
    id: panel

    required property PresentationInspectorState inspector
    readonly property alias library: libraryState
    property int setlistId: 0
    property int organizationId: 0
    readonly property var style: inspector.style
    readonly property bool mediaSlide: inspector.customKind === "document"
                                       || inspector.customKind === "video"

    objectName: "backgroundControlsPanel"
    spacing: 12

    BackgroundPanelSelection {
        id: selection
        mode: panel.style.backgroundMode || "solid"
        imageSource: panel.style.backgroundImageSource || "template"
    }

    PresentationStyleSection {
        objectName: "mediaBackgroundPanel"
        width: panel.width
        visible: panel.mediaSlide
        inset: true
        BackgroundDimControl {
            value: panel.style.solidBackgroundDimLevel ?? 0
            changeHandler: v => panel.inspector.setSolidBackgroundDimLevel(v)
        }
    }

    SegmentedTextRow {
        objectName: "backgroundModeControl"
        width: panel.width
        visible: !panel.mediaSlide
        label: Tr.t("presentation.background")
        value: selection.panel
        options: [
            { label: Tr.t("presentation.solid"), value: "solid" },
            { label: Tr.t("presentation.generated"), value: "generated" },
            { label: Tr.t("presentation.image"), value: "image" }
        ]
        changeHandler: v => selection.panel = v
    }

    // The open editor cross-fades in over the last one in 180 ms.
    InspectorPanelSwitcher {
        objectName: "backgroundEditorSwitcher"
        width: panel.width
        visible: !panel.mediaSlide
        duration: 180
        key: selection.panel
        components: ({ solid: solidPanel, generated: generatedPanel, image: imagePanel })
    }

    Component {
        id: solidPanel
        PresentationStyleSection {
            objectName: "solid-background-panel"
            inset: true
            PresentationColorControl {
                label: Tr.t("presentation.background_color")
                color: panel.style.backgroundColor || "black"
                hue: panel.style.backgroundColorHue || 0
                showSelection: panel.style.backgroundMode === "solid"
                colorHandler: c => panel.inspector.setBackgroundColor(c)
                hueHandler: h => panel.inspector.setBackgroundColorHue(h)
            }
            BackgroundDimControl {
                value: panel.style.solidBackgroundDimLevel ?? 0
                changeHandler: v => panel.inspector.setSolidBackgroundDimLevel(v)
            }
        }
    }

    Component {
        id: generatedPanel
        PresentationStyleSection {
            objectName: "generated-background-panel"
            inset: true
            PresentationControlRow {
                label: Tr.t("presentation.generated_background")
                Item {
                    implicitHeight: 38
                    GeneratedBackgroundPreviewPill {
                        anchors.left: parent.left
                        anchors.right: generate.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        colors: panel.style.gradientColors || []
                        active: panel.style.backgroundMode === "generated"
                        tapHandler: () => panel.inspector.useGeneratedBackground()
                    }
                    AppTextButton {
                        id: generate
                        objectName: "generateBackgroundButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: Tr.t("presentation.generate")
                        foregroundColor: "#9D97FF"
                        minimumHeight: 38
                        handler: () => panel.inspector.generateBackground()
                    }
                }
            }
            BackgroundDimControl {
                value: panel.style.generatedBackgroundDimLevel ?? 0
                changeHandler: v => panel.inspector.setGeneratedBackgroundDimLevel(v)
            }
            PresentationSwitchRow {
                objectName: "autoBackgroundSwitch"
                title: Tr.t("presentation.auto_background_title")
                subtitle: Tr.t("presentation.auto_background_desc")
                value: !!panel.style.regenerateBackgroundOnSongChange
                changeHandler: on => panel.inspector.setRegenerateBackgroundOnSongChange(on)
            }
        }
    }

    Component {
        id: imagePanel
        PresentationStyleSection {
            objectName: "image-background-panel"
            inset: true
            SegmentedTextRow {
                objectName: "imageLibraryControl"
                label: Tr.t("presentation.image")
                value: selection.library
                options: [
                    { label: Tr.t("presentation.background_templates"), value: "templates" },
                    { label: Tr.t("presentation.background_uploaded"), value: "uploaded" }
                ]
                changeHandler: v => selection.library = v
            }
            InspectorPanelSwitcher {
                objectName: "backgroundLibrarySwitcher"
                duration: 180
                key: selection.library
                components: ({ templates: templateGrid, uploaded: uploadedGrid })
            }
            PresentationHelpText {
                visible: panel.style.backgroundImageSource === "uploaded" && !!panel.style.legacyUploadHint
                text: Tr.t("presentation.background_legacy_upload_hint")
            }
            PresentationFitControl {
                objectName: "countdownImageFit"
                visible: panel.inspector.customKind === "countdown" && panel.style.backgroundMode === "image"
                fit: panel.style.backgroundImageFit || "fill"
                changeHandler: v => panel.inspector.setCountdownBackgroundImageFit(v)
            }
            BackgroundDimControl {
                value: panel.style.imageBackgroundDimLevel ?? 0
                changeHandler: v => panel.inspector.setImageBackgroundDimLevel(v)
            }
        }
    }

    Component {
        id: templateGrid
        TemplateBackgroundGrid { objectName: "template-background-grid"; library: libraryState }
    }
    Component {
        id: uploadedGrid
        UploadedBackgroundImageGrid { objectName: "uploaded-background-grid"; library: libraryState }
    }

    BackgroundImageLibraryState {
        id: libraryState
        notifier: panel.inspector.notifier
        setlistId: panel.setlistId
        organizationId: panel.organizationId
    }
}
