import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Viewer
import Melodeck.Editor

// The lyrics as the viewer will show them, rebuilt as they are typed; unchanged lines
// keep their layout.
EditorCard {
    id: card
    objectName: "livePreviewCard"

    required property CreateEditSongMobileScreenState editorState
    readonly property string shownTitle: editorState.title.trim()
    readonly property string subtitle: {
        const parts = []
        if (editorState.author.trim().length > 0)
            parts.push(editorState.author.trim())
        if (editorState.shownKeyText.length > 0)
            parts.push(Tr.t("common.label_value", { label: Tr.t("editor.key"), value: editorState.shownKeyText }))
        return parts.join(" • ")
    }

    padding: 18
    spacing: 0

    Item {
        width: parent.width
        height: 36
        SectionTitle { anchors.verticalCenter: parent.verticalCenter; label: Tr.t("editor.preview") }
        Row {
            anchors.right: parent.right
            spacing: 8
            AppIconButton { size: 36; iconGlyph: 0xE6EE }
            AppIconButton { size: 36; iconGlyph: 0xE220 }
        }
    }
    Item { width: 1; height: 18 }
    AppText {
        objectName: "previewTitle"
        width: parent.width
        text: card.shownTitle.length > 0 ? card.shownTitle : Tr.t("editor.title_hint")
        textStyle: AppTextStyles.titleLarge
        font.pixelSize: 26
        maximumLineCount: 2
        elide: Text.ElideRight
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: card.subtitle.length > 0 ? 6 : 0 }
    AppText {
        objectName: "previewSubtitle"
        width: parent.width
        visible: card.subtitle.length > 0
        text: card.subtitle
        font.italic: true
        color: AppTheme.textMuted
        textStyle: AppTextStyles.bodySmall
        elide: Text.ElideRight
    }
    Item { width: 1; height: 20 }
    Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
    Item { width: 1; height: 18 }

    Column {
        objectName: "previewEmptyState"
        width: parent.width
        visible: previewRows.count === 0
        topPadding: 60
        bottomPadding: 60
        spacing: 8
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; glyph: 0xE340; size: 28; color: AppTheme.textMuted }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("editor.lyrics_chords")
            textStyle: AppTextStyles.titleSmall
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("editor.content_hint")
            color: AppTheme.textMuted
        }
    }

    Column {
        width: parent.width
        Repeater {
            id: previewRows
            model: card.editorState.previewModel
            delegate: Item {
                id: row
                required property string kind
                required property string text
                required property var chordAnchors
                required property int lineType
                required property bool chorus
                width: parent ? parent.width : 0
                height: kind === "title" ? titleText.height + 8
                      : kind === "blank" ? 16
                      : kind === "gap" ? 20
                      : line.implicitHeight + 6

                Rectangle {
                    visible: row.chorus && row.kind !== "gap"
                    width: 3
                    height: parent.height
                    color: Accent.primary
                }
                AppText {
                    id: titleText
                    visible: row.kind === "title"
                    x: row.chorus ? 14 : 0
                    text: row.kind === "title" ? row.text : ""
                    textStyle: AppTextStyles.songPreviewSection(AppTheme.withOpacity(Accent.primary, 0.86))
                }
                SongPreviewChordLineView {
                    id: line
                    visible: row.kind === "line"
                    x: row.chorus ? 14 : 0
                    width: row.width - x
                    text: row.kind === "line" ? row.text : ""
                    chordAnchors: row.kind === "line" ? row.chordAnchors : []
                    lineType: Math.max(1, row.lineType)
                    textAlign: 0
                    lyricStyle: AppTextStyles.songPreviewLyric(row.chorus ? "white" : Qt.rgba(1, 1, 1, 0.88),
                                                               row.chorus, 16, row.chordAnchors.length > 0)
                    chordStyle: AppTextStyles.songPreviewChord("white", 13.12)
                }
            }
        }
    }
}
