import QtQuick
import Melodeck.Theme
import Melodeck.SongRecordings

// The position of a player: its latest report, or the host's `position` before the first
// report and while the host holds it (a drag).
AppText {
    // Milliseconds.
    property real position: 0
    property real reportedPosition: -1
    property bool holdsPosition: false
    property var format: ms => RecordingControls.formatDuration(ms)

    textStyle: AppTextStyles.metadata(Qt.rgba(1, 1, 1, 0.72), true)
    text: format(holdsPosition || reportedPosition < 0 ? position : reportedPosition)
}
