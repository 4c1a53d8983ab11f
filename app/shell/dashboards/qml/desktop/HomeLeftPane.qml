import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Organizations
import Melodeck.Dashboards

// The desktop home's wide pane: the next set, the recent songs, the songbook shelf and the
// guidance cards, each coming and going with what is known, then the organisations.
Column {
    id: pane

    property var home: null
    property var screen: null

    readonly property var slots: home.leftPane
    readonly property var counts: home.counts

    Component {
        id: sectionError
        HomeSectionStatusCard {
            horizontalPadding: pane.screen.errorInset
            retryHandler: () => pane.home.retry()
        }
    }

    HomeProgressiveSlot {
        objectName: "home-sets-slot"
        shown: pane.slots.nextUp.visible
        visibleKey: "home-sets-data"
        hiddenKey: "home-sets-data-hidden"
        immediate: pane.screen.immediate
        content: Component {
            HomeNextUpPanel {
                id: nextUp
                section: pane.home.nextUp
                views: pane.home.setlistViews
                openSet: pane.screen.openSet
                viewAll: pane.screen.openSets
                errorCard: Component {
                    HomeSectionStatusCard {
                        sectionKey: nextUp.section.key
                        offline: nextUp.section.offline === true
                        horizontalPadding: pane.screen.errorInset
                        retryHandler: () => pane.home.retry()
                    }
                }
            }
        }
    }
    HomeProgressiveSlot {
        objectName: "home-songs-slot"
        shown: pane.slots.recentSongs.visible
        leadingGap: pane.slots.recentSongs.leadingGap
        visibleKey: "home-songs-data"
        hiddenKey: "home-songs-data-hidden"
        immediate: pane.screen.immediate
        content: Component {
            HomeDesktopModule {
                title: Tr.t("dashboard.jump_back_in")
                viewAll: pane.screen.openSongs
                HomeDesktopRecentSongs {
                    id: recent
                    section: pane.home.recentSongs
                    openSong: pane.screen.openSong
                    exploreSongs: pane.screen.openSongs
                    errorCard: Component {
                        HomeSectionStatusCard {
                            sectionKey: recent.section.key
                            offline: recent.section.offline === true
                            horizontalPadding: pane.screen.errorInset
                            retryHandler: () => pane.home.retry()
                        }
                    }
                }
            }
        }
    }
    HomeProgressiveSlot {
        objectName: "home-songbooks-slot"
        shown: pane.slots.songbooks.visible
        leadingGap: pane.slots.songbooks.leadingGap
        visibleKey: "home-songbooks-data"
        hiddenKey: "home-songbooks-data-hidden"
        immediate: pane.screen.immediate
        content: Component {
            HomeDesktopModule {
                title: Tr.t("dashboard.songbook_shelf")
                viewAll: pane.screen.openSongbooks
                HomeDesktopSongbooks {
                    id: shelf
                    section: pane.home.songbooks
                    openSongbook: pane.screen.openSongbook
                    createSongbook: () => pane.home.showCreateSongbook()
                    errorCard: Component {
                        HomeSectionStatusCard {
                            sectionKey: shelf.section.key
                            offline: shelf.section.offline === true
                            horizontalPadding: pane.screen.errorInset
                            retryHandler: () => pane.home.retry()
                        }
                    }
                }
            }
        }
    }
    HomeProgressiveSlot {
        objectName: "home-songs-empty-slot"
        shown: pane.slots.songsGuidance.visible
        leadingGap: pane.slots.songsGuidance.leadingGap
        visibleKey: "home-songs-empty"
        hiddenKey: "home-songs-empty-hidden"
        immediate: pane.screen.immediate
        content: Component {
            HomeGuidanceCard {
                objectName: "songsGuidance"
                glyph: HomeGlyphs.songs
                accent: AppTheme.teal
                title: Tr.t("dashboard.empty_song_title")
                description: Tr.t("dashboard.empty_song_desc")
                actions: [
                    { label: Tr.t("dashboard.empty_song_write"), icon: HomeGlyphs.write, handler: pane.screen.writeSong },
                    { label: Tr.t("dashboard.empty_song_import"), icon: HomeGlyphs.importSongs, handler: pane.screen.addSong }
                ]
            }
        }
    }
    HomeProgressiveSlot {
        objectName: "home-songbooks-empty-slot"
        shown: pane.slots.songbooksGuidance.visible
        leadingGap: pane.slots.songbooksGuidance.leadingGap
        visibleKey: "home-songbooks-empty"
        hiddenKey: "home-songbooks-empty-hidden"
        immediate: pane.screen.immediate
        content: Component {
            HomeGuidanceCard {
                objectName: "songbooksGuidance"
                glyph: HomeGlyphs.songbook
                accent: AppTheme.lavender
                title: Tr.t("dashboard.empty_songbook_title")
                description: Tr.t("dashboard.empty_songbook_desc")
                actions: pane.home.canCreateSongbook
                    ? [{ label: Tr.t("dashboard.empty_songbook_create"), icon: HomeGlyphs.create,
                         handler: () => pane.home.showCreateSongbook() }] : []
            }
        }
    }
    HomeProgressiveSlot {
        objectName: "home-set-guidance-slot"
        shown: pane.slots.setGuidance.visible
        leadingGap: pane.slots.setGuidance.leadingGap
        visibleKey: "home-set-guidance"
        hiddenKey: "home-set-guidance-hidden"
        immediate: pane.screen.immediate
        content: Component {
            HomeGuidanceCard {
                objectName: "setGuidance"
                glyph: HomeGlyphs.calendar
                accent: AppTheme.amber
                title: Tr.t("dashboard.empty_set_title")
                description: Tr.t(pane.counts.hasOrganizations ? "dashboard.empty_set_desc_ready"
                                                                : "dashboard.empty_set_desc_guided")
                actions: pane.home.canCreateSetlist
                    ? [{ label: Tr.t("dashboard.empty_set_create"), icon: HomeGlyphs.create,
                         handler: () => pane.home.showCreateSetlist() }] : []
            }
        }
    }
    Item { width: 1; height: 22 }
    HomeDesktopModule {
        width: pane.width
        title: Tr.t("profile.sections.organizations")
        viewAll: pane.screen.openOrganizations
        HomeOrganizationsContent {
            width: parent.width
            organizations: pane.home.organizations.list
            loading: pane.home.organizations.loading
            errorMessage: pane.home.organizations.errorMessage
            currentUserId: pane.home.currentUserId
            openHandler: organization => { if (pane.screen.openOrganization) pane.screen.openOrganization(organization.id) }
            emptyState: Component {
                HomeGuidanceCard {
                    objectName: "organizationsGuidance"
                    glyph: HomeGlyphs.organization
                    accent: AppTheme.pink
                    title: Tr.t("dashboard.empty_org_title")
                    description: Tr.t("dashboard.empty_org_desc")
                    descriptionLines: 3
                    infos: [
                        { icon: HomeGlyphs.invite, title: Tr.t("dashboard.empty_org_feature_members_title"),
                          text: Tr.t("dashboard.empty_org_feature_members_desc") },
                        { icon: HomeGlyphs.people, title: Tr.t("dashboard.empty_org_feature_collab_title"),
                          text: Tr.t("dashboard.empty_org_feature_collab_desc") },
                        { icon: HomeGlyphs.share, title: Tr.t("dashboard.empty_org_feature_share_title"),
                          text: Tr.t("dashboard.empty_org_feature_share_desc") }
                    ]
                    actions: [{ label: Tr.t("dashboard.empty_org_create"), icon: HomeGlyphs.create,
                                handler: () => pane.home.showCreateOrganization() }]
                }
            }
            errorView: Component {
                HomeSectionStatusCard {
                    sectionKey: "organizations-error"
                    offline: pane.home.organizations.offline === true
                    horizontalPadding: pane.screen.errorInset
                    retryHandler: () => pane.home.retry()
                }
            }
        }
    }
}
