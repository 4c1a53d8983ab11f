import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs

// The import's part of the songs library: its activity card first, and while an import is
// under review the banner with the import's name and song count.
Column {
    id: section

    property SongsImportPoints points: null

    spacing: 14
    bottomPadding: children.length > 0 && (card.item || banner.item) ? 4 : 0

    Loader {
        id: card
        width: section.width
        active: !!section.points && section.points.activityCard.toString() !== ""
        source: active ? section.points.activityCard : ""
        onLoaded: item.width = Qt.binding(() => section.width)
    }
    Loader {
        id: banner
        width: section.width
        active: !!section.points && section.points.hasActiveReview
                && section.points.reviewBanner.toString() !== ""
        source: active ? section.points.reviewBanner : ""
        onLoaded: {
            item.width = Qt.binding(() => section.width)
            item.name = Qt.binding(() => section.points.activeReviewName)
            item.count = Qt.binding(() => section.points.reviewSongCount)
            item.closeHandler = () => section.points.closeReview()
        }
    }
}
