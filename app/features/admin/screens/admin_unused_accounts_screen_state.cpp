/*
 * Drives the unused accounts page from one applied query, one list subscription and one purge at a
 * time. Filter changes go through applyFilters(), which resubscribes when the query differs; list
 * updates arrive in listArrived(), which rebuilds the rows. runPurge() is a coroutine that
 * previews, waits for the dialog's answer and then confirms, with the busy flag holding off
 * filters, paging and selection meanwhile. A change of admin resets selection, result and busy
 * flag, and the coroutine checks the admin again after each wait.
 */
#include "admin_unused_accounts_screen_state.h"

#include "core/api_error_message.h"
#include "core/state_error.h"
#include "features/admin/presentation/admin_format.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"

#include <QCoroSignal>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr auto kSearchDebounce = std::chrono::milliseconds(300);
const QList<int> kAgeDays{1, 3, 7, 30};

QString unusedLabel(const QString &suffix, const QVariantMap &args = {})
{
    return Tr::t(u"admin_unused."_s + suffix, args);
}

// A sentence of so many accounts, in the plural form of `count`.
QString countedLabel(const QString &suffix, qint64 count)
{
    // The raw count picks the plural form, while the text shows the formatted number.
    return Tr::plural(u"admin_unused."_s + suffix, double(count),
                      {{u"count"_s, adminNumber(count)}});
}

// The dry run's "would delete" sentence; a table without plural forms for it gives the "one"
// and "other" keys.
QString confirmMessage(qint64 count)
{
    const QString key = u"admin_unused.confirm_message"_s;
    const QVariantMap args{{u"count"_s, adminNumber(count)}};
    if (Translator::instance().hasKey(key))
        return Tr::plural(key, double(count), args);
    return Tr::t(key + (count == 1 ? u".one"_s : u".other"_s), args);
}

QString skippedLine(const AdminUnusedSkipped &skipped)
{
    // Any reason other than "not_found" reads as "not unused".
    return u"#"_s + QString::number(skipped.id) + u" · "_s +
           unusedLabel(skipped.reason == u"not_found"_s ? u"not_found"_s : u"not_unused"_s);
}

QVariantList skippedLines(const QList<AdminUnusedSkipped> &list)
{
    QVariantList lines;
    for (const AdminUnusedSkipped &skipped : list)
        lines.append(skippedLine(skipped));
    return lines;
}

// A later entry of the same id replaces an earlier one in its place.
QList<AdminUnusedSkipped> mergedSkipped(QList<AdminUnusedSkipped> first,
                                        const QList<AdminUnusedSkipped> &second)
{
    // Entries for ids 4 and 7 merged with entries for 7 and 9 give 4, 7, 9 in that order, with the
    // second list's reason for 7.
    for (const AdminUnusedSkipped &entry : second) {
        const auto held =
            std::find_if(first.begin(), first.end(),
                         [&](const AdminUnusedSkipped &e) { return e.id == entry.id; });
        if (held != first.end())
            *held = entry;
        else
            first.append(entry);
    }
    return first;
}

// A purge the client refused before sending: a broken plan or selection. Nothing was deleted.
bool refusedBeforeSending(const std::exception_ptr &error)
{
    // Rethrowing is the way to learn the type behind an exception_ptr. Every other type returns
    // false, so the caller treats the purge as possibly carried out.
    try {
        std::rethrow_exception(error);
    } catch (const StateError &) {
        return true;
    } catch (const std::invalid_argument &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

AdminUnusedAccountsScreenState::AdminUnusedAccountsScreenState(QObject *parent)
    : ScreenState(parent)
{
}

void AdminUnusedAccountsScreenState::attached()
{
    // The timer needs the registry's clock, so it is made here and not in the constructor;
    // applyFilters() therefore tests it for null.
    m_searchDebounce = std::make_unique<ClockTimer>(registry()->clock());
    // The purge object lives while the page does.
    m_actionsSubscription =
        registry()->listen(adminUnusedActionsProvider, [](const auto &, const auto &) {});
    m_adminSubscription =
        registry()->listen(adminUiUserIdProvider, [this](const auto &, const auto &) {
            adminSeen();
            // previewAdminHolds() depends on the current id, so its signal goes out even when
            // adminSeen() finds nothing to reset.
            Q_EMIT previewChanged();
        });
    adminSeen();
    watchQuery();
}

void AdminUnusedAccountsScreenState::adminSeen()
{
    const std::optional<qint64> adminId = registry()->read(adminUiUserIdProvider);
    // m_adminKnown tells "not read yet" from "no admin": without it, a first reading of no id
    // would equal the empty m_lastAdminId and skip the reset.
    if (m_adminKnown && adminId == m_lastAdminId)
        return;
    m_adminKnown = true;
    m_lastAdminId = adminId;
    // A purge of the previous admin no longer counts.
    m_selected.clear();
    m_selecting = false;
    clearResult();
    // Frees the page for the new admin at once; a purge still waiting finds the id changed in
    // holds() and returns.
    m_busy = false;
    Q_EMIT changed();
}

void AdminUnusedAccountsScreenState::watchQuery()
{
    const auto &member = adminUnusedAccountsProvider(m_query);
    m_listSubscription = registry()->listen(
        member, [this](const auto &, const AdminUnusedPage &next) { listArrived(next); });
    // Takes over the state the new query has now, so the previous query's rows don't stay until
    // the next notification.
    listArrived(registry()->read(member));
}

void AdminUnusedAccountsScreenState::listArrived(const AdminUnusedPage &state)
{
    m_list = state;
    m_accounts.clear();
    for (const AdminUnusedAccount &account : state.list.items()) {
        QString facts = u"#"_s + QString::number(account.id);
        // Account 42 with language "de" reads "#42 · de"; without a language it is just "#42".
        if (account.languageCode && !account.languageCode->isEmpty())
            facts += u" · "_s + *account.languageCode;
        const QString otp = account.otpRequestedAt ? adminDate(account.otpRequestedAt) : u"—"_s;
        m_accounts.append(QVariantMap{
            {u"id"_s, account.id},
            {u"email"_s, account.email},
            {u"facts"_s, facts},
            {u"created"_s, unusedLabel(u"created"_s) + u": "_s + adminDate(account.createdAt)},
            {u"otpRequested"_s, unusedLabel(u"otp_requested"_s) + u": "_s + otp}});
    }
    Q_EMIT changed();
}

AdminUnusedAccountsNotifier *AdminUnusedAccountsScreenState::holder() const
{
    return registry() ? &registry()->notifier(adminUnusedAccountsProvider(m_query)) : nullptr;
}

QVariantList AdminUnusedAccountsScreenState::ageChoices() const
{
    QVariantList choices;
    for (const int days : kAgeDays)
        choices.append(QVariantMap{{u"value"_s, days},
                                   {u"label"_s, Tr::plural(u"admin_unused.days"_s, days)}});
    return choices;
}

QString AdminUnusedAccountsScreenState::errorMessage() const
{
    if (!hasError())
        return {};
    return buildApiErrorMessage(m_list.list.error(), unusedLabel(u"request_failed"_s),
                                appTextLookup());
}

bool AdminUnusedAccountsScreenState::empty() const
{
    return !initialLoading() && !hasError() && m_list.list.items().isEmpty();
}

bool AdminUnusedAccountsScreenState::canAct() const
{
    // While the typed search differs from the applied one, the rows on screen answer the old
    // query, so acting on them is held back until the filters are applied.
    return !m_busy && !hasPendingFilters() && !initialLoading() && !loadingMore() && !hasError() &&
           !m_list.list.items().isEmpty();
}

bool AdminUnusedAccountsScreenState::canSelectLoaded() const
{
    if (!canAct() || m_selected.size() >= kMaxSelected)
        return false;
    for (const AdminUnusedAccount &account : m_list.list.items()) {
        if (!m_selected.contains(account.id))
            return true;
    }
    return false;
}

QVariantList AdminUnusedAccountsScreenState::skipped() const
{
    return skippedLines(m_skipped);
}

QString AdminUnusedAccountsScreenState::skippedTitle() const
{
    return unusedLabel(u"skipped"_s, {{u"count"_s, adminNumber(m_skipped.size())}});
}

QString AdminUnusedAccountsScreenState::pendingRemaining() const
{
    if (!m_pendingPlan)
        return {};
    return countedLabel(u"remaining"_s, m_pendingPlan->remaining);
}

QString AdminUnusedAccountsScreenState::deleteCountLabel() const
{
    return unusedLabel(u"delete_count"_s, {{u"count"_s, adminNumber(m_selected.size())}});
}

bool AdminUnusedAccountsScreenState::previewAdminHolds() const
{
    // The m_previewAdmin test comes first because two empty optionals compare equal: without it,
    // no preview and no admin would count as holding.
    return registry() && m_previewAdmin &&
           registry()->read(adminUiUserIdProvider) == m_previewAdmin;
}

void AdminUnusedAccountsScreenState::clearResult()
{
    m_resultMessage.reset();
    m_skipped.clear();
    m_pendingPlan.reset();
}

void AdminUnusedAccountsScreenState::setSelection(QList<qint64> ids, bool selecting)
{
    m_selected = std::move(ids);
    m_selecting = selecting;
    Q_EMIT changed();
}

void AdminUnusedAccountsScreenState::searchChanged(const QString &text)
{
    if (m_busy)
        return;
    m_searchDebounce->stop();
    m_searchText = text;
    // Selection and result go with the keystroke, not after the debounce, since they belong to the
    // query being left.
    m_selected.clear();
    m_selecting = false;
    clearResult();
    Q_EMIT changed();
    m_searchDebounce->start(kSearchDebounce, [this] { applyFilters(); });
}

void AdminUnusedAccountsScreenState::submitSearch()
{
    applyFilters();
}

void AdminUnusedAccountsScreenState::clearSearch()
{
    if (m_busy)
        return;
    m_searchText.clear();
    applyFilters();
}

void AdminUnusedAccountsScreenState::chooseMinAge(int days)
{
    applyFilters(days);
}

void AdminUnusedAccountsScreenState::applyFilters(std::optional<int> minAgeDays)
{
    if (m_searchDebounce)
        m_searchDebounce->stop();
    if (!registry() || m_busy)
        return;
    // Days become hours: 7 gives 168. Without an argument the current age is kept, 168 / 24 * 24
    // being 168 again.
    const AdminUnusedQuery next{m_searchText.trimmed(),
                                minAgeDays.value_or(m_query.minAgeHours / 24) * 24};
    const bool queryChanged = next != m_query;
    m_query = next;
    m_selected.clear();
    m_selecting = false;
    clearResult();
    // A search that differs just by outer spaces trims to the same query: selection and result are
    // still cleared, but the list keeps its subscription and position.
    if (queryChanged) {
        watchQuery();
        Q_EMIT queryApplied();
    }
    Q_EMIT changed();
}

void AdminUnusedAccountsScreenState::refresh()
{
    if (m_busy)
        return;
    setSelection({}, false);
    if (auto *notifier = holder()) {
        auto loading = notifier->refresh();
        Q_UNUSED(loading);
    }
}

void AdminUnusedAccountsScreenState::retry()
{
    if (!canRetry())
        return;
    // With rows on screen the next page is asked for again and the loaded ones stay; with none,
    // the list starts over.
    if (m_list.list.items().isEmpty()) {
        refresh();
    } else if (auto *notifier = holder()) {
        auto loading = notifier->loadMore();
        Q_UNUSED(loading);
    }
}

void AdminUnusedAccountsScreenState::loadNextPageIfNeeded(double remaining, double threshold)
{
    if (m_busy || hasPendingFilters() || remaining > threshold)
        return;
    // An error stops scrolling from requesting the failed page again and again; retry() is the way
    // on. At a threshold of 700, a remaining distance of 650 gets this far and 900 does not.
    if (m_list.list.lastLoadedPage() < 1 || !m_list.hasMore() || m_list.isBusy() || hasError())
        return;
    if (auto *notifier = holder()) {
        auto loading = notifier->loadMore();
        Q_UNUSED(loading);
    }
}

bool AdminUnusedAccountsScreenState::rowTappable(qint64 id) const
{
    // At the limit a selected row stays tappable, so that it can be deselected.
    return canAct() && (m_selected.contains(id) || m_selected.size() < kMaxSelected);
}

void AdminUnusedAccountsScreenState::toggle(qint64 id)
{
    if (!rowTappable(id))
        return;
    QList<qint64> ids = m_selected;
    // removeOne() returns false for an id that is not selected, which is the case for adding it.
    // Taking off the last id leaves selection mode on.
    if (!ids.removeOne(id))
        ids.append(id);
    setSelection(std::move(ids), true);
}

void AdminUnusedAccountsScreenState::selectLoaded()
{
    if (!canSelectLoaded())
        return;
    QList<qint64> ids = m_selected;
    for (const AdminUnusedAccount &account : m_list.list.items()) {
        // With 990 ids selected and 50 further rows loaded, the first 10 of those are added in
        // list order and the rest left out.
        if (ids.size() >= kMaxSelected)
            break;
        if (!ids.contains(account.id))
            ids.append(account.id);
    }
    setSelection(std::move(ids), true);
}

void AdminUnusedAccountsScreenState::clearSelection()
{
    if (!m_busy)
        setSelection({}, false);
}

bool AdminUnusedAccountsScreenState::sameAdmin(std::optional<qint64> adminId) const
{
    // A missing id never matches, not even when no admin is present now.
    return registry() && adminId && registry()->read(adminUiUserIdProvider) == adminId;
}

void AdminUnusedAccountsScreenState::purge(bool selectedOnly)
{
    // A QCoro task starts at once and runs on after its handle is dropped, so QML need not wait
    // for it.
    auto running = runPurge(selectedOnly);
    Q_UNUSED(running);
}

void AdminUnusedAccountsScreenState::answerConfirmation(const QVariant &answer)
{
    Q_EMIT confirmationAnswered(answer);
}

QCoro::Task<> AdminUnusedAccountsScreenState::runPurge(bool selectedOnly)
{
    if (!registry())
        co_return;
    const std::optional<qint64> adminId = registry()->read(adminUiUserIdProvider);
    if (m_busy || !adminId || hasPendingFilters())
        co_return;
    // Left empty, this asks for a purge by the query alone; otherwise it is a copy of the
    // selection in the order chosen.
    std::optional<QList<qint64>> ids;
    if (selectedOnly) {
        if (m_selected.isEmpty())
            co_return;
        ids = m_selected;
    }
    const std::shared_ptr<AdminUnusedActions> actions =
        registry()->read(adminUnusedActionsProvider);
    const auto alive = aliveGuard();
    // A search may still be due here, for example after typing a trailing space, which is no
    // pending filter. Were it to fire, it would clear the selection.
    m_searchDebounce->stop();
    // Set before the first wait, so a second call returns early and the query and selection stay
    // as the dry run saw them.
    m_busy = true;
    clearResult();
    Q_EMIT changed();
    const AdminUnusedQuery query = m_query;
    // The order matters: sameAdmin() uses this object, so it may run just when the guard says the
    // object still lives.
    const auto holds = [&] { return alive && sameAdmin(adminId); };
    bool confirmed = false;
    std::exception_ptr failure;
    try {
        auto previewing = actions->preview(query, ids);
        const std::optional<AdminUnusedPurgePlan> plan = co_await previewing;
        if (!holds())
            co_return;
        // In a plan, `deleted` lists what the purge would delete. With nothing there, no dialog is
        // shown, and the list is invalidated because its rows no longer match that answer.
        if (!plan || plan->result.deleted.isEmpty()) {
            m_resultMessage = unusedLabel(u"none"_s);
            m_skipped = plan ? plan->result.skipped : QList<AdminUnusedSkipped>();
            m_selected.clear();
            m_selecting = false;
            registry()->invalidate(adminUnusedAccountsProvider(query));
        } else {
            m_previewAdmin = adminId;
            QVariantMap preview{
                {u"message"_s, confirmMessage(plan->result.deleted.size())},
                {u"searchScope"_s,
                 query.search.isEmpty()
                     ? QString()
                     : unusedLabel(u"search_scope"_s, {{u"search"_s, query.search}})},
                {u"remaining"_s,
                 plan->remaining > 0 ? countedLabel(u"remaining"_s, plan->remaining) : QString()},
                {u"skipped"_s, skippedLines(plan->result.skipped)},
                {u"skippedTitle"_s,
                 unusedLabel(u"skipped"_s,
                             {{u"count"_s, adminNumber(plan->result.skipped.size())}})}};
            m_preview = preview;
            Q_EMIT previewChanged();
            Q_EMIT confirmationNeeded();
            // The wait begins after confirmationNeeded has returned, so the answer has to come
            // later than that signal's handlers.
            const QVariant answer =
                co_await qCoro(this, &AdminUnusedAccountsScreenState::confirmationAnswered);
            if (!holds())
                co_return;
            m_preview.clear();
            m_previewAdmin.reset();
            Q_EMIT previewChanged();
            // The type is checked as well as the value: a dismissed dialog's undefined, or a
            // string such as "true", does not start a deletion.
            if (answer.typeId() == QMetaType::Bool && answer.toBool()) {
                // Set before the request, so that a failure inside confirm() is judged by
                // refusedBeforeSending() and not taken for a failed dry run.
                confirmed = true;
                auto confirming = actions->confirm(*plan);
                const AdminUnusedPurgeResult result = co_await confirming;
                if (!holds())
                    co_return;
                m_selected.clear();
                m_selecting = false;
                m_resultMessage = countedLabel(u"deleted"_s, result.deleted.size());
                m_skipped = mergedSkipped(plan->result.skipped, result.skipped);
                // A purge by query can leave accounts for another round, so its plan is kept for
                // the "remaining" line; a purge of selected ids has no such rest.
                if (!plan->fromSelection && plan->remaining > 0)
                    m_pendingPlan = plan;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!holds())
        co_return;
    if (failure) {
        const QString message =
            buildApiErrorMessage(failure, unusedLabel(u"request_failed"_s), appTextLookup());
        // Only a purge that went out leaves its outcome unknown; one refused before sending
        // deleted nothing and keeps the selection.
        const bool sent = confirmed && !refusedBeforeSending(failure);
        m_resultMessage = sent ? unusedLabel(u"unknown_outcome"_s) + u'\n' + message : message;
        if (sent) {
            m_selected.clear();
            m_selecting = false;
        }
    }
    m_busy = false;
    Q_EMIT changed();
}

} // namespace melodeck
