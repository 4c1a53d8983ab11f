#pragma once

#include "models/api/setlist_response.h"
#include "models/api/songbook_response.h"
#include "shell/ports/chat_port.h"

#include <QString>

#include <optional>
#include <set>

namespace melodeck {

// The main screen's tabs by their fixed index.
enum class MainTab { Home = 0, Songs, Sets, Songbooks, Account, Import, Notifications, Chats };
constexpr int kMainTabCount = 8;

// Everything the main screen hands its tab screens. A request's data and its signal (a
// counter the tab compares with the last value it handled) change in the same update.
struct MainScreenFields
{
    int selectedTab = 0;
    std::set<int> visitedTabs{0};
    int selectionResetSignal = 0;
    int externalSelectionSignal = 0;
    int importResultsSignal = 0;
    std::optional<qint64> pendingSongId;
    std::optional<qint64> pendingImportId;
    std::optional<QString> pendingImportName;
    qint64 pendingImportNotificationId = 0;
    std::optional<qint64> pendingSetlistId;
    std::optional<SetlistResponse> pendingSetlist;
    std::optional<SongbookResponse> pendingSongbook;
    std::optional<qint64> chatSetlistId;
    std::optional<qint64> chatConversationId;
    std::optional<qint64> chatFocusMessageId;
    int chatTargetSignal = 0;
    std::optional<ChatAttachment> chatAttachment;
    int chatAttachmentSignal = 0;
    QString accountSection = QStringLiteral("profile");
    int accountSectionSignal = 0;
    std::optional<qint64> accountOrganizationId;
    bool accountOpenOrganizationMembers = false;
    std::optional<qint64> accountInvitationId;

    // Shows a tab without refreshing it.
    void show(MainTab tab)
    {
        selectedTab = static_cast<int>(tab);
        visitedTabs.insert(selectedTab);
    }
    void clearDashboardSelections()
    {
        pendingSongId.reset();
        pendingSetlistId.reset();
        pendingSetlist.reset();
        pendingSongbook.reset();
    }
    // A tab shown to open an item: the selection signal raised, the pending items cleared
    // (the caller then sets its own).
    void openExternally(MainTab tab)
    {
        ++externalSelectionSignal;
        clearDashboardSelections();
        show(tab);
    }
    // The account workspace at a section, with no organisation or invitation target.
    void requestAccountSection(const QString &section)
    {
        accountSection = section;
        accountOrganizationId.reset();
        accountInvitationId.reset();
        ++accountSectionSignal;
    }
};

} // namespace melodeck
