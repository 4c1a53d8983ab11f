pragma Singleton
import QtQuick

// Picks an image, lets the user crop it and gives the JPEG of the preset's size:
//   ImagePicking.pickAndCropImage(screen, ImagePicking.avatar, ImagePicking.gallery)
//       .then(result => { if (result) upload(result.bytes, result.fileName) })
// Resolves with { bytes, fileName } or null when the user cancelled or an error toast was
// shown. This build has no camera: asking for it shows "settings.camera_unsupported".
QtObject {
    id: picking

    readonly property int avatar: 0
    readonly property int songbookCover: 1
    readonly property int gallery: 0
    readonly property int camera: 1

    // Made on first use, on the root navigator: a singleton may not depend on the
    // module's own types at load time.
    property Item host: null

    function pickAndCropImage(caller, preset, source) {
        if (!host && NavigatorKey.navigator)
            host = Qt.createComponent("ImagePickerHost.qml").createObject(NavigatorKey.navigator)
        if (!host)
            return Promise.resolve(null)
        const job = host.service.pick(caller, preset, source)
        return new Promise(resolve => job.finished.connect(
            () => resolve(job.picked ? { bytes: job.bytes, fileName: job.fileName } : null)))
    }
}
