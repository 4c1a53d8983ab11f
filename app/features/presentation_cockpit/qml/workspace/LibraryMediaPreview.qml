import QtQuick
import Melodeck.Components
import Melodeck.PresentationCockpit

// The picture inside a library card: the upload's own preview while it has one (kept after
// the upload became a library item, until the item's address changes), else the library
// picture through the media image view, or the video's preview; an icon where there is none.
Item {
    id: preview

    // An entry of PresentationMediaLibraryPanelState.entries.
    property var entry: ({})

    readonly property bool video: entry.kind === "video"
    readonly property string localPreview: video ? "" : (entry.previewSource || "")
    readonly property string videoPath: entry.videoPath || ""
    readonly property bool inLibrary: entry.mediaId > 0

    objectName: "libraryMediaPreview"

    Image {
        id: local
        objectName: "libraryMediaLocalPreview"
        anchors.fill: parent
        visible: status === Image.Ready
        source: preview.localPreview
        fillMode: Image.PreserveAspectCrop
    }
    AppIcon {
        objectName: "libraryMediaBrokenPreview"
        anchors.centerIn: parent
        visible: preview.localPreview !== "" && local.status === Image.Error
        glyph: WorkspaceGlyphs.imageBroken
        size: 32
        color: "#8585A5"
    }
    // An upload not yet in the library, without a preview of its own.
    AppIcon {
        anchors.centerIn: parent
        visible: !preview.video && preview.localPreview === "" && !preview.inLibrary
        glyph: preview.entry.pdf ? WorkspaceGlyphs.pdf : WorkspaceGlyphs.image
        size: 32
        color: "#8585A5"
    }
    PresentationMediaImageView {
        anchors.fill: parent
        visible: !preview.video && preview.localPreview === "" && preview.inLibrary
        url: visible ? (preview.entry.previewUrl || "") : ""
        fallbackGlyph: WorkspaceGlyphs.imageBroken
    }
    PresentationMediaVideoPreview {
        anchors.fill: parent
        visible: preview.video
        source: !preview.video ? "" : preview.videoPath !== "" ? preview.videoPath : (preview.entry.sourceUrl || "")
        thumbnail: preview.video && preview.videoPath === "" && preview.inLibrary ? (preview.entry.previewUrl || "") : ""
    }
}
