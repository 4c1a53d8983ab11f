#pragma once

#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "features/library/all_songbooks_notifier.h"
#include "models/api/organization_response.h"
#include "models/api/songbook_response.h"
#include "organizations/application/workspace_scope_chip.h"
#include "organizations/domain/organization_access_loss.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>

namespace melodeck {

// The songbook library screens (the large layout's workspace and the compact screen): the
// shown songbooks of the scope, search, sort, scope, selection with bulk delete, creating,
// opening (and in the workspace, the opened songbook), the tab signals and access loss. The
// search, sort, scope and selection belong to the shared library state holder.
class SongbookLibraryState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool workspace READ workspace WRITE setWorkspace NOTIFY changed)
    Q_PROPERTY(int selectionResetSignal READ selectionResetSignal WRITE setSelectionResetSignal
                   NOTIFY changed)
    Q_PROPERTY(int externalSelectionSignal READ externalSelectionSignal WRITE
                   setExternalSelectionSignal NOTIFY changed)
    Q_PROPERTY(
        QVariant requestedSongbook READ requestedSongbook WRITE setRequestedSongbook NOTIFY changed)
    Q_PROPERTY(QVariantList songbooks READ songbooks NOTIFY changed)
    Q_PROPERTY(QString bodyKind READ bodyKind NOTIFY changed)
    Q_PROPERTY(bool listLoading READ listLoading NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool showControls READ showControls NOTIFY changed)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY changed)
    Q_PROPERTY(QString trimmedSearch READ trimmedSearch NOTIFY changed)
    Q_PROPERTY(int minLengthRemaining READ minLengthRemaining NOTIFY changed)
    Q_PROPERTY(QString searchHint READ searchHint NOTIFY changed)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY changed)
    Q_PROPERTY(QString sortChipLabel READ sortChipLabel NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(bool sortActive READ sortActive NOTIFY changed)
    Q_PROPERTY(int sortField READ sortField NOTIFY changed)
    Q_PROPERTY(QVariant scope READ scope NOTIFY changed)
    Q_PROPERTY(QString scopeLabel READ scopeLabel NOTIFY changed)
    Q_PROPERTY(QString scopeKind READ scopeKind NOTIFY changed)
    Q_PROPERTY(QString scopeImageUrl READ scopeImageUrl NOTIFY changed)
    Q_PROPERTY(bool organizationsLoading READ organizationsLoading NOTIFY changed)
    Q_PROPERTY(bool organizationsFailed READ organizationsFailed NOTIFY changed)
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(QVariant featured READ featured NOTIFY changed)
    Q_PROPERTY(QVariantMap songCounts READ songCounts NOTIFY changed)
    Q_PROPERTY(QString featuredMetadata READ featuredMetadata NOTIFY changed)
    Q_PROPERTY(QVariant openedSongbook READ openedSongbook NOTIFY openedSongbookChanged)
    Q_PROPERTY(QString transitionKey READ transitionKey NOTIFY changed)
public:
    explicit SongbookLibraryState(QObject *parent = nullptr);
    ~SongbookLibraryState() override;

    bool workspace() const { return m_workspace; }
    void setWorkspace(bool workspace);
    int selectionResetSignal() const { return m_selectionResetSignal; }
    void setSelectionResetSignal(int value);
    int externalSelectionSignal() const { return m_externalSelectionSignal; }
    void setExternalSelectionSignal(int value);
    QVariant requestedSongbook() const;
    void setRequestedSongbook(const QVariant &songbook);

    QVariantList songbooks() const;
    QString bodyKind() const;
    bool listLoading() const;
    QString errorMessage() const;
    int count() const { return static_cast<int>(m_shown.size()); }
    bool showControls() const;
    QString searchQuery() const { return libraryState().searchQuery; }
    QString trimmedSearch() const { return searchQuery().trimmed(); }
    int minLengthRemaining() const;
    QString searchHint() const;
    bool isSelectionMode() const { return libraryState().isSelectionMode; }
    int selectedCount() const { return int(libraryState().selectedSongbookIds.size()); }
    QString sortLabel() const;
    QString sortChipLabel() const;
    bool sortAscending() const { return libraryState().sortOrder == SortOrder::asc; }
    bool sortActive() const;
    int sortField() const;
    QVariant scope() const;
    QString scopeLabel() const;
    QString scopeKind() const;
    QString scopeImageUrl() const;
    WorkspaceScopeChip scopeChip() const;
    bool organizationsLoading() const;
    bool organizationsFailed() const;
    QVariantList organizations() const;
    bool canCreate() const;
    QVariant featured() const;
    QVariantMap songCounts() const { return m_songCounts; }
    QVariant openedSongbook() const;
    QString transitionKey() const;

    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void toggleSelectionMode();
    // The sort menu's or dialog's choice: field 0 last viewed, 1 date added, 2 title;
    // order 0 ascending, 1 descending.
    Q_INVOKABLE void applySort(int field, int order);
    // -1 personal, an organisation id, or undefined for every songbook.
    Q_INVOKABLE void setOrganizationScope(const QVariant &scope);
    Q_INVOKABLE void tapSongbook(qint64 id);
    Q_INVOKABLE void longPressSongbook(qint64 id);
    Q_INVOKABLE void openSongbook(qint64 id);
    Q_INVOKABLE void closeSongbook();
    // { title, message, count } of the confirmation the delete asks; count 0: nothing to ask.
    Q_INVOKABLE QVariantMap deleteConfirmation() const;
    // After the user confirmed.
    Q_INVOKABLE void deleteSelected();
    // Asks for the editor dialog with the library this scope suggests (createRequested).
    Q_INVOKABLE void requestCreate();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retry();
    Q_INVOKABLE bool canEdit(qint64 id) const;
    // The song count line of a card: a number, "..." while loading, or the error text.
    Q_INVOKABLE QString countText(qint64 id, bool capitals) const;
    // The card's count failed to load, and shows its error text in red.
    Q_INVOKABLE bool countFailed(qint64 id) const;
    QString featuredMetadata() const;
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void openedSongbookChanged();
    // Open the editor dialog for a new songbook: -1 personal, an id, or undefined.
    void createRequested(const QVariant &initialOrganizationId);
    void refreshFinished();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    const AllSongbooksState &libraryState() const;
    AllSongbooksNotifier *notifier() const;
    QList<OrganizationResponse> organizationList() const;
    std::optional<SongbookResponse> findShown(qint64 id) const;
    std::optional<SongbookResponse> findLoaded(qint64 id) const;
    void recompute();
    // Registry notifications arrive while bindings read the state: the view hears of them
    // on the next turn.
    void recomputeLater() { m_recompute.request(); }
    void watchCountsAndPolicies();
    void afterFrame(std::function<void(SongbookLibraryState &)> step);
    void handleAccessLoss(const OrganizationAccessLoss &loss);
    void syncUnifiedScope();
    void setOpened(std::optional<SongbookResponse> songbook);
    static QCoro::Task<void> runDelete(QPointer<SongbookLibraryState> self,
                                       QPointer<ProviderContainer> container, int count,
                                       QList<qint64> ids, std::optional<qint64> openedId,
                                       bool workspace);
    static QCoro::Task<void> runCreate(QPointer<SongbookLibraryState> self,
                                       QPointer<ProviderContainer> container,
                                       std::optional<qint64> scope);
    static QCoro::Task<void> runRefresh(QPointer<SongbookLibraryState> self,
                                        QPointer<ProviderContainer> container);

    std::map<qint64, Subscription> m_countSubscriptions;
    std::map<qint64, Subscription> m_policySubscriptions;
    bool m_workspace = false;
    bool m_completed = false;
    int m_selectionResetSignal = 0;
    int m_externalSelectionSignal = 0;
    int m_handledSelectionReset = 0;
    int m_handledExternalSelection = 0;
    std::optional<SongbookResponse> m_requested;
    std::optional<SongbookResponse> m_opened;
    QList<SongbookResponse> m_shown;
    QVariantMap m_songCounts;
    bool m_syncScheduled = false;
    CoalescedCall m_recompute{this, [this] { recompute(); }};
};

} // namespace melodeck
