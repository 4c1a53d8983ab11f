import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// The copy flow's dialogs: the target choice, the blocking progress of a direct copy and the
// review of conflicting songs.
Item {
    id: host

    property int reviewWidth: 440
    readonly property alias flow: flow

    function copySongbook(record) { flow.copySongbook(record) }

    property var progressRoute: null
    property var reviewRoute: null

    SongbookCopyFlow {
        id: flow
        reviewWidth: host.reviewWidth
        onTargetsReady: targets => host.showTargets(targets)
        onProgressStarted: host.progressRoute = AppDialogs.open(progress, {}, { barrierDismissible: false })
        onProgressFinished: {
            if (host.progressRoute)
                host.progressRoute.finish(undefined)
            host.progressRoute = null
        }
        onReviewRequested: {
            host.reviewRoute = AppDialogs.open(review, { flow: flow, maxWidth: host.reviewWidth },
                                               { barrierDismissible: false })
            if (host.reviewRoute)
                host.reviewRoute.finished.connect(() => { host.reviewRoute = null; flow.finishReview() })
        }
        onReviewCommitted: if (host.reviewRoute) host.reviewRoute.finish(true)
    }

    Component { id: targetDialog; SongbookCopyTargetDialog {} }
    Component { id: review; SongbookCopyReviewDialog {} }
    Component {
        id: progress
        Item {
            objectName: "songbookCopyProgress"
            anchors.fill: parent
            AppLoadingState { anchors.centerIn: parent }
        }
    }

    function showTargets(targets) {
        AppDialogs.showAppDialog(targetDialog, { targets: targets })
            .then(index => { if (index !== undefined && host) flow.chooseTarget(index) })
    }
}
