#pragma once

#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/songbook_notifier.h"
#include "features/library/songbook_state.h"
#include "models/api/organization_response.h"
#include "models/api/songbook_response.h"
#include "organizations/domain/organization_access_loss.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// One songbook's songs as the workspace's opened songbook and the compact songbook screen
// show them: the freshest record, rights, search, sort, search scope, the paged list and the
// selection with its actions. Filters and selection belong to the songbook's state holder.
class OpenedSongbookState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 songbookId READ songbookId WRITE setSongbookId NOTIFY changed)
    Q_PROPERTY(QVariant songbook READ songbook WRITE setSongbook NOTIFY changed)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY changed)
    // The compact screen lets members copy with the copy right alone.
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QVariant shownSongbook READ shownSongbook NOTIFY changed)
    Q_PROPERTY(int songCount READ songCount NOTIFY changed)
    Q_PROPERTY(QString songCountLabel READ songCountLabel NOTIFY changed)
    Q_PROPERTY(QString updatedLabel READ updatedLabel NOTIFY changed)
    Q_PROPERTY(QVariant organization READ organization NOTIFY changed)
    Q_PROPERTY(QString organizationName READ organizationName NOTIFY changed)
    Q_PROPERTY(bool isPersonal READ isPersonal NOTIFY changed)
    Q_PROPERTY(bool mayEdit READ mayEdit NOTIFY changed)
    Q_PROPERTY(bool mayCopy READ mayCopy NOTIFY changed)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY changed)
    Q_PROPERTY(bool showMinLengthHint READ showMinLengthHint NOTIFY changed)
    Q_PROPERTY(int minLengthRemaining READ minLengthRemaining NOTIFY changed)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(bool filtersAtDefault READ filtersAtDefault NOTIFY changed)
    Q_PROPERTY(bool searchAuthor READ searchAuthor NOTIFY changed)
    Q_PROPERTY(bool searchLyrics READ searchLyrics NOTIFY changed)
    Q_PROPERTY(QString contentKind READ contentKind NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY changed)
    Q_PROPERTY(bool canShareInChat READ canShareInChat NOTIFY changed)
public:
    explicit OpenedSongbookState(QObject *parent = nullptr);
    ~OpenedSongbookState() override;

    qint64 songbookId() const { return m_songbookId; }
    void setSongbookId(qint64 id);
    QVariant songbook() const;
    void setSongbook(const QVariant &songbook);
    int pageSize() const { return m_pageSize; }
    void setPageSize(int size);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);

    bool found() const { return shown().has_value(); }
    QVariant shownSongbook() const;
    int songCount() const;
    QString songCountLabel() const;
    QString updatedLabel() const;
    QVariant organization() const;
    QString organizationName() const;
    bool isPersonal() const;
    bool mayEdit() const;
    bool mayCopy() const;
    QString searchQuery() const { return songbookState().searchQuery; }
    bool showMinLengthHint() const { return songbookState().showSearchMinLengthHint; }
    int minLengthRemaining() const;
    bool isSelectionMode() const { return songbookState().isSelectionMode; }
    int selectedCount() const { return int(songbookState().selectedSongIds.size()); }
    QString sortLabel() const;
    bool sortAscending() const { return songbookState().sortOrder == SortOrder::asc; }
    bool filtersAtDefault() const;
    bool searchAuthor() const { return songbookState().searchAuthor; }
    bool searchLyrics() const { return songbookState().searchLyrics; }
    QString contentKind() const;
    QString errorMessage() const;
    QVariantList rows() const;
    bool isLoadingMore() const;
    bool canShareInChat() const;

    // The freshest record of the shown songbook, as the dialogs and the copy flow take it.
    std::optional<SongbookResponse> shown() const;
    PagedSongbookSongsQuery query() const;

    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void toggleSelectionMode();
    Q_INVOKABLE void clearSelection();
    // A tap on a row: toggles it in selection mode (with the edit right), else opens it.
    Q_INVOKABLE void tapSong(qint64 songId);
    Q_INVOKABLE void longPressSong(qint64 songId);
    // The filter controls' choice: field 0 last viewed, 1 date added, 2 title; order 0
    // ascending, 1 descending.
    Q_INVOKABLE void applyFilters(bool searchAuthor, bool searchLyrics, int field, int order);
    Q_INVOKABLE void removeSearchScope(bool removeAuthor, bool removeLyrics);
    // { sortField, sortOrder, searchAuthor, searchLyrics } of the state.
    Q_INVOKABLE QVariantMap filterSelection() const;
    // The list came near its end (600 or 500 pixels before it).
    Q_INVOKABLE void loadMoreIfNeeded();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void refresh();
    // The selection's actions through the library's song actions view (`SongActions`):
    // removal from this songbook (asked first, under the loading overlay), adding to another
    // songbook and adding to set lists; each ends selection mode when it succeeds.
    Q_INVOKABLE void removeSelected(QObject *songActions);
    Q_INVOKABLE void moveSelected(QObject *songActions);
    Q_INVOKABLE void addSelectedToSetlist(QObject *songActions);
    // The songbook's delete after the user confirmed.
    Q_INVOKABLE void deleteSongbook();
    Q_INVOKABLE QVariantList selectedSongIds() const;
    // The empty list's way on: the songs library as a page of its own.
    Q_INVOKABLE void exploreSongs();
    // A personal songbook cannot go to a conversation: the user is told so.
    Q_INVOKABLE void shareInChat(bool modalPicker);
    Q_INVOKABLE QVariant record() const;

Q_SIGNALS:
    void changed();
    // A refresh has ended, whatever came of it.
    void refreshFinished();
    // The workspace shows a tapped song in the viewer overlay: the song and the loaded songs.
    void songOverlayRequested(const QVariant &song, qint64 songId, const QVariantList &songs);
    // The songbook was deleted here, or its organisation was lost: the view closes.
    void closeRequested();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    const SongbookState &songbookState() const;
    SongbookNotifier *notifier() const;
    QList<OrganizationResponse> organizationList() const;
    void rewatch();
    // Registry notifications arrive while bindings read the state: the view hears of them
    // on the next turn.
    void rewatchLater() { m_rewatch.request(); }
    void handleAccessLoss(const OrganizationAccessLoss &loss);
    QList<SongbookSongResponse> loadedRows() const;
    static QCoro::Task<void> runDelete(QPointer<OpenedSongbookState> self,
                                       QPointer<ProviderContainer> container, qint64 songbookId);
    static QCoro::Task<void> runRefresh(QPointer<OpenedSongbookState> self,
                                        QPointer<ProviderContainer> container,
                                        PagedSongbookSongsQuery query, qint64 songbookId);

    Subscription m_listSubscription;
    Subscription m_policySubscription;
    std::optional<PagedSongbookSongsQuery> m_watchedQuery;
    std::optional<qint64> m_watchedOrganization;
    qint64 m_songbookId = 0;
    std::optional<SongbookResponse> m_given;
    int m_pageSize = 30;
    bool m_compact = false;
    bool m_closing = false;
    CoalescedCall m_rewatch{this, [this] { rewatch(); }};
};

} // namespace melodeck
