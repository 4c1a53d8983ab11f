import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// The amber pill of a song that meets existing songs.
Rectangle {
    id: badge

    property int count: 1

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: AppTheme.withOpacity(CopyColors.conflict, 0.14)
    border.width: 1
    border.color: AppTheme.withOpacity(CopyColors.conflict, 0.5)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppIcon {
            glyph: LibraryGlyphs.warning
            size: 12
            color: CopyColors.conflict
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            objectName: "conflictBadgeText"
            text: badge.count < 2 ? Tr.t("songbook.copy_conflict_badge")
                                  : Tr.plural("songbook.copy_conflict_badge_with_matches", badge.count)
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
            color: CopyColors.conflict
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
