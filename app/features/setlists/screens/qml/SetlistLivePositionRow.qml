import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// Where a live-added song goes: now, next or at the end of the running set.
Row {
    id: row

    property AddSongsToSetlistDialogState picker: null

    width: parent ? parent.width : 320
    spacing: 12

    AppText {
        id: label
        width: Math.min(implicitWidth, row.width * 0.38)
        anchors.verticalCenter: parent.verticalCenter
        text: Tr.t("sets.live_add_song_position_label")
        textStyle: AppTextStyles.bodySmall
        color: "#B0B0CC"
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    AppSlidingSegmentedControl {
        objectName: "livePositionControl"
        width: row.width - label.width - row.spacing
        items: [{ value: "NOW", label: Tr.t("sets.live_request_song_position_now") },
                { value: "NEXT", label: Tr.t("sets.live_request_song_position_next") },
                { value: "END", label: Tr.t("sets.live_request_song_position_end") }]
        selectedValue: row.picker.livePosition
        onChanged: value => row.picker.livePosition = value
    }
}
