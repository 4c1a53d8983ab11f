pragma Singleton
import QtQuick
import Melodeck.Chords
import Melodeck.Localization
import Melodeck.Components

// Opening the chord and musical pickers. Each returns a promise of the chosen value,
// undefined when dismissed:
//   MusicPickers.showSongKeyPicker(keyField, "Eb", "shorthand", "standard").then(key => ...)
//   MusicPickers.showSongRangePicker(rangeField, "A3", "E5", "standard").then(range => range.low)
//   MusicPickers.showChordNotationPicker(tile, "german", false).then(id => ...)
//   MusicPickers.showAdvancedChordPicker("standard", "shorthand", token => insert(token))
QtObject {
    id: pickers

    // Made on first use: a singleton may not depend on the module's own views at load time.
    property var components: ({})
    function component(name) {
        if (!components[name])
            components[name] = Qt.createComponent(name + ".qml")
        return components[name]
    }

    // Beside `anchor` on screens wider than 600, else as a bottom sheet. The content
    // receives `contentProperties` and a `closeHandler(value)`.
    function showMusicPickerPanel(anchor, content, contentProperties) {
        const navigator = NavigatorKey.navigator
        if (!navigator || !anchor)
            return Promise.resolve(undefined)
        const screenWidth = navigator.width
        if (!MusicPickerMetrics.usesAnchoredPanel(screenWidth))
            return AppDialogs.showAppDialog(component("MusicPickerSheet"),
                                            { content: content, contentProperties: contentProperties || {} })
        const corner = anchor.mapToItem(null, 0, 0)
        return AppDialogs.showAppDialog(component("MusicPickerPanel"), {
            anchorRect: Qt.rect(corner.x, corner.y, anchor.width, anchor.height),
            content: content, contentProperties: contentProperties || {}
        }, { barrierColor: "transparent" })
    }

    function showSongKeyPicker(anchor, initialKey, notationStyle, notationSystem) {
        return showMusicPickerPanel(anchor, component("SongKeyPicker"), {
            initialKey: initialKey || "", notationStyle: notationStyle, notationSystem: notationSystem
        })
    }

    // Resolves with { low, high }.
    function showSongRangePicker(anchor, lowText, highText, notationSystem) {
        return showMusicPickerPanel(anchor, component("SongRangePicker"), {
            lowText: lowText || "", highText: highText || "", notationSystem: notationSystem
        })
    }

    // Waits for the catalogue when it is still loading; shows nothing when `view` has
    // gone meanwhile, and an error toast when no catalogue can be had.
    function showChordNotationPicker(view, currentId, isStyle) {
        return new Promise(resolve => {
            const request = component("ChordNotationPickerRequest").createObject(pickers)
            if (!request) {
                resolve(undefined)
                return
            }
            const shown = () => view !== null && view !== undefined && view.visible
            request.ready.connect(options => {
                request.destroy()
                if (!shown()) {
                    resolve(undefined)
                    return
                }
                AppDialogs.showAppDialog(component("ChordNotationPickerDialog"), {
                    title: Tr.t(isStyle ? "settings.notation_style.title" : "settings.notation_system.title"),
                    options: options
                }).then(resolve)
            })
            request.failed.connect(() => {
                request.destroy()
                if (shown())
                    Toasts.showErrorToast(Tr.t("api_errors.generic"))
                resolve(undefined)
            })
            request.request(currentId, isStyle)
        })
    }

    // `insertHandler` receives "[" + chord + "]"; the promise resolves with the same.
    function showAdvancedChordPicker(profileId, styleId, insertHandler) {
        return AppDialogs.showAppDialog(component("AdvancedChordPicker"), {
            profileId: profileId, styleId: styleId, insertHandler: insertHandler || null
        })
    }
}
