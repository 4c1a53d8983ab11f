import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// The desk above the grid: the featured songbook with its large cover, or its placeholder
// while the list loads.
Rectangle {
    id: desk
    objectName: "songbooksDesk"

    property var library
    readonly property var featured: library.featured

    height: 286
    radius: 24
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)

    SkeletonAnimation {
        anchors.fill: parent
        visible: !desk.featured
        SkeletonBox { x: 24; y: 25; width: 164; height: 236; radius: 16 }
        SkeletonBox { x: 212; y: 90; width: 180; height: 14; radius: 7 }
        SkeletonBox { x: 212; y: 116; width: Math.min(360, desk.width - 240); height: 30; radius: 10 }
        SkeletonBox { x: 212; y: 158; width: 200; height: 14; radius: 7 }
        SkeletonBox { x: 212; y: 209; width: 180; height: 52; radius: 26 }
    }
    Item {
        id: card
        objectName: "featuredSongbookCard"
        anchors.fill: parent
        visible: !!desk.featured
        SongbookCoverCard {
            id: cover
            x: 24; y: 25
            width: 164; height: 236
            title: ""
            coverIcon: desk.featured ? desk.featured.coverIcon : undefined
            coverColor: desk.featured ? desk.featured.coverColor : SongbookCovers.defaultColor
            coverImageUrl: desk.featured ? desk.featured.coverImageUrl : ""
        }
        Column {
            anchors.left: cover.right
            anchors.leftMargin: 24
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            anchors.topMargin: 28
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            spacing: 8
            Row {
                spacing: 6
                AppIcon { glyph: 0xE46A; size: 14; color: Accent.primary }
                AppText {
                    text: Tr.t("songbooks.featured")
                    textStyle: AppTextStyles.labelMedium
                    color: AppTheme.textSecondary
                }
            }
            Item { width: 1; height: 18 }
            AppText {
                width: parent.width
                visible: text !== ""
                text: desk.featured ? desk.featured.organizationName : ""
                textStyle: AppTextStyles.labelMedium
                color: AppTheme.textSecondary
                elide: Text.ElideRight
            }
            AppText {
                objectName: "featuredSongbookName"
                width: parent.width
                text: desk.featured ? desk.featured.name : ""
                textStyle: AppTextStyles.displayMedium
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AppText {
                objectName: "featuredSongbookMeta"
                width: parent.width
                text: desk.library.featuredMetadata
                textStyle: AppTextStyles.bodyMedium
                color: AppTheme.textSecondary
                elide: Text.ElideRight
            }
        }
        AppButton {
            objectName: "openFeaturedSongbook"
            anchors.left: cover.right
            anchors.leftMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            buttonHeight: 52
            label: Tr.t("songbooks.open_songbook")
            handler: () => desk.library.openSongbook(desk.featured.id)
        }
    }
}
