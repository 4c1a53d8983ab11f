#pragma once

#include "features/setlists/screens/detail/setlist_detail_screen_state.h"
#include "features/setlists/screens/workflows/setlist_song_workflows.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The large layout's page of one set list: the phone page's rules, with the preview shown
// over a skeleton while the detail loads, the side pane that shows the set's songs (and one
// song's viewer inside it) or its chat, the chat entry that joins the chat first when needed,
// and every reorder's save settling its own local order.
class SetWorkspaceDetailScreenState : public SetlistDetailScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // "set-workspace-detail-<id>", "...-preview-<id>", "...-error" or "...-loading".
    Q_PROPERTY(QString viewKey READ viewKey NOTIFY changed)
    Q_PROPERTY(bool policyReady READ policyReady NOTIFY changed)
    // "songs", or "skeleton" while the preview shows or the access policy loads.
    Q_PROPERTY(QString sidePaneKind READ sidePaneKind NOTIFY changed)
    Q_PROPERTY(QString liveLabel READ liveLabel NOTIFY changed)
    Q_PROPERTY(bool liveEnabled READ liveEnabled NOTIFY changed)
    Q_PROPERTY(bool lyricsShown READ lyricsShown NOTIFY changed)
    Q_PROPERTY(bool lyricsEnabled READ lyricsEnabled NOTIFY changed)
    Q_PROPERTY(bool isConversationOpen READ isConversationOpen NOTIFY changed)
    Q_PROPERTY(bool isJoining READ isJoining NOTIFY changed)
    // The chat entry: shown for a set of an organisation whose chat the user may use or
    // join, once the chat pane can show a conversation.
    Q_PROPERTY(bool chatEntryShown READ chatEntryShown NOTIFY changed)
    Q_PROPERTY(bool chatActionAllowed READ chatActionAllowed NOTIFY changed)
    Q_PROPERTY(QString chatLabel READ chatLabel NOTIFY changed)
    // The set as the chat pane reads it.
    Q_PROPERTY(QVariant conversationSetlist READ detail NOTIFY changed)
    // The song open in the songs pane: the viewer's inputs, or undefined.
    Q_PROPERTY(QVariant openSong READ openSong NOTIFY changed)
    Q_PROPERTY(QString openSongKey READ openSongKey NOTIFY changed)
    Q_PROPERTY(QVariantList participantItems READ workspaceParticipantItems NOTIFY changed)
    // The viewer page the songs pane opens a song on.
    Q_PROPERTY(QUrl viewerScreen READ viewerScreen NOTIFY changed)
public:
    explicit SetWorkspaceDetailScreenState(QObject *parent = nullptr);

    QString viewKey() const;
    bool policyReady() const { return m_policyReady; }
    QString sidePaneKind() const;
    QString liveLabel() const;
    bool liveEnabled() const;
    bool lyricsShown() const;
    bool lyricsEnabled() const;
    bool isConversationOpen() const { return m_isConversationOpen; }
    bool isJoining() const { return m_isJoining; }
    bool chatEntryShown() const;
    bool chatActionAllowed() const;
    QString chatLabel() const;
    QVariant openSong() const;
    QString openSongKey() const;
    QVariantList workspaceParticipantItems() const;
    QUrl viewerScreen() const;

    // The preview dims edit and delete as well.
    Q_INVOKABLE QVariantList overflowItems() const;
    // Nothing while a join runs, nor for a chat participant.
    Q_INVOKABLE void assignMe();
    Q_INVOKABLE void openConversationPage();
    Q_INVOKABLE void closeConversationPage();
    // Opens the chat, joining the set first (at once, with a busy entry) when needed.
    Q_INVOKABLE void tapChatEntry();
    Q_INVOKABLE void joinSetlistConversation();
    // In selection mode a tap ticks the song; otherwise it opens in the songs pane.
    Q_INVOKABLE void tapSong(int index);
    Q_INVOKABLE void closeSongPage();
    // Through the shared song actions (`songActions`, a SongActions host): asks, removes
    // under the loading overlay and reports in a toast.
    Q_INVOKABLE void removeOpenSong(QObject *songActions);
    Q_INVOKABLE void removeSelected(QObject *songActions);
    // The skeleton's dimmed controls while the rights are not known yet.
    Q_INVOKABLE void showNoEditPermission();

    void openSongPage(const SetlistSongPreviewSelection &selection);

protected:
    bool settlesEachReorder() const override { return true; }
    void leftSet() override { closeConversationPage(); }
    void switchedSetlist() override;

private:
    static QCoro::Task<void> runJoin(QPointer<SetWorkspaceDetailScreenState> self,
                                     QPointer<ProviderContainer> container, qint64 id);

    bool m_isConversationOpen = false;
    bool m_isJoining = false;
    std::optional<SetlistSongPreviewSelection> m_openSong;
};

} // namespace melodeck
