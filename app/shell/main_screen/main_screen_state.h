#pragma once

#include "components/screen_state.h"
#include "lifecycle/app_lifecycle.h"
#include "registry/provider_container.h"
#include "shell/main_screen/main_screen_fields.h"
#include "shell/ports/notifications_port.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

struct DeepLinkState;
struct OrganizationAccessLoss;

// The state of the screen every signed-in session lives in: eight tabs built on their first
// visit and refreshed on later ones, the requests handed to them, the navigation commands
// and links it consumes, and the set-list connection tied to the application's lifecycle.
// Optional ids read -1 in QML when absent.
class MainScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double windowWidth MEMBER m_windowWidth NOTIFY windowChanged)
    Q_PROPERTY(double windowHeight MEMBER m_windowHeight NOTIFY windowChanged)
    Q_PROPERTY(bool topRoute MEMBER m_topRoute NOTIFY windowChanged)
    // Set once the screen runs on a registry; the tab screens are known from then on.
    Q_PROPERTY(bool attached READ isAttached NOTIFY changed)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY changed)
    Q_PROPERTY(QVariantList visitedTabs READ visitedTabs NOTIFY changed)
    Q_PROPERTY(int selectionResetSignal READ selectionResetSignal NOTIFY changed)
    Q_PROPERTY(int externalSelectionSignal READ externalSelectionSignal NOTIFY changed)
    Q_PROPERTY(int importResultsSignal READ importResultsSignal NOTIFY changed)
    Q_PROPERTY(qint64 pendingSongId READ pendingSongId NOTIFY changed)
    Q_PROPERTY(qint64 pendingImportId READ pendingImportId NOTIFY changed)
    Q_PROPERTY(QString pendingImportName READ pendingImportName NOTIFY changed)
    Q_PROPERTY(qint64 pendingImportNotificationId READ pendingImportNotificationId NOTIFY changed)
    Q_PROPERTY(qint64 pendingSetlistId READ pendingSetlistId NOTIFY changed)
    Q_PROPERTY(QVariant pendingSetlist READ pendingSetlist NOTIFY changed)
    Q_PROPERTY(QVariant pendingSongbook READ pendingSongbook NOTIFY changed)
    Q_PROPERTY(qint64 chatSetlistId READ chatSetlistId NOTIFY changed)
    Q_PROPERTY(qint64 chatConversationId READ chatConversationId NOTIFY changed)
    Q_PROPERTY(qint64 chatFocusMessageId READ chatFocusMessageId NOTIFY changed)
    Q_PROPERTY(int chatTargetSignal READ chatTargetSignal NOTIFY changed)
    Q_PROPERTY(QVariantMap chatAttachment READ chatAttachment NOTIFY changed)
    Q_PROPERTY(int chatAttachmentSignal READ chatAttachmentSignal NOTIFY changed)
    Q_PROPERTY(QString accountSection READ accountSection NOTIFY changed)
    Q_PROPERTY(int accountSectionSignal READ accountSectionSignal NOTIFY changed)
    Q_PROPERTY(qint64 accountOrganizationId READ accountOrganizationId NOTIFY changed)
    Q_PROPERTY(
        bool accountOpenOrganizationMembers READ accountOpenOrganizationMembers NOTIFY changed)
    Q_PROPERTY(qint64 accountInvitationId READ accountInvitationId NOTIFY changed)
    Q_PROPERTY(int notificationCount READ notificationCount NOTIFY badgesChanged)
    Q_PROPERTY(int chatUnreadCount READ chatUnreadCount NOTIFY badgesChanged)
    // The signed-in user for the avatars: { loaded, firstName, lastName, email, photoUrl,
    // theme }.
    Q_PROPERTY(QVariantMap user READ user NOTIFY userChanged)
public:
    explicit MainScreenState(QObject *parent = nullptr) : ScreenState(parent) {}
    ~MainScreenState() override;

    bool isAttached() const { return registry() != nullptr; }
    const MainScreenFields &fields() const { return m_fields; }
    int selectedTab() const { return m_fields.selectedTab; }
    QVariantList visitedTabs() const;
    int selectionResetSignal() const { return m_fields.selectionResetSignal; }
    int externalSelectionSignal() const { return m_fields.externalSelectionSignal; }
    int importResultsSignal() const { return m_fields.importResultsSignal; }
    qint64 pendingSongId() const { return m_fields.pendingSongId.value_or(-1); }
    qint64 pendingImportId() const { return m_fields.pendingImportId.value_or(-1); }
    QString pendingImportName() const { return m_fields.pendingImportName.value_or(QString()); }
    qint64 pendingImportNotificationId() const { return m_fields.pendingImportNotificationId; }
    qint64 pendingSetlistId() const { return m_fields.pendingSetlistId.value_or(-1); }
    QVariant pendingSetlist() const;
    QVariant pendingSongbook() const;
    qint64 chatSetlistId() const { return m_fields.chatSetlistId.value_or(-1); }
    qint64 chatConversationId() const { return m_fields.chatConversationId.value_or(-1); }
    qint64 chatFocusMessageId() const { return m_fields.chatFocusMessageId.value_or(-1); }
    int chatTargetSignal() const { return m_fields.chatTargetSignal; }
    QVariantMap chatAttachment() const;
    int chatAttachmentSignal() const { return m_fields.chatAttachmentSignal; }
    QString accountSection() const { return m_fields.accountSection; }
    int accountSectionSignal() const { return m_fields.accountSectionSignal; }
    qint64 accountOrganizationId() const { return m_fields.accountOrganizationId.value_or(-1); }
    bool accountOpenOrganizationMembers() const { return m_fields.accountOpenOrganizationMembers; }
    qint64 accountInvitationId() const { return m_fields.accountInvitationId.value_or(-1); }
    int notificationCount() const { return m_notificationCount; }
    int chatUnreadCount() const { return m_chatUnreadCount; }
    QVariantMap user() const { return m_user; }

    void setWindowSize(double width, double height);
    void setTopRoute(bool topRoute);
    // The shortest side of the window below 600.
    bool isPhoneSized() const;
    // The window's width below 600.
    bool isCompact() const;
    int lastNotificationCommandId() const { return m_lastNotificationCommandId; }
    int lastDeepLinkSequence() const { return m_lastDeepLinkSequence; }

    // The screen a tab shows in a layout.
    Q_INVOKABLE QUrl tabScreen(int index, bool large) const;

    // Tabs.
    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void hydrateTab(int index);
    // Once the main screen has drawn, compiles the screens of the tabs not opened yet in the
    // layout shown, so that none loads its types on its first open.
    Q_INVOKABLE void prepareTabScreens(bool large);
    // The main screen changes between its phone and large layouts, which build their screens
    // anew: what is typed in the conversations on show is carried over first, then the pages
    // follow the layout (below).
    Q_INVOKABLE void switchLayout(bool large);
    // The window became wide: a set list's page, a conversation or the conversations on top
    // in the phone's form give way to the set on the set lists tab or to the chats workspace,
    // in the large form.
    Q_INVOKABLE void showPhonePagesInLargeForm();
    // The window became narrow: under a page over the main screen the large form's
    // selections are dropped, the set among them until that page closes; otherwise the
    // conversation open in the chats workspace on show becomes the phone's page of that
    // conversation.
    void showLargePagesInPhoneForm(const std::optional<ConversationSummary> &shown);
    Q_INVOKABLE void showCoveredSetInPhoneForm();
    Q_INVOKABLE void clearDashboardSelections();
    Q_INVOKABLE void chatAttachmentShown();

    // Entry points (their phone or large form by the window).
    Q_INVOKABLE void openNotificationsEntryPoint(bool announcements = false);
    Q_INVOKABLE void openNotificationsWorkspace();
    Q_INVOKABLE void openMobileNotificationsScreen();
    Q_INVOKABLE void openImportsEntryPoint();
    Q_INVOKABLE void openImportAttention(qint64 importId, qint64 notificationId);
    Q_INVOKABLE void openDashboardImportResults(qint64 importId, const QString &importName,
                                                qint64 notificationId);
    Q_INVOKABLE void openSongByIdEntryPoint(qint64 songId);
    void openSongbookEntryPoint(const SongbookResponse &songbook);
    Q_INVOKABLE void openDashboardSongbookById(qint64 songbookId) { openSongbookById(songbookId); }
    QCoro::Task<void> openSongbookById(qint64 songbookId);
    void openDashboardSet(const SetlistResponse &setlist);
    Q_INVOKABLE void openDashboardSetById(qint64 setlistId);
    Q_INVOKABLE void openLiveSetlistById(qint64 setlistId) { openLiveSetlist(setlistId); }
    QCoro::Task<void> openLiveSetlist(qint64 setlistId);
    QCoro::Task<void> openConversationChatEntryPoint(NotificationTapDestination destination);
    // The conversation as the phone's page, under its route name.
    void pushPhoneConversation(const ConversationSummary &conversation,
                               std::optional<qint64> focusMessageId);
    void openChatsWorkspace(std::optional<qint64> setlistId = std::nullopt,
                            std::optional<qint64> conversationId = std::nullopt,
                            std::optional<qint64> focusMessageId = std::nullopt,
                            std::optional<ChatAttachment> attachment = std::nullopt);
    Q_INVOKABLE void openChatsWorkspaceWithoutTarget() { openChatsWorkspace(); }
    Q_INVOKABLE void openMobileChatThreadsScreen();
    Q_INVOKABLE void openAccountWorkspace();
    Q_INVOKABLE void openAnnouncementAccountSection(const QString &section);
    void openOrganizationsWorkspace(std::optional<qint64> invitationId = std::nullopt);
    Q_INVOKABLE void openOrganizationsWorkspaceWithoutInvitation() { openOrganizationsWorkspace(); }
    void openMobileAccountSection(const QString &section,
                                  std::optional<qint64> invitationId = std::nullopt,
                                  bool openOrganizationMembers = false,
                                  std::optional<qint64> organizationId = std::nullopt);
    Q_INVOKABLE void openHomeOrganization(qint64 organizationId);
    QCoro::Task<void> openAnnouncementFromNotification(std::optional<qint64> announcementId);
    QCoro::Task<void> onHomeAttentionNotificationTap(HomeAttentionNotification notification);
    Q_INVOKABLE void writeDashboardSong() { writeSong(); }
    QCoro::Task<void> writeSong();
    Q_INVOKABLE void openImportDialog() { addSong(); }
    QCoro::Task<void> addSong();
    Q_INVOKABLE void revealMainRoute();
    // The homes' records (QVariants holding them) and attention digest items.
    Q_INVOKABLE void openHomeSong(const QVariant &song);
    Q_INVOKABLE void openHomeSet(const QVariant &setlist);
    Q_INVOKABLE void openHomeSongbook(const QVariant &songbook);
    Q_INVOKABLE void openHomeAttentionNotification(const QVariant &notification);

    // Commands.
    void scheduleNotificationTapCommand(const NotificationTapCommand &command);
    void handleNotificationTapCommand(const NotificationTapCommand &command);
    void handleChatAttachmentNavigationCommand(const ChatAttachment &attachment);
    void handlePendingDeepLink(const DeepLinkState &state);
    // Drops the pending requests a new loss affects and raises the selection reset; no tab
    // changes and no route closes (the organisation's own screens close themselves).
    void handleOrganizationAccessLoss(const OrganizationAccessLoss &loss);
    void openProfileFromDeepLink();

Q_SIGNALS:
    void changed();
    void windowChanged();
    void badgesChanged();
    void userChanged();

private:
    void attached() override;
    void update(const std::function<void(MainScreenFields &)> &change);
    void onLifecycle(AppLifecycle::State state);
    void readBadges();
    void readUser();
    void subscribe();
    void startTabPreparation();
    // What a tab's screen loads by address from another area, compiled beside it.
    QList<QUrl> tabEmbeddedScreens(int index) const;
    QObject *push(const QUrl &screen, const QVariantMap &properties = {});
    QCoro::Task<void> openOrganizationMembersFromNotification(qint64 organizationId, int commandId,
                                                              bool invitation);

    // The layout whose tab screens to compile once the main screen has drawn.
    std::optional<bool> m_preparedLayout;
    std::shared_ptr<AppLifecycle> m_lifecycle;
    // Its own, not the base's: they go before the live layer disconnects.
    std::vector<Subscription> m_subscriptions;
    MainScreenFields m_fields;
    double m_windowWidth = 1280;
    double m_windowHeight = 720;
    bool m_topRoute = true;
    // The large form's set, let go when the window narrowed under another page.
    std::optional<qint64> m_coveredSetlistId;
    int m_notificationCount = 0;
    int m_chatUnreadCount = 0;
    QVariantMap m_user;
    int m_lastDeepLinkSequence = 0;
    int m_lastNotificationCommandId = 0;
    int m_lastAccessLossSequence = 0;
    bool m_wentToBackground = false;
};

} // namespace melodeck
