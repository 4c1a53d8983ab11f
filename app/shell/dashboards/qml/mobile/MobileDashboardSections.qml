import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations
import Melodeck.Dashboards

// The dashboard's sections, top to bottom, each coming and going with what is known.
Column {
    id: list

    property var home: null
    property var screen: null

    readonly property var sections: home.sections
    readonly property real side: 20

    HomeAttentionReveal {
        width: list.width
        attention: list.home.attention
        block: Component {
            Column {
                Item { width: 1; height: 16 }
                DashboardAttentionSectionHeader { x: list.side }
                Item { width: 1; height: 12 }
                HomeAttentionDigestView {
                    width: parent.width
                    attention: list.home.attention
                    horizontalPadding: 20
                    openChats: list.screen.openChats
                    notificationTap: list.screen.openAttentionNotification
                    openLiveSession: summary => { if (list.screen.openLiveSet) list.screen.openLiveSet(summary.setlistId) }
                    openInvitations: list.screen.openOrganizations
                }
            }
        }
    }
    Item { width: 1; height: 12 }
    DashboardOverviewStrip {
        x: list.side
        width: list.width - 2 * list.side
        counts: list.home.counts
        openSongs: list.screen.openSongs
        openSets: list.screen.openSets
        openSongbooks: list.screen.openSongbooks
    }
    HomeProgressiveSlot {
        objectName: "mobile-home-sets-slot"
        mobile: true
        shown: list.sections.upcomingSets
        leadingGap: true
        gapHeight: 20
        visibleKey: "mobile-home-sets-data"
        hiddenKey: "mobile-home-sets-data-hidden"
        immediate: list.screen.immediate
        content: Component { MobileUpcomingSetsSection { home: list.home; screen: list.screen } }
    }
    HomeProgressiveSlot {
        objectName: "mobile-home-songs-slot"
        mobile: true
        shown: list.sections.recentSongs
        leadingGap: true
        gapHeight: 28
        visibleKey: "mobile-home-songs-data"
        hiddenKey: "mobile-home-songs-data-hidden"
        immediate: list.screen.immediate
        content: Component { MobileRecentSongsSection { home: list.home; screen: list.screen } }
    }
    HomeProgressiveSlot {
        objectName: "mobile-home-quick-actions-slot"
        mobile: true
        shown: list.sections.quickActions
        leadingGap: true
        gapHeight: 28
        visibleKey: "mobile-home-quick-actions"
        hiddenKey: "mobile-home-quick-actions-hidden"
        immediate: list.screen.immediate
        content: Component {
            Item {
                implicitHeight: quick.implicitHeight
                MobileQuickActionsSection {
                    id: quick
                    x: list.side
                    width: parent.width - 2 * list.side
                    home: list.home
                    importSongs: list.screen.addSong
                }
            }
        }
    }
    HomeProgressiveSlot {
        objectName: "mobile-home-songbooks-slot"
        mobile: true
        shown: list.sections.songbooks
        leadingGap: true
        gapHeight: 28
        visibleKey: "mobile-home-songbooks-data"
        hiddenKey: "mobile-home-songbooks-data-hidden"
        immediate: list.screen.immediate
        content: Component { MobileSongbooksSection { home: list.home; screen: list.screen } }
    }
    HomeProgressiveSlot {
        objectName: "mobile-home-songs-empty-slot"
        mobile: true
        shown: list.sections.songsPrompt
        leadingGap: true
        gapHeight: 28
        visibleKey: "mobile-home-songs-empty"
        hiddenKey: "mobile-home-songs-empty-hidden"
        immediate: list.screen.immediate
        content: Component {
            Item {
                implicitHeight: songsPrompt.implicitHeight
                DashboardPromptCard {
                    id: songsPrompt
                    objectName: "songsPrompt"
                    x: list.side
                    width: parent.width - 2 * list.side
                    glyph: HomeGlyphs.songs
                    title: Tr.t("dashboard.empty_song_title")
                    description: Tr.t("dashboard.empty_song_desc")
                    actionLabel: Tr.t("dashboard.empty_song_write")
                    actionIcon: HomeGlyphs.write
                    primaryAction: list.screen.writeSong
                    tapAction: list.screen.openSongs
                    secondaryIcon: HomeGlyphs.importSongs
                    secondaryLabel: Tr.t("dashboard.empty_song_import")
                    secondaryAction: list.screen.addSong
                }
            }
        }
    }
    HomeProgressiveSlot {
        objectName: "mobile-home-songbooks-empty-slot"
        mobile: true
        shown: list.sections.songbooksPrompt
        leadingGap: true
        gapHeight: 28
        visibleKey: "mobile-home-songbooks-empty"
        hiddenKey: "mobile-home-songbooks-empty-hidden"
        immediate: list.screen.immediate
        content: Component {
            Item {
                implicitHeight: songbooksPrompt.implicitHeight
                DashboardPromptCard {
                    id: songbooksPrompt
                    objectName: "songbooksPrompt"
                    x: list.side
                    width: parent.width - 2 * list.side
                    glyph: HomeGlyphs.songbook
                    title: Tr.t("dashboard.empty_songbook_title")
                    description: Tr.t("dashboard.empty_songbook_desc")
                    actionLabel: Tr.t("dashboard.empty_songbook_create")
                    tapAction: () => list.home.showCreateSongbook()
                }
            }
        }
    }
    HomeProgressiveSlot {
        objectName: "mobile-home-sets-empty-slot"
        mobile: true
        shown: list.sections.setsEmpty
        leadingGap: true
        gapHeight: 28
        visibleKey: "mobile-home-sets-empty"
        hiddenKey: "mobile-home-sets-empty-hidden"
        immediate: list.screen.immediate
        content: Component {
            Item {
                implicitHeight: setsEmpty.implicitHeight
                MobileUpcomingSetsEmpty {
                    id: setsEmpty
                    x: list.side
                    width: parent.width - 2 * list.side
                    hasOrganizations: list.home.counts.hasOrganizations === true
                    createAction: list.home.canCreateSetlist ? () => list.home.showCreateSetlist() : null
                }
            }
        }
    }
    Item { width: 1; height: 28 }
    Column {
        x: list.side
        width: list.width - 2 * list.side
        spacing: 12
        HomeSectionHeader {
            title: Tr.t("profile.sections.organizations")
            handler: list.screen.openOrganizations
        }
        HomeOrganizationsContent {
            width: parent.width
            organizations: list.home.organizations.list
            loading: list.home.organizations.loading
            errorMessage: list.home.organizations.errorMessage
            currentUserId: list.home.currentUserId
            openHandler: organization => { if (list.screen.openOrganization) list.screen.openOrganization(organization.id) }
            emptyState: Component {
                DashboardPromptCard {
                    objectName: "organizationsPrompt"
                    glyph: HomeGlyphs.organization
                    title: Tr.t("dashboard.empty_org_title")
                    description: Tr.t("dashboard.empty_org_desc")
                    descriptionLines: 3
                    details: [
                        { icon: HomeGlyphs.invite, title: Tr.t("dashboard.empty_org_feature_members_title"),
                          text: Tr.t("dashboard.empty_org_feature_members_desc") },
                        { icon: HomeGlyphs.people, title: Tr.t("dashboard.empty_org_feature_collab_title"),
                          text: Tr.t("dashboard.empty_org_feature_collab_desc") },
                        { icon: HomeGlyphs.share, title: Tr.t("dashboard.empty_org_feature_share_title"),
                          text: Tr.t("dashboard.empty_org_feature_share_desc") }
                    ]
                    actionLabel: Tr.t("dashboard.empty_org_create")
                    tapAction: () => list.home.showCreateOrganization()
                }
            }
            errorView: Component {
                HomeSectionStatusCard {
                    sectionKey: "organizations-error"
                    offline: list.home.organizations.offline === true
                    horizontalPadding: 0
                    retryHandler: () => list.home.retry()
                }
            }
        }
    }
    Item { width: 1; height: 60 }
}
