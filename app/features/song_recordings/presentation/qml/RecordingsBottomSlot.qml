import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.SongRecordings

// The viewer's bottom area while it shows the recordings: the reference link's player, else
// the saved recording's strip, else a "Done" that closes the area.
Item {
    id: slot
    property var media: null
    property var viewer: null
    readonly property bool showsReference: media !== null && media.activeReference.source !== undefined
    readonly property bool showsStrip: !showsReference && media !== null && !!media.savedStrip.visible

    implicitWidth: 430
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        width: parent.width
        sourceComponent: slot.showsReference ? reference : slot.showsStrip ? strip : done
        opacity: 1
    }
    Component { id: reference; SongReferencePlayer { width: loader.width; media: slot.media } }
    Component { id: strip; SavedRecordingStrip { width: loader.width; media: slot.media } }
    Component {
        id: done
        Item {
            width: loader.width
            implicitHeight: 52
            AppButton {
                objectName: "recordings-done"
                anchors.centerIn: parent
                label: Tr.t("common.done")
                handler: () => slot.viewer.tools.closeBottomPanel()
            }
        }
    }
}
