import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.ChordDiagrams

// The chord detail panel of the song viewer: one chord as a guitar or piano diagram.
Rectangle {
    id: panel

    property string content
    property var preferFlats: null
    property int transposeSteps: 0
    property string notationSystem: "standard"
    property string notationStyle: "shorthand"
    property var requestedChord: null
    property int requestNumber: 0
    property var closeHandler: null
    property bool embeddedSidePanel: false
    property bool bottomInset: false
    property real bottomInsetHeight: 0
    property string detailContext
    property int guitarDifficulty: 1

    readonly property alias state: panelState

    color: embeddedSidePanel ? AppTheme.surface : "transparent"
    implicitWidth: 360
    implicitHeight: header.implicitHeight + body.contentHeight + 24
                    + (bottomInset ? bottomInsetHeight : 0)

    SongChordDiagramsPanelState {
        id: panelState
        content: panel.content
        preferFlats: panel.preferFlats
        transposeSteps: panel.transposeSteps
        notationSystem: panel.notationSystem
        notationStyle: panel.notationStyle
        requestedChord: panel.requestedChord
        requestNumber: panel.requestNumber
        guitarDifficulty: panel.guitarDifficulty
    }

    Item {
        id: header
        x: 16
        y: 12
        width: parent.width - 24
        implicitHeight: Math.max(closeButton.height, titleText.implicitHeight, titleChord.implicitHeight)
        height: implicitHeight

        AppText {
            id: titleText
            objectName: "diagram-chord-title"
            visible: !panelState.hasChord
            width: parent.width - closeButton.width - 8
            anchors.verticalCenter: parent.verticalCenter
            text: panelState.title
            textStyle: AppTextStyles.titleSmall
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
        }
        ChordText {
            id: titleChord
            objectName: panelState.hasChord ? "diagram-chord-title" : ""
            visible: panelState.hasChord
            width: parent.width - closeButton.width - 8
            anchors.verticalCenter: parent.verticalCenter
            chord: panelState.hasChord ? panelState.title : ""
            fontSize: AppTextStyles.titleLarge.font.pixelSize
            maximumLineCount: 2
        }
        AppIconButton {
            id: closeButton
            objectName: "close-chord-diagrams"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            plain: true
            size: 40
            iconGlyph: Glyphs.close
            handler: panel.closeHandler
            Accessible.name: Tr.t("common.close")
        }
    }

    Flickable {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: 8
        width: parent.width
        height: panel.embeddedSidePanel
                ? panel.height - header.height - 20 - (panel.bottomInset ? panel.bottomInsetHeight : 0)
                : contentHeight
        contentHeight: bodyColumn.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        Column {
            id: bodyColumn
            x: 16
            width: body.width - 32
            spacing: 12

            AppText {
                visible: panel.detailContext.length > 0
                width: parent.width
                text: panel.detailContext
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
                wrapMode: Text.WordWrap
            }

            AppText {
                objectName: "diagram-message"
                visible: panelState.message.length > 0
                width: parent.width
                text: panelState.message
                textStyle: AppTextStyles.bodyMedium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Column {
                visible: panelState.showsReadings && panelState.readingLabel.length > 0
                width: parent.width
                spacing: 4
                AppText {
                    width: parent.width
                    text: Tr.t("chord_diagrams.alt_help")
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Item {
                    width: parent.width
                    height: 44
                    AppIconButton {
                        objectName: "previous-chord-interpretation"
                        anchors.left: parent.left
                        plain: true
                        size: 44
                        iconGlyph: Glyphs.caretLeft
                        handler: panelState.canPreviousReading ? () => panelState.previousReading() : null
                        Accessible.name: Tr.t("chord_diagrams.previous_interpretation")
                    }
                    ChordText {
                        objectName: "chord-interpretation-label"
                        anchors.centerIn: parent
                        chord: panelState.readingLabel
                        fontSize: AppTextStyles.bodySmall.font.pixelSize
                    }
                    AppIconButton {
                        objectName: "next-chord-interpretation"
                        anchors.right: parent.right
                        plain: true
                        size: 44
                        iconGlyph: Glyphs.caretRight
                        handler: panelState.canNextReading ? () => panelState.nextReading() : null
                        Accessible.name: Tr.t("chord_diagrams.next_interpretation")
                    }
                }
            }

            ChordText {
                objectName: "diagram-note-names"
                visible: panelState.noteNames.length > 0
                width: parent.width
                chord: panelState.noteNames
                color: AppTheme.textSecondary
                horizontalAlignment: Text.AlignHCenter
            }

            // Guitar: loading, failed, arpeggio or a voicing.
            Item {
                visible: panelState.detail === "loading"
                width: parent.width
                height: 80
                AppWaveformLoader { anchors.centerIn: parent; size: 28 }
            }
            Column {
                visible: panelState.detail === "error"
                width: parent.width
                spacing: 8
                AppText {
                    width: parent.width
                    text: Tr.t("chord_diagrams.load_error")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                AppTextButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: Tr.t("common.retry")
                    handler: () => panelState.retryLibrary()
                }
            }
            Column {
                visible: panelState.detail === "arpeggio"
                width: parent.width
                spacing: 8
                AppText {
                    objectName: "guitar-arpeggio-help"
                    width: parent.width
                    text: Tr.t("chord_diagrams.arpeggio_help")
                    textStyle: AppTextStyles.bodySmall
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                GuitarArpeggioDiagram {
                    objectName: "guitar-arpeggio-diagram"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(200, parent.width)
                    height: implicitHeight
                    arpeggio: panelState.arpeggio
                    color: Accent.secondary
                    stringNames: panelState.stringNames
                    semanticLabel: panelState.diagramLabel
                    Accessible.role: Accessible.Graphic
                    Accessible.name: semanticLabel
                }
                AppText {
                    width: parent.width
                    text: panelState.tuningLegend
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Column {
                visible: panelState.detail === "voicing"
                width: parent.width
                spacing: 8
                AppText {
                    objectName: "guitar-external-notes"
                    visible: panelState.externalText.length > 0
                    width: parent.width
                    text: panelState.externalText
                    textStyle: AppTextStyles.bodySmall
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                GuitarChordDiagram {
                    objectName: "guitar-chord-diagram"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(200, parent.width)
                    height: implicitHeight
                    voicing: panelState.voicing
                    color: Accent.secondary
                    stringNames: panelState.stringNames
                    semanticLabel: panelState.diagramLabel
                    Accessible.role: Accessible.Graphic
                    Accessible.name: semanticLabel
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    AppIconButton {
                        objectName: "previous-guitar-voicing"
                        plain: true
                        size: 44
                        iconGlyph: Glyphs.caretLeft
                        handler: panelState.voicingIndex > 0 ? () => panelState.previousVoicing() : null
                        Accessible.name: Tr.t("chord_diagrams.previous_voicing")
                    }
                    AppText {
                        objectName: "guitar-voicing-count"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("chord_diagrams.voicing_count",
                                   { current: panelState.voicingIndex + 1, total: panelState.voicingCount })
                        textStyle: AppTextStyles.labelLarge
                        Accessible.name: Tr.t("chord_diagrams.voicing",
                                              { current: panelState.voicingIndex + 1, total: panelState.voicingCount })
                    }
                    AppIconButton {
                        objectName: "next-guitar-voicing"
                        plain: true
                        size: 44
                        iconGlyph: Glyphs.caretRight
                        handler: panelState.voicingIndex + 1 < panelState.voicingCount
                                 ? () => panelState.nextVoicing() : null
                        Accessible.name: Tr.t("chord_diagrams.next_voicing")
                    }
                }
                ChordDiagramHelpSection {
                    width: parent.width
                    title: Tr.t("chord_diagrams.guitar_help")
                    open: panelState.helpOpen
                    toggle: () => panelState.toggleHelp()
                    AppText {
                        width: parent.width
                        text: Tr.t("chord_diagrams.guitar_legend")
                        textStyle: AppTextStyles.bodySmall
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        width: parent.width
                        text: panelState.tuningLegend
                        textStyle: AppTextStyles.bodySmall
                        color: AppTheme.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            // Piano.
            Column {
                visible: panelState.detail === "piano"
                width: parent.width
                spacing: 8
                PianoChordDiagram {
                    objectName: "piano-chord-diagram"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width)
                    height: implicitHeight
                    voicing: panelState.pianoVoicing
                    color: Accent.primary
                    semanticLabel: panelState.diagramLabel
                }
                ChordDiagramHelpSection {
                    width: parent.width
                    title: Tr.t("chord_diagrams.piano_help")
                    open: panelState.helpOpen
                    toggle: () => panelState.toggleHelp()
                    AppText {
                        width: parent.width
                        text: panelState.pianoLegend
                        textStyle: AppTextStyles.bodySmall
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
