import QtQuick

// Reveals the attention block while the home has something for it, through the
// notifications' visibility wrapper when they have one. Without the digest there is no
// block and nothing takes room.
Item {
    id: reveal
    objectName: "homeAttention"

    property var attention: ({})
    property Component block: null

    readonly property bool available: (attention.digest || "").toString() !== ""
    readonly property bool animated: (attention.visibility || "").toString() !== ""

    implicitHeight: !available ? 0 : animated ? wrapper.implicitHeight
                                             : (plain.item && attention.shown ? plain.item.implicitHeight : 0)

    // Loaded once the home's state names the wrapper, which may be after this is built.
    Loader {
        id: wrapper
        width: reveal.width
        readonly property string wanted: reveal.available && reveal.animated
                                         ? reveal.attention.visibility.toString() : ""
        property string loaded: ""
        function load() {
            if (wanted === loaded)
                return
            loaded = wanted
            if (wanted === "") {
                source = ""
                return
            }
            setSource(wanted, {
                revealed: Qt.binding(() => reveal.attention.shown === true),
                content: reveal.block
            })
        }
        onWantedChanged: load()
        Component.onCompleted: load()
    }
    Loader {
        id: plain
        width: reveal.width
        active: reveal.available && !reveal.animated && reveal.attention.shown === true
        sourceComponent: reveal.block
    }
}
