import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// How the songs are cut into slides; empty unless a song slide is selected.
Column {
    id: panel

    required property PresentationInspectorState inspector
    readonly property var style: inspector.style
    readonly property var presentation: inspector.presentation

    objectName: "layoutControlsPanel"
    spacing: 12

    PresentationStyleSection {
        width: panel.width
        visible: panel.inspector.songSlideSelected

        PresentationSwitchRow {
            objectName: "hideSongTextSwitch"
            title: Tr.t("presentation.hide_song_text")
            subtitle: Tr.t("presentation.hide_song_text_desc")
            value: !!panel.style.hideSongText
            changeHandler: on => panel.inspector.setHideSongText(on)
        }
        PresentationSwitchRow {
            objectName: "appendBlankSlideSwitch"
            title: Tr.t("presentation.append_blank_song_slide")
            subtitle: Tr.t("presentation.append_blank_song_slide_desc")
            value: !!panel.presentation.appendBlankSongSlide
            changeHandler: on => panel.inspector.setAppendBlankSongSlide(on)
        }
        AlignmentControl { inspector: panel.inspector }
        PresentationSwitchRow {
            objectName: "songNoteSwitch"
            title: Tr.t("presentation.song_note")
            subtitle: Tr.t("presentation.song_note_desc")
            value: !!panel.style.noteEnabled
            changeHandler: on => panel.inspector.setNoteEnabled(on)
        }
        AnimatedSettingsReveal {
            objectName: "notePositionReveal"
            shown: !!panel.style.noteEnabled
            NotePositionControl { width: panel.width; inspector: panel.inspector }
        }
        PresentationSwitchRow {
            objectName: "twoColumnSwitch"
            title: Tr.t("presentation.two_column_song_slides")
            subtitle: Tr.t("presentation.two_column_song_slides_desc")
            value: !!panel.presentation.splitSongsIntoColumns
            changeHandler: on => panel.inspector.setSplitSongsIntoColumns(on)
        }
        AnimatedSettingsReveal {
            objectName: "maxLinesReveal"
            shown: !panel.presentation.splitSongsIntoColumns
            Column {
                width: panel.width
                topPadding: 10
                spacing: 4
                PresentationControlRow {
                    width: parent.width
                    label: Tr.t("presentation.max_lines_per_slide")
                    Item {
                        implicitHeight: 36
                        PresentationSlider {
                            objectName: "maxLinesSlider"
                            anchors.left: parent.left
                            anchors.right: count.left
                            anchors.rightMargin: 10
                            presentationLook: true
                            value: panel.presentation.maxLinesPerSlide || 6
                            from: 6
                            to: 12
                            divisions: 6
                            changeHandler: v => panel.inspector.setMaxLinesPerSlide(v)
                        }
                        AppText {
                            id: count
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            horizontalAlignment: Text.AlignRight
                            text: String(panel.presentation.maxLinesPerSlide || 6)
                            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 800, color: AppTheme.textPrimary })
                        }
                    }
                }
                AppText {
                    width: parent.width
                    text: Tr.t("presentation.max_lines_per_slide_desc")
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.metadata(AppTheme.textMuted, true)
                }
            }
        }
    }
    PresentationHelpText {
        width: panel.width
        visible: panel.inspector.songSlideSelected
        text: Tr.t("presentation.layout_help_text")
    }
}
