import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// The phone's overview of a set: its title with the live badge, and, while expanded, its
// type, owner, date and time, song count, venue and reminder, which fold away together.
Column {
    id: header
    objectName: "setlistOverviewHeader"

    property var state: null

    spacing: 10

    SetlistTileState {
        id: facts
        setlist: header.state ? header.state.detail : undefined
    }

    Row {
        width: parent.width
        spacing: 10
        AppText {
            objectName: "setlistOverviewTitle"
            width: parent.width - (badge.item ? badge.width + 10 : 0)
            text: header.state ? header.state.title : ""
            textFormat: Text.PlainText
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 26, weight: 800 })
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Loader {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            active: header.state && header.state.isLive && header.state.liveBadge.toString() !== ""
            source: active ? header.state.liveBadge : ""
        }
    }
    SetOverviewReveal {
        objectName: "setlistOverviewReveal"
        width: parent.width
        shown: !!header.state && header.state.isOverviewExpanded
        Column {
            objectName: "setlistOverviewDetails"
            width: parent.width
            spacing: 8
            Row {
                spacing: 8
                SetOwnershipChip {
                    name: facts.ownershipName
                    initial: facts.ownershipInitial
                    imageUrl: facts.ownershipImageUrl
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: facts.typeLabel
                    textStyle: AppTextStyles.labelLarge
                    color: AppTheme.textSecondary
                }
            }
            SetEventSchedule {
                objectName: "setlistOverviewSchedule"
                width: parent.width
                date: header.state ? header.state.performanceDate : undefined
                venueId: header.state ? header.state.venueId : undefined
                songCount: header.state ? header.state.songCount : -1
            }
            AppText {
                objectName: "setlistOverviewReminder"
                visible: text.length > 0
                text: header.state ? header.state.reminderText : ""
                textStyle: AppTextStyles.bodyMedium
                color: AppTheme.textSecondary
            }
        }
    }
}
