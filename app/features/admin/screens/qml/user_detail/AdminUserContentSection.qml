import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// What the user made: songs, set lists, songbooks and uploaded recordings with their storage.
AdminDashboardSection {
    id: section

    property AdminUserDetailScreenState detail

    title: Tr.t("admin_dashboard.content")
    AdminSummaryGrid {
        width: parent.width
        minItemWidth: 150
        runSpacing: 24
        AdminOverviewMetric {
            objectName: "admin-user-count-songs"
            label: Tr.t("admin_dashboard.songs"); twoLineLabel: true
            value: Component { CountFigure { key: "songs" } }
        }
        AdminOverviewMetric {
            objectName: "admin-user-count-setlists"
            label: Tr.t("admin_dashboard.setlists"); twoLineLabel: true
            value: Component { CountFigure { key: "setlists" } }
        }
        AdminOverviewMetric {
            objectName: "admin-user-count-songbooks"
            label: Tr.t("admin_dashboard.songbooks"); twoLineLabel: true
            value: Component { CountFigure { key: "songbooks" } }
        }
        AdminOverviewMetric {
            objectName: "admin-user-count-recordings_uploaded"
            label: Tr.t("admin_dashboard.recordings_uploaded"); twoLineLabel: true
            value: Component { CountFigure { key: "recordings_uploaded" } }
            detail: Component { StorageMetric {} }
        }
    }

    // A headline count of the content summary.
    component CountFigure: AdminAnimatedNumber {
        property string key
        value: section.detail.counts[key] || 0
        textStyle: AppTextStyles.with(AppTextStyles.displayMedium, { size: 28, weight: 900 })
    }
    // "Storage: " and the scaled bytes, the unit letter fading when it changes; read aloud as
    // one line.
    component StorageMetric: Row {
        objectName: "adminUserStorage"
        spacing: 0
        Accessible.role: Accessible.StaticText
        Accessible.name: section.detail.storage.accessible
        AppText {
            text: Tr.t("common.label_value", { label: Tr.t("admin_dashboard.storage_bytes"), value: "" })
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            Accessible.ignored: true
        }
        AdminAnimatedNumber {
            value: section.detail.storage.value
            fractionDigits: section.detail.storage.fractionDigits
            Accessible.ignored: true
        }
        AppText {
            text: " "
            textStyle: AppTextStyles.bodySmall
            Accessible.ignored: true
        }
        StorageUnit { letter: section.detail.storage.letter }
        AppText {
            text: "B"
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            Accessible.ignored: true
        }
    }
    // The unit letter before "B": a new letter fades in as the old one fades out, while the
    // room between the figure and "B" turns from the old letter's width to the new one's.
    component StorageUnit: Item {
        id: unit
        property string letter
        property string arriving
        property string leaving
        property real fromWidth: 0
        readonly property real progress: unitChange.value
        objectName: "adminUserStorageUnit"
        implicitWidth: fromWidth + (arrivingText.implicitWidth - fromWidth) * progress
        implicitHeight: arrivingText.implicitHeight
        clip: true
        Accessible.ignored: true
        Component.onCompleted: arriving = letter
        onLetterChanged: {
            if (letter === arriving)
                return
            fromWidth = width
            leaving = arriving
            arriving = letter
            unitChange.value = 0
            unitChange.forward()
        }
        ClockAnimation { id: unitChange; duration: Motion.ms(240); value: 1 }
        AppText {
            text: unit.leaving
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            opacity: 1 - unit.progress
        }
        AppText {
            id: arrivingText
            objectName: "adminUserStorageLetter"
            text: unit.arriving
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            opacity: unit.progress
        }
    }
}
