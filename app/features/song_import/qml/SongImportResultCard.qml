import QtQuick
import QtQuick.Layouts
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Platform
import Melodeck.Editor
import Melodeck.SongImport

// One song an import created: title, author and key, open and edit, the review badge and
// the confidence, and, when there is something to review, a body with the notation review,
// hints, the unmapped chords and the mark-reviewed button.
Rectangle {
    id: card

    property var result
    property var song
    property string badgeType: "none"
    property var organizationId
    property bool initiallyExpanded: false
    // The screen that lists the card (opens, marks reviewed, hears of edits); null: alone.
    property var host: null
    property bool neededReview: false

    readonly property alias cardState: rc
    readonly property bool wide: width >= 600
    readonly property int motion: Motion.ms(320)

    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: "#15152B"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    clip: true

    Behavior on implicitHeight { NumberAnimation { duration: card.motion; easing.type: Easing.InOutCubic } }

    ImportResultCardState {
        id: rc
        result: card.result
        song: card.song
        badgeType: card.badgeType
        organizationId: card.organizationId
        initiallyExpanded: card.initiallyExpanded
        host: card.host
        neededReview: card.neededReview
    }

    Column {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 12

        // The header: a tap anywhere toggles an expandable card.
        Item {
            id: header
            objectName: "resultCardHeader"
            width: parent.width
            implicitHeight: card.wide ? wideRow.implicitHeight : narrowColumn.implicitHeight
            height: implicitHeight
            Accessible.role: rc.expandable ? Accessible.Button : Accessible.StaticText
            Accessible.name: rc.title
            Accessible.description: rc.expandable ? (rc.expanded ? "expanded" : "collapsed") : ""

            MouseArea {
                anchors.fill: parent
                enabled: rc.expandable
                onClicked: rc.toggle()
            }

            RowLayout {
                id: wideRow
                visible: card.wide
                width: parent.width
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        objectName: "resultCardTitle"
                        Layout.fillWidth: true
                        textStyle: AppTextStyles.titleSmall
                        text: rc.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Loader { active: rc.hasDetails; sourceComponent: detailsLine }
                }
                Loader { sourceComponent: actionsRow }
                Loader { active: rc.expandable; sourceComponent: chevron }
            }
            ColumnLayout {
                id: narrowColumn
                visible: !card.wide
                width: parent.width
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    AppText {
                        Layout.fillWidth: true
                        textStyle: AppTextStyles.titleSmall
                        text: rc.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Loader { active: rc.expandable; sourceComponent: chevron }
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: AccessibilitySettings.textScaleFactor >= 1.4 ? 1 : 2
                    Loader { Layout.fillWidth: true; active: rc.hasDetails; sourceComponent: detailsLine }
                    Loader { sourceComponent: actionsRow }
                }
            }
        }

        // The status row: the badge (or the reviewed check) and the confidence.
        RowLayout {
            objectName: "resultCardStatus"
            width: parent.width
            visible: rc.shownBadge !== "none" || rc.hasConfidence
            Item {
                Layout.preferredHeight: 26
                Layout.preferredWidth: reviewed.visible ? reviewed.implicitWidth : badge.implicitWidth
                Row {
                    id: reviewed
                    visible: rc.shownBadge === "reviewed"
                    spacing: 6
                    opacity: visible ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: card.motion } }
                    AppIcon { glyph: ImportGlyphs.checkCircle; color: "#4ADE80"; size: 16; anchors.verticalCenter: parent.verticalCenter }
                    AppText {
                        textStyle: AppTextStyles.labelSmall
                        color: "#4ADE80"
                        text: Tr.t("song_import.results_filter_ready_label")
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                SongImportStatusBadge {
                    id: badge
                    objectName: "resultCardBadge"
                    type: rc.shownBadge === "reviewed" ? "none" : rc.shownBadge
                }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "resultCardConfidence"
                visible: rc.hasConfidence
                Layout.preferredHeight: 24
                Layout.preferredWidth: confidence.implicitWidth + 16
                radius: 12
                color: Qt.alpha(rc.confidenceColor, 0.14)
                Accessible.role: Accessible.StaticText
                Accessible.name: Tr.plural("song_import.detail_confidence", rc.confidencePercent, { percent: rc.confidencePercent })
                AppText {
                    id: confidence
                    anchors.centerIn: parent
                    textStyle: AppTextStyles.labelSmall
                    color: rc.confidenceColor
                    text: rc.confidenceText
                }
            }
        }

        // The body, when expandable and expanded.
        Column {
            objectName: "resultCardBody"
            width: parent.width
            spacing: 12
            visible: rc.expandable && rc.expanded

            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }

            Loader {
                width: parent.width
                active: parent.visible
                sourceComponent: SongNotationReview {
                    width: parent ? parent.width : 0
                    songId: rc.songId
                    importMode: true
                    editorMode: false
                    song: rc.currentSong
                    chordValidation: rc.validation
                    segments: rc.segments
                    canEdit: rc.canEdit
                    expanded: rc.expanded
                    onSongUpdated: (song, decision) => rc.notationSongUpdated(song, decision)
                    onBusyChanged: busy => rc.setNotationBusy(busy)
                    onEditSongRequested: rc.editSong()
                    onDone: rc.collapse()
                }
            }

            ImportHint {
                visible: rc.unmappedChords.length === 0 && (rc.hasNotes || rc.canMarkReviewed)
                width: parent.width
                emphasised: true
                iconGlyph: ImportGlyphs.info
                text: Tr.t("song_import.review_song_hint")
            }

            SizeFadeVisibility {
                id: unmappedBox
                width: parent.width
                shown: rc.unmappedChords.length > 0
                duration: 320
                Column {
                    width: unmappedBox.width
                    spacing: 8
                    ImportHint {
                        width: parent.width
                        emphasised: true
                        iconGlyph: ImportGlyphs.warning
                        text: Tr.t("song_import.unmapped_chords_desc")
                    }
                    ImportHint {
                        width: parent.width
                        iconGlyph: ImportGlyphs.edit
                        text: Tr.t("song_import.unmapped_chords_edit_hint")
                    }
                    Rectangle {
                        width: parent.width
                        height: chords.implicitHeight + 12
                        radius: 12
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.1)
                        Column {
                            id: chords
                            x: 10
                            y: 6
                            width: parent.width - 20
                            Repeater {
                                model: rc.unmappedChords
                                delegate: ChordSourceRow {
                                    required property var modelData
                                    required property int index
                                    width: chords.width
                                    chord: modelData.chord
                                    line: modelData.line
                                    separator: index > 0
                                }
                            }
                        }
                    }
                    AppText {
                        width: parent.width
                        textStyle: AppTextStyles.labelSmall
                        color: AppTheme.textMuted
                        wrapMode: Text.Wrap
                        text: Tr.t("song_import.unmapped_chords_history_note")
                    }
                }
            }

            SizeFadeVisibility {
                id: markBox
                width: parent.width
                shown: rc.canMarkReviewed
                duration: 320
                Item {
                    width: markBox.width
                    height: 44
                    AppButton {
                        objectName: "resultCardMarkReviewed"
                        anchors.right: parent.right
                        label: Tr.t("songs.mark_reviewed")
                        iconGlyph: ImportGlyphs.check
                        isLoading: rc.isMarkingReviewed
                        handler: rc.isNotationBusy || rc.isMarkingReviewed ? null : () => rc.markReviewed()
                    }
                }
            }
        }
    }

    Component {
        id: detailsLine
        Row {
            spacing: 8
            AppText {
                visible: rc.author !== ""
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
                text: rc.author
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Row {
                visible: rc.keyText !== ""
                spacing: 4
                AppIcon { glyph: ImportGlyphs.key; size: 13; color: AppTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    text: rc.keyText
                    textFormat: Text.PlainText
                }
            }
        }
    }
    Component {
        id: actionsRow
        Row {
            spacing: 4
            AppTextButton {
                objectName: "resultCardOpen"
                label: Tr.t("song_import.open_song_action")
                iconGlyph: ImportGlyphs.eye
                handler: rc.isOpening || rc.isNotationBusy ? null : () => rc.openSong()
            }
            AppTextButton {
                objectName: "resultCardEdit"
                visible: rc.canEdit
                label: Tr.t("song_import.edit_song_action")
                iconGlyph: ImportGlyphs.edit
                handler: rc.isEditing || rc.isNotationBusy ? null : () => rc.editSong()
            }
        }
    }
    Component {
        id: chevron
        AppIcon {
            objectName: "resultCardChevron"
            glyph: ImportGlyphs.caretDown
            color: AppTheme.textSecondary
            rotation: rc.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: card.motion } }
        }
    }
}
