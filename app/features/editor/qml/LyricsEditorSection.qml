import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor

// The lyrics: header, the review of an existing song's chords, and the field with, in
// inline mode, the drag handle of the chord at the cursor and the floating suggestions.
Column {
    id: section

    required property CreateEditSongMobileScreenState editorState
    property int minLines: 12
    property bool showHeader: true
    readonly property alias field: field
    readonly property bool inlineMode: editorState.inlineMode

    spacing: 12

    function geometryOf(range) {
        if (!range || range.start === undefined || field.width <= 0 || field.length === 0)
            return null
        // The range is one of the editor's text; until the field shows that text (it takes
        // it once it has handled the key) it may reach past the field's end.
        if (range.end > field.length)
            return null
        const start = field.positionToRectangle(range.start)
        const end = field.positionToRectangle(range.end)
        const origin = field.mapToItem(stack, 0, 0)
        const inset = Math.max(0, (field.lineHeight - start.height) / 2)
        const lineTop = origin.y + start.y - inset
        return { startX: origin.x + start.x, endX: origin.x + end.x, lineTop: lineTop,
                 lineHeight: field.lineHeight }
    }
    function focusField() {
        field.forceActiveFocus()
    }
    function reveal(start, end) {
        const rect = field.positionToRectangle(start)
        const flick = findFlickable(section.parent)
        if (!flick)
            return
        const point = field.mapToItem(flick.contentItem, rect.x, rect.y)
        if (point.y < flick.contentY || point.y + rect.height > flick.contentY + flick.height)
            flick.contentY = Math.max(0, Math.min(point.y - flick.height / 3,
                                                  flick.contentHeight - flick.height))
    }
    function findFlickable(item) {
        for (let node = item; node; node = node.parent) {
            if (node.contentY !== undefined && node.contentHeight !== undefined)
                return node
        }
        return null
    }

    LyricsEditorHeader {
        visible: section.showHeader
        width: parent.width
        editorState: section.editorState
    }

    // Changes kept when the last session ended under them, offered once.
    Rectangle {
        objectName: "keptDraftBanner"
        visible: section.editorState.hasKeptDraft
        width: parent.width
        height: visible ? draftRow.implicitHeight + 24 : 0
        radius: 14
        color: AppTheme.withOpacity(Accent.primary, 0.12)
        border.width: 1
        border.color: AppTheme.withOpacity(Accent.primary, 0.4)
        Row {
            id: draftRow
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32
            spacing: 12
            AppText {
                width: parent.width - restoreButton.width - discardButton.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                textStyle: AppTextStyles.bodyMedium
                text: Tr.t("editor.kept_draft")
            }
            AppTextButton {
                id: discardButton
                objectName: "discardKeptDraftButton"
                anchors.verticalCenter: parent.verticalCenter
                label: Tr.t("editor.kept_draft_discard")
                handler: () => section.editorState.discardDraft()
            }
            AppTextButton {
                id: restoreButton
                objectName: "restoreKeptDraftButton"
                anchors.verticalCenter: parent.verticalCenter
                label: Tr.t("editor.kept_draft_restore")
                handler: () => section.editorState.restoreDraft()
            }
        }
    }

    Loader {
        width: parent.width
        active: section.editorState.isEditing
        visible: active
        sourceComponent: SongNotationReview {
            songId: section.editorState.currentSongId
            editorMode: true
            importMode: false
            expanded: true
            song: section.editorState.currentSong
            chordValidation: section.editorState.chordValidation
            canEdit: true
            hasUnsavedChanges: section.editorState.hasChanges
            onSongUpdated: (song, saved) => section.editorState.songUpdatedFromReview(song, saved)
            onBusyChanged: busy => section.editorState.setReviewBusy(busy)
            onEditSongRequested: section.focusField()
        }
    }

    Item {
        id: stack
        objectName: "lyricsStack"
        width: parent.width
        height: field.height + 18

        LyricsField {
            id: field
            x: 16
            width: parent.width - 32
            editorState: section.editorState
            minLines: section.minLines
        }

        ChordDragHandle {
            visible: section.inlineMode && geometry !== null
            editorState: section.editorState
            field: field
            maxWidth: stack.width
            geometry: section.inlineMode
                      ? section.geometryOf(section.editorState.activeChordRange) : null
        }

        FloatingSuggestionBar {
            id: bar
            visible: section.inlineMode && geometry !== null && !section.editorState.isDraggingChord
                     && section.editorState.insideBracket && stack.width > 0
            editorState: section.editorState
            availableWidth: stack.width
            geometry: section.inlineMode
                      ? section.geometryOf(section.editorState.activeBracketRange) : null
        }

        Connections {
            target: section.editorState
            function onScrollSuggestionRequested(index, policy) { Qt.callLater(() => bar.scrollTo(index, policy)) }
            function onFocusLyricsRequested() { field.forceActiveFocus() }
            function onRevealLyricsRange(start, end) { Qt.callLater(() => section.reveal(start, end)) }
        }
    }
}
