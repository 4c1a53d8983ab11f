import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongImport

// The songs one import created: a summary, filter tabs (all, to review, ready) and one result
// card per song; opening it makes the import the active review.
Item {
    id: screen
    objectName: "importResultsScreen"

    property var importId: -1
    property string importName
    property var notificationId: 0
    // Shown inside a page of the songs workspace: what its back does; null pops the page.
    property var closeHandler: null

    readonly property alias resultsState: results

    ImportResultsState {
        id: results
        importId: Number(screen.importId)
        importName: screen.importName
        notificationId: Number(screen.notificationId || 0)
    }

    ImportPageFrame {
        anchors.fill: parent
        title: Tr.t("song_import.results_title")
        subtitle: screen.importName
        backHandler: screen.closeHandler
        content: Component {
            Item {
                id: body
                width: parent ? parent.width : 0
                implicitHeight: current.implicitHeight + 56
                readonly property string phase: results.phase
                Loader {
                    id: current
                    objectName: "importResultsBody"
                    width: parent.width
                    opacity: 0
                    sourceComponent: body.phase === "error" ? errorBody
                                   : body.phase === "loaded" ? resultsBody : skeletonBody
                    onLoaded: { opacity = 0; fade.restart() }
                    NumberAnimation { id: fade; target: current; property: "opacity"; from: 0; to: 1; duration: Motion.ms(400); easing.type: Easing.InQuad }
                }
            }
        }
    }

    Component {
        id: skeletonBody
        ImportSkeletonBlocks {
            objectName: "importResultsSkeleton"
            width: parent ? parent.width : 0
            heights: [64, 76, 76, 76, 76, 76]
            spacing: 9
        }
    }
    Component {
        id: errorBody
        AppErrorState {
            objectName: "importResultsError"
            width: parent ? parent.width : 0
            blockHeight: 320
            message: results.errorMessage
        }
    }
    Component {
        id: resultsBody
        Column {
            objectName: "importResultsList"
            width: parent ? parent.width : 0
            spacing: 14

            Row {
                objectName: "importResultsSummary"
                width: parent.width
                spacing: 10
                AppIcon {
                    glyph: results.pendingCount > 0 ? ImportGlyphs.info : ImportGlyphs.checkCircle
                    color: results.pendingCount > 0 ? AppTheme.textSecondary : "#4ADE80"
                    size: 20
                }
                AppText {
                    width: parent.width - 30
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.bodyMedium
                    color: AppTheme.textSecondary
                    text: results.pendingCount > 0 ? Tr.t("song_import.results_saved_review_hint")
                                                   : Tr.t("song_import.results_review_complete_desc")
                }
            }

            AppTopNavigationTabs {
                objectName: "importResultsTabs"
                width: parent.width
                selectedValue: results.filter
                items: [
                    { value: "all", label: Tr.t("song_import.results_filter_all", { count: results.allCount }) },
                    { value: "pending", label: Tr.t("song_import.results_filter_pending", { count: results.pendingCount }) },
                    { value: "ready", label: Tr.t("song_import.results_filter_ready", { count: results.readyCount }) }
                ]
                onSelected: value => results.filter = value
            }

            AppText {
                objectName: "importResultsEmpty"
                visible: results.cards.length === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                topPadding: 24
                textStyle: AppTextStyles.bodyMedium
                color: AppTheme.textMuted
                text: Tr.t("song_import.results_filter_empty")
            }

            AnimatedItemList {
                id: cardList
                objectName: "importResultCards"
                width: parent.width
                height: contentHeight
                // Every card stays built while the page scrolls it out of view.
                cacheBuffer: 100000
                interactive: false
                visible: results.cards.length > 0
                items: results.cards
                rowSpacing: 10
                duration: 320
                rowDelegate: Component {
                    SongImportResultCard {
                        required property var modelData
                        objectName: "importResultCard-" + modelData.songId
                        width: cardList.width
                        song: modelData.song
                        result: modelData.result
                        badgeType: modelData.badgeType
                        initiallyExpanded: modelData.initiallyExpanded
                        neededReview: modelData.needsReview
                        host: results
                    }
                }
            }
        }
    }
}
