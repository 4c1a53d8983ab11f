import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The picture part of the profile and organisation editors: the current picture, a
// gallery and a camera tile (the camera dimmed: this build has none) and an optional
// remove button that folds away when the caller drops its handler.
Column {
    id: content

    property Component preview: null
    property var galleryHandler: null
    property var cameraHandler: null
    property var removeHandler: null
    property string galleryLabel
    property string cameraLabel
    property string removeLabel

    width: parent ? parent.width : 360
    spacing: 0

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: content.preview
    }
    Item { width: 1; height: 24 }
    Row {
        width: parent.width
        spacing: 14
        AppOptionTile {
            width: (parent.width - 14) / 2
            iconGlyph: Glyphs.gallery
            label: content.galleryLabel
            tapHandler: content.galleryHandler
        }
        AppOptionTile {
            width: (parent.width - 14) / 2
            opacity: 0.3
            iconGlyph: Glyphs.camera
            label: content.cameraLabel
            tapHandler: () => Toasts.showErrorToast(Tr.t("settings.camera_unsupported"))
        }
    }
    Item { width: 1; height: 14 }
    SizeFadeVisibility {
        anchors.horizontalCenter: parent.horizontalCenter
        shown: content.removeHandler !== null && content.removeHandler !== undefined
        duration: Motion.ms(220)
        AppTextButton {
            label: content.removeLabel
            iconGlyph: Glyphs.trash
            iconSize: 16
            foregroundColor: "#FF5555"
            fontSize: 15
            handler: content.removeHandler
        }
    }
}
