#pragma once

#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "models/api/organization_response.h"
#include "models/api/setlist_response.h"
#include "organizations/application/workspace_scope_chip.h"
#include "organizations/domain/organization_access_loss.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>

namespace melodeck {

// The phone's list of set lists: the upcoming and past tabs of one scope, the scope chip,
// selection with the bulk delete, creating, pull to refresh, the tab signals and access loss.
// It keeps no set lists of its own: the tabs are cut from the one collection on every change.
class SetsScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectionResetSignal READ selectionResetSignal WRITE setSelectionResetSignal
                   NOTIFY changed)
    Q_PROPERTY(int externalSelectionSignal READ externalSelectionSignal WRITE
                   setExternalSelectionSignal NOTIFY changed)
    Q_PROPERTY(qint64 pendingSetlistId MEMBER m_pendingSetlistId NOTIFY changed)
    // The screen's width decides whether a request from elsewhere opens here.
    Q_PROPERTY(bool isMobile MEMBER m_isMobile NOTIFY changed)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY changed)
    // Each { id, setlist }, the set list a SetlistResponse.
    Q_PROPERTY(QVariantList upcoming READ upcoming NOTIFY changed)
    Q_PROPERTY(QVariantList past READ past NOTIFY changed)
    // "scope-loading", "loading", "error", "org-loading", "org-error" or "data".
    Q_PROPERTY(QString contentState READ contentState NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(QVariant scope READ scope NOTIFY changed)
    Q_PROPERTY(QString scopeLabel READ scopeLabel NOTIFY changed)
    // "all", "personal" or "organization".
    Q_PROPERTY(QString scopeKind READ scopeKind NOTIFY changed)
    Q_PROPERTY(QString scopeImageUrl READ scopeImageUrl NOTIFY changed)
    Q_PROPERTY(bool organizationsLoading READ organizationsLoading NOTIFY changed)
    Q_PROPERTY(bool organizationsFailed READ organizationsFailed NOTIFY changed)
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
public:
    static constexpr int kScopeSkeletonMs = 320;

    explicit SetsScreenState(QObject *parent = nullptr);
    ~SetsScreenState() override;

    int selectionResetSignal() const { return m_selectionResetSignal; }
    void setSelectionResetSignal(int value);
    int externalSelectionSignal() const { return m_externalSelectionSignal; }
    void setExternalSelectionSignal(int value);
    int selectedTab() const { return m_selectedTab; }
    QVariantList upcoming() const;
    QVariantList past() const;
    QString contentState() const;
    QString errorMessage() const;
    bool isSelectionMode() const { return m_selectionMode; }
    int selectedCount() const { return int(m_selected.size()); }
    bool canCreate() const;
    QVariant scope() const;
    QString scopeLabel() const;
    QString scopeKind() const;
    QString scopeImageUrl() const;
    WorkspaceScopeChip scopeChip() const;
    bool organizationsLoading() const;
    bool organizationsFailed() const;
    QVariantList organizations() const;

    Q_INVOKABLE void setSelectedTab(int tab);
    Q_INVOKABLE void toggleSelectionMode();
    // The scope picker's answer: -1 personal, an organisation id, or undefined for all.
    Q_INVOKABLE void setScopeOrganizationId(const QVariant &scope);
    Q_INVOKABLE void tapSetlist(qint64 id);
    Q_INVOKABLE void longPressSetlist(qint64 id);
    Q_INVOKABLE bool isSelected(qint64 id) const;
    Q_INVOKABLE bool canEditSetlist(qint64 id) const;
    // { title, message, confirmLabel, count } of the confirmation the delete asks.
    Q_INVOKABLE QVariantMap deleteConfirmation() const;
    // After the user confirmed: deletes the selection one set list after the other.
    Q_INVOKABLE void deleteSelected();
    // Asks for the create dialog with the owner this scope suggests (createRequested).
    Q_INVOKABLE void requestCreate();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retry();

    // The tabs of a collection for `today`: upcoming earliest first, past latest first;
    // undated set lists are in neither.
    static QList<SetlistResponse> upcomingSetlists(const QList<SetlistResponse> &setlists,
                                                   QDate today);
    static QList<SetlistResponse> pastSetlists(const QList<SetlistResponse> &setlists, QDate today);
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    // Open the create dialog: -1 personal, an organisation id, or undefined.
    void createRequested(const QVariant &initialOrganizationId);
    void refreshFinished();

protected:
    // The large board builds on this screen's scope, selection, delete run and creating, and
    // replaces what differs: how the collection is cut, where a set list opens, and what a
    // reset, a scope change, an access loss and a finished delete run close.
    virtual void recompute();
    virtual void openDetail(qint64 id, const std::optional<SetlistResponse> &summary);
    virtual void openExternalSetlist(std::optional<qint64> id);
    virtual void handleAccessLoss(const OrganizationAccessLoss &loss);
    // A selection reset or a scope change: ends selection mode.
    virtual void resetView();
    // A long press on an editable set list while selection mode is on: the phone ignores it.
    virtual void longPressInSelectionMode(qint64) {}
    // The delete run ended: `failure` is empty when every deletion went through.
    virtual void finishDelete(const QList<qint64> &ids, std::exception_ptr failure);

    QList<OrganizationResponse> accessibleOrganizations() const;
    std::optional<SetlistResponse> findLoaded(qint64 id) const;
    void recomputeLater() { m_recompute.request(); }
    void watchPolicies(const QList<SetlistResponse> &shown);
    void afterFrame(std::function<void(SetsScreenState &)> step);
    void nextTurn(std::function<void(SetsScreenState &)> step);
    std::function<void()> guarded(std::function<void(SetsScreenState &)> step);
    void clearSelectionMode();
    void changeSelection();
    void adoptScope(std::optional<qint64> scope);
    void refreshForScopeChange();
    void syncUnifiedScope();
    bool completed() const { return m_completed; }
    static QCoro::Task<void> runScopeReload(QPointer<SetsScreenState> self,
                                            QPointer<ProviderContainer> container, int generation);
    static QCoro::Task<void> runDelete(QPointer<SetsScreenState> self,
                                       QPointer<ProviderContainer> container, QList<qint64> ids);
    static QCoro::Task<void> runCreate(QPointer<SetsScreenState> self,
                                       QPointer<ProviderContainer> container,
                                       std::optional<qint64> scope);
    static QCoro::Task<void> runRefresh(QPointer<SetsScreenState> self,
                                        QPointer<ProviderContainer> container);

    std::map<qint64, Subscription> m_policySubscriptions;
    bool m_completed = false;
    bool m_isMobile = true;
    int m_selectionResetSignal = 0;
    int m_externalSelectionSignal = 0;
    int m_handledSelectionReset = 0;
    int m_handledExternalSelection = 0;
    qint64 m_pendingSetlistId = -1;
    int m_selectedTab = 0;
    std::optional<qint64> m_scope;
    bool m_selectionMode = false;
    QList<qint64> m_selected;
    // Every change of the selection counts, so a delete run notices one made while it waits.
    int m_selectionVersion = 0;
    bool m_scopeLoading = false;
    int m_scopeGeneration = 0;
    bool m_scopeFallbackScheduled = false;
    bool m_syncScheduled = false;
    QList<SetlistResponse> m_upcoming;
    QList<SetlistResponse> m_past;

    void attached() override;

private:
    void languageSwitched() override { Q_EMIT changed(); }
    CoalescedCall m_recompute{this, [this] { recompute(); }};
};

} // namespace melodeck
