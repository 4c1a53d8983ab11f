import QtQuick
import Melodeck.Localization
import Melodeck.Dashboards

// "Your songbooks": their placeholder, error card, a prompt to create one when none was
// visited, or a row of their covers that scrolls sideways.
Column {
    id: section
    objectName: "mobileSongbooks"

    property var home: null
    property var screen: null

    readonly property var songbooks: home.songbooks

    spacing: 12

    HomeSectionHeader {
        x: 20
        title: Tr.t("dashboard.your_songbooks")
        handler: section.screen.openSongbooks
    }
    MobileSectionSwitcher {
        contentKey: section.songbooks.key
        immediate: section.screen.immediate
        sourceComponent: section.songbooks.phase === "loading" ? skeleton
                       : section.songbooks.phase === "error" ? errorCard
                       : section.songbooks.phase === "empty" ? create : covers
    }

    Component {
        id: skeleton
        SongbooksSkeleton {}
    }
    Component {
        id: errorCard
        HomeSectionStatusCard {
            sectionKey: section.songbooks.key
            offline: section.songbooks.offline === true
            retryHandler: () => section.home.retry()
        }
    }
    Component {
        id: create
        Item {
            implicitHeight: card.implicitHeight
            DashboardPromptCard {
                id: card
                objectName: "createSongbookPrompt"
                x: 20
                width: parent.width - 40
                glyph: HomeGlyphs.songbook
                title: Tr.t("dashboard.create_songbook_card_title")
                description: Tr.t("dashboard.create_songbook_card_desc")
                actionLabel: Tr.t("dashboard.create_songbook_card_button")
                tapAction: () => section.home.showCreateSongbook()
            }
        }
    }
    Component {
        id: covers
        Flickable {
            objectName: "mobileSongbooksRow"
            implicitHeight: 224
            contentWidth: row.width + 40
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            Row {
                id: row
                x: 20
                spacing: 14
                Repeater {
                    model: section.songbooks.items || []
                    SongbookPortraitCard {
                        required property var modelData
                        width: 160
                        height: 224
                        songbook: modelData
                        openHandler: record => section.home.openSongbook(record)
                    }
                }
            }
        }
    }
}
