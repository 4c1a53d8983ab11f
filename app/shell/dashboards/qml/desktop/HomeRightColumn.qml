import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Dashboards

// The desktop home's narrow column: what changed, the library's pulse and, once the
// library has settled, the quick actions.
Column {
    id: column

    property var home: null
    property var screen: null

    HomeAttentionReveal {
        width: column.width
        attention: column.home.attention
        block: Component {
            Column {
                HomeDesktopModule {
                    width: parent.width
                    title: Tr.t("dashboard.what_changed")
                    glyph: HomeGlyphs.sparkle
                    accent: AppTheme.teal
                    HomeAttentionDigestView {
                        width: parent.width
                        attention: column.home.attention
                        horizontalPadding: 0
                        openChats: column.screen.openChats
                        notificationTap: column.screen.openAttentionNotification
                        openLiveSession: summary => { if (column.screen.openLiveSet) column.screen.openLiveSet(summary.setlistId) }
                        openInvitations: column.screen.openOrganizations
                        openImportActivity: column.screen.openImportResults
                    }
                }
                Item { width: 1; height: 16 }
            }
        }
    }
    HomeLibraryPulse {
        width: column.width
        counts: column.home.counts
        openSongs: column.screen.openSongs
        openSongbooks: column.screen.openSongbooks
        openSets: column.screen.openSets
    }
    HomeProgressiveSlot {
        objectName: "home-creation-dock-slot"
        shown: column.home.quickActionsReady
        leadingGap: true
        gapHeight: 16
        visibleKey: "home-creation-dock-ready"
        hiddenKey: "home-creation-dock-loading"
        immediate: column.screen.immediate
        content: Component {
            HomeDesktopModule {
                title: Tr.t("dashboard.quick_actions")
                glyph: HomeGlyphs.lightning
                accent: AppTheme.amber
                HomeCreationDock {
                    width: parent.width
                    home: column.home
                    importSongs: column.screen.addSong
                }
            }
        }
    }
}
