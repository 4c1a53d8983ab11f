#pragma once

#include "async/clock_timer.h"
#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "features/library/all_songs_state.h"
#include "features/library/paged_songs_query.h"
#include "models/api/organization_response.h"
#include "models/api/paged_list_state.h"
#include "models/api/song_response.h"
#include "models/api/songbook_response.h"
#include "registry/subscription.h"
#include "shell/ports/import_port.h"
#include "shell/ports/song_editor_port.h"

#include <QCoroTask>

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

namespace melodeck {

class PagedSongListModel;
class ProviderContainer;
class SongLibraryRowsModel;
class SongsScopeSync;

// The state of both song library screens (the workspace and the compact screen): it
// watches the library state and its paged list, keeps the rows model in step with the
// selection, the organisations, the edit rights and the notation, and turns the user's
// actions into the library's operations. The library data outlives it.
class SongsScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY changed)
    Q_PROPERTY(bool showSearchMinLengthHint READ showSearchMinLengthHint NOTIFY changed)
    Q_PROPERTY(qint64 songCount READ songCount NOTIFY changed)
    // "skeleton", "error", "noResults", "starter" or "rows".
    Q_PROPERTY(QString listMode READ listMode NOTIFY changed)
    // The compact screen's panel for an empty list (see songsEmptyState).
    Q_PROPERTY(QVariantMap emptyState READ emptyState NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool showFullControls READ showFullControls NOTIFY changed)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY changed)
    Q_PROPERTY(qint64 selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(bool isSelectingAll READ isSelectingAll NOTIFY changed)
    Q_PROPERTY(bool isAllSelected READ isAllSelected NOTIFY changed)
    Q_PROPERTY(bool showSelectAllProgress READ showSelectAllProgress NOTIFY changed)
    Q_PROPERTY(bool canAddToSetlist READ canAddToSetlist NOTIFY changed)
    Q_PROPERTY(bool canAddToSongbook READ canAddToSongbook NOTIFY changed)
    Q_PROPERTY(bool canCopy READ canCopy NOTIFY changed)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
    Q_PROPERTY(bool chapters READ chapters NOTIFY changed)
    Q_PROPERTY(bool searchAuthor READ searchAuthor NOTIFY changed)
    Q_PROPERTY(bool searchLyrics READ searchLyrics NOTIFY changed)
    Q_PROPERTY(QStringList filterTags READ filterTags NOTIFY changed)
    Q_PROPERTY(QVariant scopeOrganizationId READ scopeOrganizationId NOTIFY changed)
    Q_PROPERTY(QString scopeLabel READ scopeLabel NOTIFY changed)
    Q_PROPERTY(QString searchHint READ searchHint NOTIFY changed)
    // The add actions work once the organisations the user edits songs in are known.
    Q_PROPERTY(bool canAddSong READ canAddSong NOTIFY changed)
    Q_PROPERTY(bool editorAvailable READ editorAvailable CONSTANT)
    Q_PROPERTY(bool importAvailable READ importAvailable CONSTANT)
    // The workspace shows a song in the viewer overlay; the compact screen pushes the viewer.
    Q_PROPERTY(bool previewInOverlay MEMBER m_previewInOverlay)
public:
    explicit SongsScreenState(QObject *parent = nullptr);
    ~SongsScreenState() override;

    static constexpr auto selectAllProgressDelay = std::chrono::milliseconds(1000);

    QObject *rows() const;
    QString searchQuery() const { return m_state.searchQuery; }
    bool showSearchMinLengthHint() const { return m_state.showSearchMinLengthHint; }
    // During an import review: the review's songs.
    qint64 songCount() const { return m_reviewing ? m_reviewSongs.size() : m_lastKnownSongCount; }
    QString listMode() const;
    QVariantMap emptyState() const;
    QString errorMessage() const;
    bool loadingMore() const;
    bool showFullControls() const;
    bool isSelectionMode() const { return m_state.isSelectionMode; }
    qint64 selectedCount() const { return m_state.effectiveSelectedSongCount(); }
    bool isSelectingAll() const { return m_state.isSelectingAll; }
    bool isAllSelected() const { return m_state.isAllMatchingSongsSelected; }
    bool showSelectAllProgress() const { return m_showSelectAllProgress; }
    bool canAddToSetlist() const;
    bool canAddToSongbook() const;
    bool canCopy() const;
    bool canDelete() const;
    bool chapters() const { return m_state.sortField == SongSortField::title; }
    bool searchAuthor() const { return m_state.searchAuthor; }
    bool searchLyrics() const { return m_state.searchLyrics; }
    QStringList filterTags() const { return m_state.filterTags; }
    QVariant scopeOrganizationId() const;
    QString scopeLabel() const;
    QString searchHint() const;
    bool canAddSong() const;
    bool editorAvailable() const;
    bool importAvailable() const;

    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void tapRow(int row);
    Q_INVOKABLE void longPressRow(int row);
    Q_INVOKABLE void toggleSelectionMode();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void toggleSelectAll();
    // -1: personal; null: everything accessible; else an organisation id.
    Q_INVOKABLE void setOrganizationScope(const QVariant &organizationId);
    Q_INVOKABLE void setTagFilters(const QStringList &tags);
    Q_INVOKABLE void removeTagFilter(const QString &tag);
    Q_INVOKABLE void removeAuthorSearch();
    Q_INVOKABLE void removeLyricsSearch();
    // The selection bar's actions, through the library's shared song actions (`SongActions`).
    Q_INVOKABLE void addSelectedToSetlist(QObject *songActions);
    Q_INVOKABLE void moveSelected(QObject *songActions);
    Q_INVOKABLE void copySelected(QObject *songActions);
    Q_INVOKABLE void deleteSelected(QObject *songActions);
    Q_INVOKABLE void openSongById(qint64 songId);
    Q_INVOKABLE void loadMore();
    // The pull-to-refresh and the retry of a failed list: the organisations, then the
    // songbooks, the set lists and every loaded page, without the skeleton; a list that
    // failed with nothing loaded shows the skeleton meanwhile. `refreshFinished` follows.
    Q_INVOKABLE void refreshLibrary();
    // The next page is asked for this far before the end of the list.
    static constexpr qreal nextPageDistance = 500;
    Q_INVOKABLE void listScrolled(qreal contentY, qreal viewHeight, qreal contentHeight);
    // [{ id, name, imageUrl }]: the organisations the user may create songs in.
    Q_INVOKABLE QVariantList editableOrganizations() const;
    // The add-song dialog's inputs { organizations, initialOrganizationId, songbookId }: for
    // the list's library, or for the filtered songbook (only its own library, none for a
    // personal one).
    Q_INVOKABLE QVariantMap addSongRequest(bool intoFilteredSongbook) const;
    // Carries out the add-song dialog's { mode, organizationId, songbookId }.
    Q_INVOKABLE void addSongChosen(const QVariant &result);

Q_SIGNALS:
    void changed();
    void rowsChanged();
    void refreshFinished();
    // With `previewInOverlay`: a song (SongResponse) to show over the list, with the songs
    // reachable from it and the viewer's edited-song callback (an object with `call`).
    void songPreviewRequested(const QVariant &song, const QVariantList &songs, QObject *songEdited);

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void libraryChanged(const AllSongsState &state);
    void querySeen();
    void listSeen();
    void updateInputs();
    void showReview(const ImportReviewState &review);
    const QList<SongResponse> &listedSongs() const;
    void openSong(const SongResponse &song, QList<SongResponse> songs);
    QCoro::Task<> runSelectAll();
    QCoro::Task<> runRefresh();
    void watchPolicies();
    void watchEmptyStatePolicy();
    std::optional<SongbookResponse> filteredSongbook() const;
    void refreshSilently();
    QCoro::Task<> fetchAndOpen(qint64 songId);
    QCoro::Task<> writeSongIn(SongEditRequest request);
    QCoro::Task<> importInto(SongImportAction action, std::optional<qint64> organizationId);
    std::function<void()> selectionDone(bool refresh);
    bool canEdit(const SongResponse &song) const;
    QList<OrganizationResponse> organizations() const;
    void showError(const QString &message);

    AllSongsState m_state;
    // What the listens last reported: reading the providers from a getter could rebuild
    // them and report back into the binding that asked.
    PagedSongsQuery m_query;
    PagedListState<SongResponse> m_list{20};
    std::unique_ptr<PagedSongListModel> m_source;
    std::unique_ptr<SongLibraryRowsModel> m_rows;
    qint64 m_lastKnownSongCount = 0;
    // While an import is under review its songs are the list, one complete page.
    bool m_reviewing = false;
    QList<SongResponse> m_reviewSongs;
    bool m_showSelectAllProgress = false;
    // Library refreshes under way (a pull and a retry may overlap).
    int m_refreshes = 0;
    bool m_previewInOverlay = false;
    std::unique_ptr<ClockTimer> m_selectAllTimer;
    std::unique_ptr<SongsScopeSync> m_scope;
    Subscription m_listListen;
    // The access policy that decides the empty list's action: the scope's organisation or the
    // filtered songbook's.
    std::optional<qint64> m_emptyStatePolicyId;
    Subscription m_emptyStatePolicy;
    // The copy rule follows the access policy of each organisation in the selection.
    std::map<qint64, Subscription> m_policies;
    // The selection bar and the starter read providers as properties, and a read may rebuild
    // one: its report is answered on the next turn, outside that read.
    CoalescedCall m_changed{this, [this] {
                                updateInputs();
                                Q_EMIT changed();
                            }};
};

} // namespace melodeck
