import QtQuick
import Melodeck.Shell
import Melodeck.Dashboards

// A songbook of a home rail on the songbook screens' cover card: its name, icon, cover and
// colour ("#0F172A;#334155" without one), its organisation's name when the user's list
// holds it, and its song count below. No selection look, no long press. A tap runs
// `openHandler` with the songbook's record.
Item {
    id: card
    objectName: "songbookPortraitCard"

    property var songbook: ({})
    property var openHandler: null

    implicitWidth: 160
    implicitHeight: 224

    Component {
        id: countFooter
        SongbookCountLine { songbookId: card.songbook.id }
    }

    Loader {
        id: cover
        anchors.fill: parent
        Component.onCompleted: setSource(ShellScreens.songbookCoverCard, {
            title: Qt.binding(() => card.songbook.name || ""),
            coverIcon: Qt.binding(() => card.songbook.coverIcon || null),
            coverColor: Qt.binding(() => card.songbook.coverColor || "#0F172A;#334155"),
            coverImageUrl: Qt.binding(() => card.songbook.coverImageUrl || null),
            organizationName: Qt.binding(() => card.songbook.organizationName || ""),
            footer: countFooter,
            tapHandler: () => { if (card.openHandler) card.openHandler(card.songbook.record) },
            isSelectionMode: false,
            isSelectable: false,
            isSelected: false
        })
    }
}
