pragma Singleton
import QtQml
import Melodeck.Components

// Opens the song overlay over a workspace. It is made from its file, so it stays usable when
// the workspace that opened it goes (the window switching to the phone layout).
QtObject {
    // `properties`: the overlay's song, songId and songs.
    function show(properties) {
        return AppDialogs.showAppDialog("qrc:/Melodeck/Viewer/SongPreviewOverlay.qml", properties,
                                        { barrierColor: Qt.rgba(0, 0, 0, 0.62),
                                          transition: { duration: 240, scaleFrom: 0.985 } })
    }
}
