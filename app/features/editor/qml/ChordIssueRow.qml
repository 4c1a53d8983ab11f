import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization

// One chord issue: the token in an amber chip and what to do about it.
Row {
    id: row

    // {token, code, explanationKey, candidates}
    required property var issue

    spacing: 10

    Item {
        width: 88
        height: chip.height
        Rectangle {
            id: chip
            width: Math.min(88, token.implicitWidth + 16)
            height: token.implicitHeight + 8
            radius: 8
            color: Qt.rgba(0.96, 0.62, 0.04, 0.16)
            border.width: 1
            border.color: Qt.rgba(0.96, 0.62, 0.04, 0.4)
            AppText {
                id: token
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 72)
                elide: Text.ElideRight
                font.bold: true
                color: "#F59E0B"
                text: row.issue.token.length > 0 ? row.issue.token : Tr.t("editor.lyrics_chords")
            }
        }
    }
    AppText {
        width: row.width - 98
        wrapMode: Text.Wrap
        color: AppTheme.textMuted
        textFormat: Text.PlainText
        text: row.issue.candidates.length > 0
              ? Tr.t("song_import.chord_review_candidates") + " "
                + row.issue.candidates.join(" " + Tr.t("song_import.chord_review_or") + " ")
              : Tr.t(row.issue.explanationKey)
    }
}
