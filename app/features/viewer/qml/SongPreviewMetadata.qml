import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The line under the title: the key (or the last update) and the tone range, with the
// key and the tones drawn as chords.
ChordText {
    property var viewer
    objectName: "songPreviewMetadata"
    property real availableWidth: 640
    width: Math.min(availableWidth, 640)
    segments: viewer ? viewer.metadataSpans : []
    fontSize: 13
    color: AppTheme.withOpacity("#8585A5", 0.9)
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: 2
}
