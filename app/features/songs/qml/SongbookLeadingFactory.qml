import QtQuick
import Melodeck.Theme
import Melodeck.Songs

// Holds one songbook choice so that its leading view can be handed over as a Component: the
// shared checklist and menu rows load a Component and know nothing of the choice. All
// songbooks and no songbook get an icon tile, a songbook its thumbnail.
QtObject {
    id: factory

    // { kind, songbook }
    property var choice: ({})
    property real side: 40

    readonly property int glyph: choice.kind === "unfiled" ? 0xE6AA : 0xE758

    readonly property Component leading: Component {
        Item {
            width: factory.side
            height: factory.side
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(40, factory.side)
                height: width
                visible: factory.choice.kind !== "songbook"
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.06)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: factory.glyph
                    size: 20
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
            }
            SongbookFilterLeading {
                visible: factory.choice.kind === "songbook"
                side: factory.side
                songbook: factory.choice.songbook || ({})
            }
        }
    }
}
