import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Dashboards

// The songbook shelf: the placeholder on the first load, the error card after a failure,
// a prompt to create one when none was visited, else up to six spines flowing in rows.
SizeFadeSwitcher {
    id: module
    objectName: "homeDesktopSongbooks"

    property var section: ({})
    property var openSongbook: null
    property var createSongbook: null
    property Component errorCard: null

    readonly property var shelf: HomeMetrics.shelf(width, (section.items || []).length)
    readonly property var skeletonShelf: HomeMetrics.shelf(width, 6)

    width: parent ? parent.width : 0
    fillWidth: true
    duration: 400
    sizeDuration: 300
    fadeInCurve: Easings.easeIn
    fadeOutCurve: Easings.easeOut
    contentKey: section.key
    sourceComponent: section.phase === "loading" ? skeleton
                   : section.phase === "error" ? module.errorCard
                   : section.phase === "empty" ? prompt : spines

    Component {
        id: skeleton
        SkeletonAnimation {
            objectName: "desktopSongbooksSkeleton"
            implicitHeight: flow.implicitHeight
            Flow {
                id: flow
                width: parent.width
                spacing: 10
                Repeater {
                    model: 6
                    SkeletonBox { width: module.skeletonShelf.spineWidth; height: 126; radius: 18 }
                }
            }
        }
    }
    Component {
        id: prompt
        HomePromptCard {
            glyph: HomeGlyphs.songbook
            title: Tr.t("dashboard.create_songbook_card_title")
            description: Tr.t("dashboard.create_songbook_card_desc")
            buttonLabel: Tr.t("dashboard.create_songbook_card_button")
            tapAction: module.createSongbook
        }
    }
    Component {
        id: spines
        Flow {
            objectName: "homeSongbookShelf"
            spacing: module.shelf.spacing
            Repeater {
                model: module.section.items || []
                HomeSongbookSpine {
                    required property var modelData
                    required property int index
                    width: module.shelf.spineWidth
                    height: module.shelf.spineHeight
                    songbook: modelData
                    position: index
                    openHandler: module.openSongbook
                }
            }
        }
    }
}
