import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Platform
import Melodeck.Editor

// The review of an imported song's notation segments: in the editor a compact card with a
// choose button per segment; in an import result the chord review with a decision panel
// per undecided segment, then the saved state.
Item {
    id: root
    objectName: "songNotationReview"

    property alias songId: reviewState.songId
    property alias editorMode: reviewState.editorMode
    property alias importMode: reviewState.importMode
    property alias expanded: reviewState.expanded
    property alias song: reviewState.song
    property alias chordValidation: reviewState.chordValidation
    property alias segments: reviewState.segments
    property alias canEdit: reviewState.canEdit
    property alias hasUnsavedChanges: reviewState.hasUnsavedChanges
    property bool showsDone: false
    readonly property alias reviewState: reviewState

    signal songUpdated(var song, bool notationSaved)
    signal busyChanged(bool busy)
    signal editSongRequested()
    signal done()

    implicitHeight: content.implicitHeight
    height: implicitHeight

    SongNotationReviewState {
        id: reviewState
        chordColor: Accent.primary
        mutedColor: AppTheme.textMuted
        onSongUpdated: (song, saved) => root.songUpdated(song, saved)
        onBusyChanged: busy => root.busyChanged(busy)
        onEditSongRequested: root.editSongRequested()
        onDone: root.done()
        onProfileMenuRequested: (segmentIndex, current, generation) => {
            const anchor = root.chooseButtons[segmentIndex]
            const items = reviewState.cards.find(c => c.segmentIndex === segmentIndex).options
                .map(option => ({ value: option.id, label: option.label, checked: option.id === current }))
            AppMenus.showAppActionPopupMenu(anchor, items).then(value => {
                if (value !== undefined)
                    reviewState.chooseProfile(segmentIndex, value, generation)
            })
        }
    }

    property var chooseButtons: ({})
    readonly property var cardsByIndex: {
        const map = {}
        for (const card of reviewState.cards)
            map[card.segmentIndex] = card
        return map
    }

    Column {
        id: content
        width: root.width
        spacing: 12

        // Editor presentation.
        AppSurfaceCard {
            objectName: "notationEditorCard"
            width: parent.width
            visible: reviewState.editorMode && reviewState.editorCardVisible
            Column {
                width: parent.width
                spacing: 10
                padding: 12
                AppText {
                    text: Tr.t(reviewState.editorTitleKey)
                    textStyle: AppTextStyles.titleSmall
                }
                AppText {
                    width: parent.width - 24
                    visible: reviewState.editorNote.length > 0
                    wrapMode: Text.Wrap
                    color: AppTheme.textMuted
                    textFormat: Text.PlainText
                    text: reviewState.editorNote
                }
                Repeater {
                    model: reviewState.cards
                    SegmentCard {
                        required property var modelData
                        width: parent.width - 24
                        card: modelData
                    }
                }
                AppTextButton {
                    visible: reviewState.needsRefresh
                    label: Tr.t("song_import.notation_refresh")
                    handler: reviewState.refreshEnabled ? () => reviewState.refresh() : null
                }
            }
        }

        // Import presentation.
        Item {
            width: Math.min(parent.width, 960)
            visible: reviewState.importMode
            height: visible ? (reviewState.importSaved ? saved.height : importReview.height) : 0

            Row {
                id: saved
                objectName: "notation-import-saved"
                visible: reviewState.importSaved
                spacing: 10
                AppIcon { glyph: 0xE184; color: "#22C55E"; size: 20; anchors.verticalCenter: parent.verticalCenter }
                AppText { text: Tr.t("song_import.notation_decision_saved"); anchors.verticalCenter: parent.verticalCenter }
                AppTextButton {
                    visible: root.showsDone
                    label: Tr.t("song_import.notation_card_done")
                    handler: () => reviewState.finish()
                }
            }

            Column {
                id: importReview
                objectName: "notation-import-review"
                visible: !reviewState.importSaved
                width: parent.width
                spacing: 12
                SongChordReview {
                    width: parent.width
                    chordValidation: reviewState.shownValidation
                    segments: reviewState.currentSegments
                    importMode: true
                    segmentDelegate: Component {
                        DecisionPanel {}
                    }
                }
                Row {
                    visible: reviewState.shownMessage.length > 0
                    width: parent.width
                    spacing: 8
                    AppIcon { glyph: 0xE4E0; color: "#F59E0B"; size: 18 }
                    AppText {
                        width: parent.width - 26
                        wrapMode: Text.Wrap
                        color: AppTheme.textMuted
                        textFormat: Text.PlainText
                        text: reviewState.shownMessage
                    }
                }
                AppTextButton {
                    visible: reviewState.needsRefresh
                    label: Tr.t("song_import.notation_refresh")
                    handler: reviewState.refreshEnabled ? () => reviewState.refresh() : null
                }
                AppTextButton {
                    visible: reviewState.showsManualEdit
                    label: Tr.t("song_import.chord_review_edit")
                    iconGlyph: 0xE3B4
                    minimumHeight: 44
                    handler: !reviewState.busy ? () => root.editSongRequested() : null
                }
            }
        }
    }

    // The buttons of one segment and, while open, its source.
    component SegmentCard: Column {
        id: segmentCard
        property var card: ({})
        property bool inPanel: false
        spacing: 8
        Flow {
            width: parent.width
            spacing: 8
            AppTextButton {
                id: chooseButton
                visible: segmentCard.card.chooseVisible === true
                label: segmentCard.card.chooseLabel || ""
                iconGlyph: 0xE2D8
                handler: segmentCard.card.chooseEnabled
                         ? () => reviewState.openProfileMenu(segmentCard.card.segmentIndex) : null
                Component.onCompleted: root.chooseButtons[segmentCard.card.segmentIndex] = chooseButton
            }
            AppTextButton {
                objectName: "notation-source-" + segmentCard.card.segmentIndex
                label: segmentCard.card.sourceLabel || ""
                handler: !reviewState.busy ? () => reviewState.showSource(segmentCard.card.segmentIndex) : null
            }
        }
        Rectangle {
            visible: segmentCard.card.sourceOpen === true
            width: Math.min(parent.width, 560)
            height: Math.min(180, source.contentHeight + 20)
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.04)
            Flickable {
                anchors.fill: parent
                anchors.margins: 10
                contentHeight: source.contentHeight
                clip: true
                TextEdit {
                    id: source
                    objectName: "notationSourcePreview"
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: Text.Wrap
                    // Every piece of the source is escaped before it is marked.
                    textFormat: Text.RichText
                    text: segmentCard.card.sourceHtml || ""
                    color: AppTheme.textPrimary
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 12
                }
            }
        }
    }

    // The choice of one undecided segment's notation in an import result.
    component DecisionPanel: Column {
        id: panel
        property int segmentIndex: -1
        readonly property var card: root.cardsByIndex[segmentIndex] || null
        readonly property int columns: EditorMetrics.optionColumns(width, AccessibilitySettings.textScaleFactor)
        width: parent ? parent.width : 0
        spacing: 10
        visible: card !== null
        AppText {
            objectName: "notationDecisionTitle"
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.titleSmall
            text: panel.card ? panel.card.decisionTitle : ""
        }
        Row {
            visible: panel.card && panel.card.showsScope
            spacing: 8
            AppIcon { glyph: 0xE2CE; size: 18; color: AppTheme.textMuted }
            AppText { text: Tr.t("song_import.notation_source_scope"); color: AppTheme.textMuted; wrapMode: Text.Wrap; width: panel.width - 26 }
        }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: panel.card ? panel.card.options : []
                AppSurfaceCard {
                    required property var modelData
                    objectName: "notationOption-" + modelData.id
                    width: EditorMetrics.optionWidth(panel.width, panel.columns)
                    opacity: panel.card.optionsEnabled ? 1 : 0.5
                    selected: modelData.picked
                    handler: panel.card.optionsEnabled ? () => reviewState.pickOption(panel.segmentIndex, modelData.id) : null
                    Accessible.role: Accessible.RadioButton
                    Accessible.checked: modelData.picked
                    Column {
                        width: parent.width
                        padding: 10
                        spacing: 4
                        Row {
                            spacing: 8
                            AppIcon {
                                glyph: modelData.picked ? 0xE184 : 0xE18A
                                size: 18
                                color: modelData.picked ? Accent.primary : AppTheme.textMuted
                            }
                            AppText { text: modelData.label }
                            Rectangle {
                                visible: modelData.recommended
                                height: 18
                                width: pill.implicitWidth + 12
                                radius: 9
                                color: AppTheme.withOpacity(Accent.primary, 0.2)
                                AppText { id: pill; anchors.centerIn: parent; text: Tr.t("song_import.notation_recommended"); font.pixelSize: 10 }
                            }
                        }
                        AppText {
                            visible: modelData.meaning.length > 0
                            leftPadding: 26
                            width: parent.width - 20
                            wrapMode: Text.Wrap
                            color: AppTheme.textMuted
                            font.pixelSize: 12
                            text: modelData.meaning
                        }
                    }
                }
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.Wrap
            color: AppTheme.textMuted
            text: panel.card ? panel.card.notice : ""
        }
        Item {
            readonly property bool roomy: panel.width >= 320 && AccessibilitySettings.textScaleFactor < 1.4
            width: parent.width
            height: roomy ? Math.max(buttons.height, action.height) : buttons.height + 8 + action.height
            SegmentCard {
                id: buttons
                width: parent.roomy ? parent.width - action.width - 12 : parent.width
                card: panel.card || ({})
                inPanel: true
            }
            AppButton {
                id: action
                objectName: "notationActionButton"
                visible: reviewState.canEdit
                anchors.right: parent.right
                y: parent.roomy ? 0 : buttons.height + 8
                width: implicitWidth
                buttonHeight: 44
                isLoading: reviewState.busy
                label: panel.card && panel.card.confirmationOnly ? Tr.t("editor.edit_song")
                                                                  : Tr.t("song_import.notation_confirm")
                iconGlyph: panel.card && panel.card.confirmationOnly ? 0xE3B4 : Icons.check
                handler: !panel.card ? null
                         : panel.card.confirmationOnly ? (!reviewState.busy ? () => root.editSongRequested() : null)
                         : panel.card.confirmEnabled ? () => reviewState.confirm(panel.segmentIndex) : null
            }
        }
    }
}
