import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Viewer

// The body of an open tools panel: the chord diagrams, or the tool's own content.
Item {
    id: body
    property var viewer
    property string panel
    property bool embeddedSidePanel: false
    property var diagramFocus: null
    // Set when the body stands in a dialog: the recordings close it before they act.
    property var dialogCloseHandler: null
    readonly property bool editsDraft: panel === "text" || panel === "transpose"
    // The live tools' bodies come from the live layer.
    readonly property url liveBody: viewer && (panel === "liveSongs" || panel === "addSong" || panel === "requestSong")
                                    ? viewer.liveToolsPanelBody(panel) : ""
    // The text settings or the key were saved; a dialog holding the body closes then.
    signal applied()
    implicitHeight: panel === "diagrams" ? 420
                  : editsDraft && loader.item ? loader.item.implicitHeight
                  : panel === "recordings" && recordings.item ? recordings.item.implicitHeight + 32
                  : panel === "liveSongs" && live.item ? live.item.implicitHeight + 92
                  : panel === "addSong" ? 520
                  // The request form also holds the reason, the position and its send button.
                  : panel === "requestSong" ? 660 : 220

    // The text settings and the key edit the screen's draft of the open panel.
    SongPreviewScreenToolsDraft {
        id: screenDraft
        screen: body.viewer
        onApplied: body.applied()
    }
    SongPreviewTransposeControls {
        id: viewerTranspose
        caller: body
        viewer: body.viewer ? body.viewer.notifier : null
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: (body.panel !== "recordings" || !body.viewer || body.viewer.media.recordingsContent.toString() === "")
                && body.liveBody.toString() === ""
        sourceComponent: body.panel === "diagrams" ? diagrams : body.editsDraft ? draftPanel : pending
    }

    // The live song list (with its apply), the add-song picker and the request form.
    Loader {
        id: live
        x: body.embeddedSidePanel ? 20 : 16
        y: 16
        width: body.width - 2 * x
        height: body.panel === "liveSongs" ? implicitHeight : body.height - 32
        active: body.liveBody.toString() !== ""
        source: body.liveBody
        onLoaded: {
            item.live = Qt.binding(() => body.viewer ? body.viewer.live : null)
            item.viewer = Qt.binding(() => body.viewer)
        }
    }
    AppButton {
        objectName: "tools-panel-save"
        visible: body.panel === "liveSongs" && live.item !== null
        anchors.right: parent.right
        anchors.rightMargin: live.x
        y: live.y + live.height + 16
        buttonHeight: 40
        fontSize: 14
        label: Tr.t("common.apply")
        handler: () => body.viewer.live.navigation.applyPanel()
    }

    // The recordings area's own content.
    Loader {
        id: recordings
        x: body.embeddedSidePanel ? 20 : 16
        y: 16
        width: body.width - 2 * x
        active: body.panel === "recordings" && body.viewer !== null
                && body.viewer.media.recordingsContent.toString() !== ""
        source: active ? body.viewer.media.recordingsContent : ""
        onLoaded: body.handOverCloseHandler()
    }
    Binding { target: recordings.item; property: "media"; value: body.viewer ? body.viewer.media.layer : null; when: recordings.item !== null }
    Binding { target: recordings.item; property: "viewer"; value: body.viewer; when: recordings.item !== null }
    Binding { target: recordings.item; property: "listHeightCap"; value: body.dialogCloseHandler ? 360 : 420; when: recordings.item !== null }
    // A function cannot be bound, only handed over.
    function handOverCloseHandler() {
        if (recordings.item)
            recordings.item.closeHandler = body.dialogCloseHandler
    }
    onDialogCloseHandlerChanged: handOverCloseHandler()

    Component {
        id: draftPanel
        SongPreviewToolsPanelSurface {
            panel: body.panel
            embeddedSidePanel: body.embeddedSidePanel
            draft: screenDraft
            song: body.viewer ? body.viewer.shownSong : null
            transposeControls: viewerTranspose
        }
    }

    Component {
        id: diagrams
        ViewerChordDiagramsPanel {
            inputs: SongChordDiagramInputs {
                content: body.viewer ? body.viewer.content : ""
                originalKey: body.viewer ? body.viewer.originalKey : ""
                viewer: body.viewer ? body.viewer.notifier : null
            }
            diagramFocus: body.diagramFocus
            embeddedSidePanel: body.embeddedSidePanel
            phone: ResponsiveContext.isMobile(body.Window.width)
            closeHandler: () => body.viewer.tools.clearWideToolsPanel()
        }
    }

    // The tools whose content comes with their own areas.
    Component {
        id: pending
        Item {
            AppText {
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Tr.t("preview.tools_coming")
                textStyle: AppTextStyles.bodySmall
                color: "#B0B0CC"
            }
        }
    }
}
