import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor

// What still needs a look in an imported song's chords: the issues, one line for those
// a notation choice settles, and each undecided segment with the host's area under it.
Column {
    id: review
    objectName: "songChordReview"

    property var chordValidation
    property var segments: []
    property bool importMode: false
    property Component segmentDelegate: null

    spacing: 8

    SongChordReviewModel {
        id: reviewModel
        chordValidation: review.chordValidation
        segments: review.segments
        importMode: review.importMode
        hasSegmentBuilder: review.segmentDelegate !== null
    }

    Repeater {
        model: reviewModel.issues
        ChordIssueRow {
            required property var modelData
            width: review.width
            issue: modelData
        }
    }

    SizeFadeVisibility {
        width: parent.width
        shown: reviewModel.showsSummary
        AppText {
            objectName: "ambiguitySummary"
            width: parent.width
            wrapMode: Text.Wrap
            color: "#F59E0B"
            text: Tr.t("song_import.notation_ambiguity_summary")
        }
    }

    Repeater {
        model: reviewModel.listedSegments
        Loader {
            required property var modelData
            width: review.width
            active: review.segmentDelegate !== null
            sourceComponent: review.segmentDelegate
            onLoaded: item.segmentIndex = modelData.segmentIndex
        }
    }
}
