import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongImport

// The import history: the list of imports (importId -1), or one import with its report,
// pushed as a page or embedded in the import workspace (then `closeHandler` closes it).
Item {
    id: screen
    objectName: "importHistoryScreen"

    property var importId: -1
    property bool embedded: false
    property var closeHandler: null

    readonly property alias historyState: history
    readonly property bool detailMode: Number(importId) >= 0

    ImportHistoryScreenState {
        id: history
        importId: Number(screen.importId)
        onCloseDetailRequested: screen.closeDetail()
    }

    function closeDetail() {
        if (closeHandler)
            closeHandler()
        else
            NavigatorKey.maybePop(frame.nearestStack())
    }
    function askDelete(id) {
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("song_import.history_delete_title"),
            message: Tr.t("song_import.history_delete_desc"),
            confirmLabel: Tr.t("common.delete"),
            destructive: true
        }).then(confirmed => { if (confirmed === true && screen) history.deleteConfirmed(id) })
    }
    function openDetail(id) {
        const stack = frame.nearestStack()
        if (stack)
            stack.push(Qt.resolvedUrl("ImportHistoryScreen.qml"), { importId: id })
    }

    Component { id: confirmation; ConfirmationDialog {} }

    ImportPageFrame {
        id: frame
        anchors.fill: parent
        wide: screen.detailMode && screen.embedded
        title: screen.detailMode ? Tr.t("song_import.details_title") : Tr.t("song_import.history_title")
        subtitle: screen.detailMode ? history.detailSubtitle : ""
        backHandler: screen.detailMode ? () => screen.closeDetail() : null
        refreshAction: screen.detailMode ? () => new Promise(resolve => history.refreshDetail(resolve))
                                         : () => history.refresh()
        onScrolled: (offset, maxExtent) => { if (!screen.detailMode) history.handleScroll(offset, maxExtent) }
        content: screen.detailMode ? detailBody : listBody
    }

    Component {
        id: listBody
        Item {
            id: body
            width: parent ? parent.width : 0
            implicitHeight: current.implicitHeight + 120
            readonly property string phase: history.phase
            Loader {
                id: current
                objectName: "importHistoryBody"
                width: parent.width
                opacity: 0
                sourceComponent: body.phase === "error" ? listError
                               : body.phase === "loading" ? listSkeleton
                               : body.phase === "empty" ? listEmpty : listRows
                onLoaded: { opacity = 0; fade.restart() }
                NumberAnimation { id: fade; target: current; property: "opacity"; from: 0; to: 1; duration: Motion.ms(400); easing.type: Easing.InQuad }
            }
        }
    }
    Component {
        id: listSkeleton
        ImportSkeletonBlocks {
            objectName: "importHistorySkeleton"
            width: parent ? parent.width : 0
            heights: [128, 128, 128, 128, 128, 128, 128, 128]
        }
    }
    Component {
        id: listError
        EmptyStateWidget {
            objectName: "importHistoryError"
            width: parent ? parent.width : 0
            height: 420
            iconGlyph: ImportGlyphs.warning
            title: Tr.t("api_errors.generic")
            message: history.errorMessage
            actionLabel: Tr.t("song_import.retry")
            actionHandler: () => history.refresh()
        }
    }
    Component {
        id: listEmpty
        EmptyStateWidget {
            objectName: "importHistoryEmpty"
            width: parent ? parent.width : 0
            height: 420
            iconGlyph: ImportGlyphs.importing
            title: Tr.t("song_import.history_empty_title")
            message: Tr.t("song_import.history_empty_desc")
        }
    }
    Component {
        id: listRows
        Column {
            objectName: "importHistoryList"
            width: parent ? parent.width : 0
            spacing: 10
            Repeater {
                model: history.rows
                delegate: ImportHistoryTile {
                    required property var modelData
                    objectName: "importHistoryTile-" + modelData.id
                    width: parent ? parent.width : 0
                    item: modelData
                    tapHandler: () => screen.openDetail(modelData.id)
                    deleteHandler: () => screen.askDelete(modelData.id)
                }
            }
            Item {
                visible: history.isLoadingMore
                width: parent.width
                height: visible ? 64 : 0
                AppLoadingState { objectName: "importHistoryMore"; anchors.centerIn: parent }
            }
        }
    }

    Component {
        id: detailBody
        Item {
            id: detail
            width: parent ? parent.width : 0
            implicitHeight: currentDetail.implicitHeight + 56
            readonly property string phase: history.detailPhase
            Loader {
                id: currentDetail
                objectName: "importDetailBody"
                width: parent.width
                opacity: 0
                sourceComponent: detail.phase === "error" ? detailError
                               : detail.phase === "loaded" ? detailLoaded : detailSkeleton
                onLoaded: { opacity = 0; detailFade.restart() }
                NumberAnimation { id: detailFade; target: currentDetail; property: "opacity"; from: 0; to: 1; duration: Motion.ms(400); easing.type: Easing.InQuad }
            }
        }
    }
    Component {
        id: detailSkeleton
        ImportSkeletonBlocks {
            objectName: "importDetailSkeleton"
            width: parent ? parent.width : 0
            heights: [190, 250, 190]
        }
    }
    Component {
        id: detailError
        EmptyStateWidget {
            objectName: "importDetailError"
            width: parent ? parent.width : 0
            height: 420
            iconGlyph: ImportGlyphs.warning
            title: Tr.t("api_errors.generic")
            message: history.detailErrorMessage
            actionLabel: Tr.t("song_import.retry")
            actionHandler: () => history.retryDetail()
        }
    }
    Component {
        id: detailLoaded
        Column {
            objectName: "importDetail"
            width: parent ? parent.width : 0
            spacing: 10
            ImportHistoryTile {
                objectName: "importDetailTile"
                width: parent.width
                item: history.detailTile
                deleteHandler: () => screen.askDelete(Number(screen.importId))
            }
            ImportDetailReport {
                objectName: "importDetailReport"
                width: parent.width
                sections: history.detailSections
                results: history.detailResults
            }
        }
    }
}
