#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "features/admin/application/admin_unused_accounts_notifier.h"
#include "features/admin/application/admin_unused_actions.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

// The unused accounts page: the applied query (the typed search 300 ms after the last
// keystroke, and the minimum age), its list with endless paging, a selection of at most 1000
// ids in the order chosen, and the purge: a dry run, the confirmation (asked through
// `confirmationNeeded`, answered with `answerConfirmation`), the purge of the dry run's ids and
// the outcome left on the page.
class AdminUnusedAccountsScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool workspaceLayout MEMBER m_workspaceLayout)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(int minAgeDays READ minAgeDays NOTIFY changed)
    Q_PROPERTY(QVariantList ageChoices READ ageChoices NOTIFY changed)
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY changed)
    Q_PROPERTY(bool initialLoading READ initialLoading NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool selecting READ selecting NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(bool hasPendingFilters READ hasPendingFilters NOTIFY changed)
    Q_PROPERTY(bool canAct READ canAct NOTIFY changed)
    Q_PROPERTY(bool canSelectLoaded READ canSelectLoaded NOTIFY changed)
    Q_PROPERTY(bool canDeleteSelected READ canDeleteSelected NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(QString resultMessage READ resultMessage NOTIFY changed)
    Q_PROPERTY(QVariantList skipped READ skipped NOTIFY changed)
    Q_PROPERTY(QString skippedTitle READ skippedTitle NOTIFY changed)
    Q_PROPERTY(QString pendingRemaining READ pendingRemaining NOTIFY changed)
    Q_PROPERTY(QString deleteCountLabel READ deleteCountLabel NOTIFY changed)
    // The dialog's body, and whether the admin who started the purge still holds.
    Q_PROPERTY(QVariantMap preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(bool previewAdminHolds READ previewAdminHolds NOTIFY previewChanged)
public:
    static constexpr int kMaxSelected = 1000;

    explicit AdminUnusedAccountsScreenState(QObject *parent = nullptr);

    QString searchText() const { return m_searchText; }
    int minAgeDays() const { return m_query.minAgeHours / 24; }
    QVariantList ageChoices() const;
    QVariantList accounts() const { return m_accounts; }
    bool initialLoading() const { return m_list.list.isInitialLoading(); }
    bool loadingMore() const { return m_list.list.isLoadingMore(); }
    bool hasError() const { return static_cast<bool>(m_list.list.error()); }
    QString errorMessage() const;
    bool empty() const;
    bool busy() const { return m_busy; }
    bool selecting() const { return m_selecting; }
    int selectedCount() const { return int(m_selected.size()); }
    bool hasPendingFilters() const { return m_searchText.trimmed() != m_query.search; }
    bool canAct() const;
    bool canSelectLoaded() const;
    bool canDeleteSelected() const { return canAct() && !m_selected.isEmpty(); }
    bool canRetry() const { return !m_busy && !hasPendingFilters(); }
    QString resultMessage() const { return m_resultMessage.value_or(QString()); }
    QVariantList skipped() const;
    QString skippedTitle() const;
    QString pendingRemaining() const;
    QString deleteCountLabel() const;
    QVariantMap preview() const { return m_preview; }
    bool previewAdminHolds() const;
    const AdminUnusedQuery &query() const { return m_query; }
    QList<qint64> selectedIds() const { return m_selected; }

    Q_INVOKABLE void searchChanged(const QString &text);
    Q_INVOKABLE void submitSearch();
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void chooseMinAge(int days);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retry();
    // The list's distance to the end; `threshold` is 700 (workspace) or 500 (compact).
    Q_INVOKABLE void loadNextPageIfNeeded(double remaining, double threshold);
    Q_INVOKABLE bool isSelected(qint64 id) const { return m_selected.contains(id); }
    Q_INVOKABLE bool rowTappable(qint64 id) const;
    Q_INVOKABLE void toggle(qint64 id);
    Q_INVOKABLE void selectLoaded();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void purge(bool selectedOnly);
    // The dialog's answer: true (confirm), false (its close control) or undefined (dismissed).
    Q_INVOKABLE void answerConfirmation(const QVariant &answer);

    // The whole purge flow; returns when it ends.
    QCoro::Task<> runPurge(bool selectedOnly);

Q_SIGNALS:
    void changed();
    void previewChanged();
    // Show the confirmation dialog over `preview`; answer with answerConfirmation.
    void confirmationNeeded();
    void confirmationAnswered(QVariant answer);
    // The applied query changed: the list goes back to its top.
    void queryApplied();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void applyFilters(std::optional<int> minAgeDays = std::nullopt);
    void watchQuery();
    void listArrived(const AdminUnusedPage &state);
    void adminSeen();
    void clearResult();
    void setSelection(QList<qint64> ids, bool selecting);
    bool sameAdmin(std::optional<qint64> adminId) const;
    AdminUnusedAccountsNotifier *holder() const;

    bool m_workspaceLayout = false;
    QString m_searchText;
    AdminUnusedQuery m_query{QString(), 24};
    AdminUnusedPage m_list = AdminUnusedPage::loading();
    QVariantList m_accounts;
    Subscription m_listSubscription;
    Subscription m_adminSubscription;
    Subscription m_actionsSubscription;
    std::unique_ptr<ClockTimer> m_searchDebounce;
    std::optional<qint64> m_lastAdminId;
    bool m_adminKnown = false;
    QList<qint64> m_selected;
    bool m_selecting = false;
    bool m_busy = false;
    std::optional<QString> m_resultMessage;
    QList<AdminUnusedSkipped> m_skipped;
    std::optional<AdminUnusedPurgePlan> m_pendingPlan;
    QVariantMap m_preview;
    std::optional<qint64> m_previewAdmin;
};

} // namespace melodeck
