import QtQuick
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.ChordDiagrams

// The song as chord diagrams, section by section and line by line. It does not scroll:
// the host's page does.
Column {
    id: sequence

    property string content
    property var preferFlats: null
    property int transposeSteps: 0
    property string notationSystem: "standard"
    property string notationStyle: "shorthand"
    property color color: Accent.secondary
    property real zoom: 1
    property int guitarDifficulty: 1
    property bool showLyrics: true
    property bool uppercaseLyrics: false
    // Called with the tapped chord: {token, label, detailContext, id}.
    property var openHandler: null

    readonly property alias state: sequenceState
    readonly property real s: sequenceState.scale

    SongChordDiagramSequenceState {
        id: sequenceState
        content: sequence.content
        preferFlats: sequence.preferFlats
        transposeSteps: sequence.transposeSteps
        notationSystem: sequence.notationSystem
        notationStyle: sequence.notationStyle
        guitarDifficulty: sequence.guitarDifficulty
        zoom: sequence.zoom
        availableWidth: Math.max(1, sequence.width)
        showLyrics: sequence.showLyrics
        uppercaseLyrics: sequence.uppercaseLyrics
    }

    AppText {
        objectName: "diagram-no-chords"
        visible: !sequenceState.hasChords
        width: parent.width
        topPadding: 16 * sequence.s
        bottomPadding: 16 * sequence.s
        text: Tr.t("chord_diagrams.no_chords")
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall,
                                      { size: AppTextStyles.bodySmall.font.pixelSize * sequence.s })
        color: AppTheme.textSecondary
        wrapMode: Text.WordWrap
    }

    // Sections and rows keep their identity by id, so a fold or an edit redraws in place
    // and only new rows fade in.
    Repeater {
        model: AnimatedItemModel { items: sequenceState.sections }
        delegate: Column {
            id: sectionView
            required property var modelData
            width: sequence.width

            T.Button {
                objectName: "diagram-section-" + sectionView.modelData.index
                visible: sectionView.modelData.hasTitle
                width: parent.width
                implicitHeight: header.implicitHeight + 8 * sequence.s
                Accessible.role: Accessible.Button
                Accessible.name: sectionView.modelData.title
                Accessible.checkable: true
                Accessible.checked: !sectionView.modelData.folded
                onClicked: sequenceState.toggleSection(sectionView.modelData.id)
                background: Item {}
                contentItem: Item {
                    Row {
                        id: header
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6 * sequence.s
                        AppText {
                            text: sectionView.modelData.title
                            textStyle: AppTextStyles.with(AppTextStyles.songPreviewSection(sequence.color),
                                                          { size: 12 * sequence.s })
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        AppIcon {
                            glyph: sectionView.modelData.folded ? Glyphs.caretRight : Glyphs.caretDown
                            size: 12 * sequence.s
                            color: sequence.color
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            Repeater {
                model: AnimatedItemModel { items: sectionView.modelData.rows }
                delegate: Column {
                    id: rowView
                    required property var modelData
                    width: sequence.width
                    opacity: 0
                    Component.onCompleted: opacity = 1
                    Behavior on opacity { NumberAnimation { duration: Motion.ms(180) } }
                    bottomPadding: rowView.modelData.blank ? 0 : 6 * sequence.s

                    Item {
                        visible: rowView.modelData.blank
                        width: parent.width
                        height: 6 * sequence.s
                    }

                    AnimatedItemWrap {
                        visible: !rowView.modelData.blank
                        width: sequenceState.wrapWidth
                        spacing: 4 * sequence.s
                        runSpacing: 4 * sequence.s
                        items: rowView.modelData.items
                        delegate: SequenceItem {
                            diagramScale: sequence.s
                            statusHeight: sequenceState.statusHeight
                            diagramColor: sequence.color
                            stringNames: sequenceState.stringNames
                            openHandler: sequence.openHandler
                            maximumWidth: sequence.width
                        }
                    }

                    AppText {
                        visible: !rowView.modelData.blank && rowView.modelData.lyric.length > 0
                        width: parent.width
                        text: rowView.modelData.lyric
                        wrapMode: Text.WordWrap
                        textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 12 * sequence.s })
                    }
                }
            }
        }
    }
}
