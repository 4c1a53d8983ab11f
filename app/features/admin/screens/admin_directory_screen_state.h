#pragma once

#include "admin_directory_list_model.h"
#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "features/admin/application/admin_directory_notifier.h"
#include "features/admin/presentation/directory_menus.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

// The directory screen: the search (committed 300 ms after the last keystroke, or at once by
// any sort or filter change), the sort and the filters, the query they make and its pages.
// The result count keeps the last total per admin while another query loads.
class AdminDirectoryScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool organizations MEMBER m_organizations NOTIFY queryChanged)
    Q_PROPERTY(QString initialSearch MEMBER m_initialSearch)
    Q_PROPERTY(QString initialStatus MEMBER m_initialStatus)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY queryChanged)
    Q_PROPERTY(QString order READ order NOTIFY queryChanged)
    Q_PROPERTY(bool hasSort READ hasSort NOTIFY queryChanged)
    Q_PROPERTY(bool hasFilters READ hasFilters NOTIFY queryChanged)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY queryChanged)
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY queryChanged)
    Q_PROPERTY(AdminDirectoryListModel *model READ model CONSTANT)
    Q_PROPERTY(bool initialLoading READ initialLoading NOTIFY listChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY listChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY listChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY listChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY listChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY listChanged)
    Q_PROPERTY(int loadedCount READ loadedCount NOTIFY listChanged)
    Q_PROPERTY(QString footerText READ footerText NOTIFY listChanged)
    Q_PROPERTY(qint64 shownTotal READ shownTotal NOTIFY listChanged)
    Q_PROPERTY(QString resultsLabel READ resultsLabel NOTIFY listChanged)
    Q_PROPERTY(QVariant adminId READ adminIdValue NOTIFY listChanged)
public:
    explicit AdminDirectoryScreenState(QObject *parent = nullptr);
    ~AdminDirectoryScreenState() override;

    QString searchText() const { return m_searchText; }
    QString sort() const { return m_query.sort; }
    QString order() const { return m_query.order; }
    bool hasSort() const;
    bool hasFilters() const;
    QString sortLabel() const;
    QVariantList filterChips() const;
    AdminDirectoryListModel *model() { return &m_model; }
    bool initialLoading() const { return m_state.list.isInitialLoading(); }
    bool loadingMore() const { return m_state.list.isLoadingMore(); }
    bool hasError() const { return static_cast<bool>(m_state.list.error()); }
    QString errorMessage() const;
    bool hasMore() const { return m_state.hasMore(); }
    bool empty() const;
    int loadedCount() const { return int(m_state.list.items().size()); }
    QString footerText() const;
    qint64 shownTotal() const { return m_shownTotal; }
    // The word after the rolling count, in the plural form of the total it rolls to.
    QString resultsLabel() const;
    QVariant adminIdValue() const;
    const AdminDirectoryQuery &query() const { return m_query; }

    // Every keystroke: the search is committed 300 ms after the last one.
    Q_INVOKABLE void searchChanged(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void refresh();
    // The error's retry: the first page again, or the page that failed.
    Q_INVOKABLE void retry();
    // The list scrolled: within 350 px of its end the next page loads, unless an error shows.
    Q_INVOKABLE void scrolled(double remaining);

    // The menus: the working selection to start with, its reset, the sections (options carry
    // what they do; the three calls below say it) and the route name.
    Q_INVOKABLE QVariantMap menuSelection() const;
    Q_INVOKABLE QVariantMap menuReset(bool filters) const;
    Q_INVOKABLE QVariantList menuSections(bool filters, bool phone) const;
    Q_INVOKABLE QString menuRouteName(bool filters) const;
    Q_INVOKABLE QVariantMap pressOption(const QVariantMap &selection,
                                        const QVariantMap &option) const;
    Q_INVOKABLE bool optionSelected(const QVariantMap &selection, const QVariantMap &option) const;
    Q_INVOKABLE QString optionLabel(const QVariantMap &selection, const QVariantMap &option) const;
    Q_INVOKABLE QString orderLabel(const QString &sort, const QString &order) const;
    // The admin a menu opens for (undefined without one), and its answer: applied only while
    // the same admin holds; `version` is the version field's text.
    Q_INVOKABLE QVariant captureAdmin() const;
    Q_INVOKABLE void applyMenu(const QVariant &capturedAdmin, bool filters,
                               const QVariantMap &selection);
    Q_INVOKABLE void removeFilter(const QString &id);

    Q_INVOKABLE void openUser(QQuickItem *from, int row, bool workspaceLayout);
    Q_INVOKABLE void openOwner(QQuickItem *from, int row, bool workspaceLayout);

Q_SIGNALS:
    void searchTextChanged();
    void queryChanged();
    void listChanged();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT listChanged(); }
    // Commits the typed search and runs `action` on the query, in one step.
    void change(const std::function<void(AdminDirectoryQuery &)> &action);
    void watchQuery();
    void stateArrived(const AdminDirectoryPage &state);
    DirectorySelection currentSelection() const;
    AdminDirectoryNotifier *holder() const;

    bool m_organizations = false;
    QString m_initialSearch;
    QString m_initialStatus;
    QString m_searchText;
    AdminDirectoryQuery m_query;
    AdminDirectoryPage m_state = AdminDirectoryPage::loading();
    AdminDirectoryListModel m_model;
    Subscription m_subscription;
    Subscription m_adminSubscription;
    std::unique_ptr<ClockTimer> m_debounce;
    std::optional<qint64> m_shownAdminId;
    qint64 m_shownTotal = 0;
    mutable QHash<QString, QString> m_chipLabels;
};

} // namespace melodeck
