/*
 * Shows the announcement list as card maps and carries out the operations chosen on a card.
 * attached() subscribes to the admin and the list, and each list change rebuilds m_cards through
 * listChanged(). act() starts runAct(), which puts any question to the admin first, then sets the
 * busy flag, leaves the service call to perform() and refreshes the lists after success. The
 * coroutines remember the admin they started with and compare after each wait, so one admin's
 * result is not shown to another. Errors from the service end in failed().
 */
#include "admin_announcement_screen_state.h"

#include "admin_announcement_test_result.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/application/admin_announcement_providers.h"
#include "features/admin/data/admin_announcement_repository.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString adminText(const QString &key, const QVariantMap &args = {})
{
    return Tr::t(u"admin."_s + key, args);
}

} // namespace

AdminScreenState::AdminScreenState(QObject *parent) : AdminAnnouncementDialogHost(parent) {}

void AdminScreenState::languageSwitched()
{
    // The cards hold their status, facts and push line in the interface language.
    if (registry())
        listChanged();
}

void AdminScreenState::attached()
{
    ProviderContainer &container = *registry();
    m_adminSubscription = container.listen(
        adminUiUserIdProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    m_listSubscription = container.listen(adminAnnouncementsProvider,
                                          [this](const auto &, const auto &) { listChanged(); });
    // Fills the cards from the present state of the list instead of waiting for its first change.
    listChanged();
}

void AdminScreenState::listChanged()
{
    m_list = registry()->read(adminAnnouncementsProvider);
    m_cards.clear();
    // While the list loads the cards stay cleared, even if an earlier value is still held.
    if (m_list.hasValue() && !m_list.isLoading()) {
        for (const AdminAnnouncement &announcement : m_list.value())
            m_cards.append(adminAnnouncementCard(announcement, registry()->clock().now()));
    }
    Q_EMIT changed();
}

bool AdminScreenState::loading() const
{
    // Without an admin, loading(), hasError() and empty() are all false.
    return adminPresent() && m_list.isLoading() && !m_list.hasError();
}

bool AdminScreenState::hasError() const
{
    return adminPresent() && m_list.hasError() && !m_list.isLoading();
}

QString AdminScreenState::errorMessage() const
{
    if (!hasError())
        return {};
    return buildApiErrorMessage(m_list.error(), adminText(u"request_failed"_s), appTextLookup());
}

bool AdminScreenState::empty() const
{
    return adminPresent() && !loading() && !hasError() && m_cards.isEmpty();
}

QVariantList AdminScreenState::menu(const QVariant &announcement) const
{
    const auto item = adminAnnouncementOf(announcement);
    // A value that holds no announcement gives an empty menu.
    return item ? adminAnnouncementMenu(*item) : QVariantList();
}

void AdminScreenState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT changed();
}

void AdminScreenState::refresh()
{
    // Without a registry or an admin nothing starts, and then refreshFinished does not follow
    // either.
    if (registry() && adminPresent())
        runRefresh();
}

QCoro::Task<> AdminScreenState::runRefresh()
{
    const auto alive = aliveGuard();
    registry()->invalidate(adminAnnouncementsProvider);
    // Taken after the invalidation, so that it waits for the new load and not for the finished
    // one.
    auto reloading = registry()->notifier(adminAnnouncementsProvider).future();
    try {
        co_await reloading;
    } catch (...) {
        // The list shows the failure.
    }
    // Sent after success and failure alike, so whoever waits for the refresh is released in both
    // cases.
    if (alive)
        Q_EMIT refreshFinished();
}

void AdminScreenState::edit(const QVariant &announcement)
{
    // A value that holds no announcement becomes an empty optional, which opens the editor for a
    // new one.
    auto editing = runEdit(adminAnnouncementOf(announcement));
    static_cast<void>(editing);
}

void AdminScreenState::act(const QVariant &announcement, const QString &action)
{
    const auto item = adminAnnouncementOf(announcement);
    const auto chosen = announcementMenuActionNamed(action);
    // An unknown action name or an unreadable card is ignored without a message.
    if (!item || !chosen)
        return;
    auto acting = runAct(*item, *chosen);
    static_cast<void>(acting);
}

void AdminScreenState::showError(std::exception_ptr error)
{
    registry()
        ->notifier(appToastProvider)
        .showErrorToast(
            buildApiErrorMessage(error, adminText(u"request_failed"_s), appTextLookup()));
}

void AdminScreenState::failed(std::exception_ptr error, qint64 adminId)
{
    // An error that belongs to an earlier admin is neither reported nor shown.
    if (!sameAdmin(adminId))
        return;
    reportAdminWidgetError(*registry(), error, adminId);
    // Checked again because the report runs other code, after which the admin may have changed.
    if (sameAdmin(adminId))
        showError(error);
}

QCoro::Task<> AdminScreenState::runEdit(std::optional<AdminAnnouncement> announcement)
{
    const std::optional<qint64> adminId = this->adminId();
    if (!adminId || m_busy)
        co_return;
    const auto life = aliveGuard();
    // Set before the read and held until the editor closes, so no card operation can start
    // meanwhile.
    setBusy(true);
    try {
        std::optional<AdminAnnouncement> current;
        // The card can be older than the service's record, so the editor gets a freshly read copy.
        // A new announcement skips the read and passes an empty value.
        if (announcement) {
            auto repository = registry()->read(adminAnnouncementRepositoryProvider);
            auto reading = repository->get(announcement->id);
            current = co_await reading;
        }
        if (life && sameAdmin(adminId)) {
            const QVariantMap properties{
                {u"announcement"_s,
                 current ? QVariant(adminAnnouncementCard(*current, registry()->clock().now()))
                         : QVariant()},
                {u"adminUserId"_s, *adminId}};
            auto editing = ask(u"admin/dialog/editor"_s,
                               adminAnnouncementDialogSource(u"AdminAnnouncementEditorDialog"_s),
                               properties, false);
            co_await editing;
        }
    } catch (...) {
        if (life)
            failed(std::current_exception(), *adminId);
    }
    // Does not depend on the admin: the flag has to fall even when the result was dropped, or the
    // page would stay blocked.
    if (life)
        setBusy(false);
}

// The announcement is taken by value because the coroutine runs on after act() has returned and
// its local copy is gone.
QCoro::Task<> AdminScreenState::runAct(AdminAnnouncement announcement,
                                       AnnouncementMenuAction action)
{
    using Action = AnnouncementMenuAction;
    const std::optional<qint64> adminId = this->adminId();
    // The action is checked against the announcement itself, whatever menu the name came from.
    if (!adminId || m_busy || !adminAnnouncementActionAllowed(announcement, action))
        co_return;
    const auto life = aliveGuard();
    const QString title = announcement.titleFor(adminInterfaceLanguage());
    bool push = false;
    // A preview changes nothing, so it neither sets the busy flag nor refreshes the lists.
    if (action == Action::preview) {
        const QVariantMap properties{{u"announcementId"_s, announcement.id},
                                     {u"adminUserId"_s, *adminId}};
        auto previewing =
            ask(u"admin/dialog/preview"_s,
                adminAnnouncementDialogSource(u"AdminAnnouncementPreviewDialog"_s), properties);
        co_await previewing;
        co_return;
    }
    if (action == Action::test) {
        auto asking = ask(u"admin/dialog/test"_s,
                          adminAnnouncementDialogSource(u"AdminAnnouncementTestDialog"_s),
                          {{u"adminUserId"_s, *adminId}});
        const QVariant choice = co_await asking;
        // Only a bool counts as an answer. false still starts the test, without a push, while a
        // dialog closed without a choice ends here.
        if (!life || choice.typeId() != QMetaType::Bool || !sameAdmin(adminId))
            co_return;
        push = choice.toBool();
    }
    if (action == Action::sendPush || action == Action::resendPush || action == Action::remove) {
        // The key serves twice: "resend_push" gives the title admin.resend_push and the question
        // admin.resend_push_confirm.
        const QString key = action == Action::sendPush     ? u"send_push"_s
                            : action == Action::resendPush ? u"resend_push"_s
                                                           : u"delete"_s;
        auto confirming =
            confirm(u"admin/dialog/confirmation"_s, adminText(key),
                    adminText(key + u"_confirm"_s, {{u"title"_s, title}}),
                    Tr::t(action == Action::remove ? u"common.delete"_s : u"common.confirm"_s),
                    action != Action::sendPush);
        const bool confirmed = co_await confirming;
        if (!life || !confirmed || !sameAdmin(adminId))
            co_return;
    }
    // The busy flag was not held while a dialog was open, so another operation may have begun in
    // the meantime. Actions without a question pass here directly.
    if (!life || !sameAdmin(adminId) || m_busy)
        co_return;
    setBusy(true);
    try {
        // perform() takes the announcement by reference; that holds because this coroutine owns it
        // and waits for the end.
        auto performing = perform(announcement, action, push, *adminId);
        co_await performing;
        // Reached only if the call succeeded; an exception skips the refresh and goes to failed().
        if (life && sameAdmin(adminId))
            refreshAnnouncementsAfterAdminChange(*registry());
    } catch (...) {
        if (life)
            failed(std::current_exception(), *adminId);
    }
    if (life)
        setBusy(false);
}

// Makes the one service call that belongs to the action. It catches nothing, so a failure reaches
// runAct(), and it tests the page and the admin before each toast. The announcement must outlive
// the call.
QCoro::Task<> AdminScreenState::perform(const AdminAnnouncement &announcement,
                                        AnnouncementMenuAction action, bool push, qint64 adminId)
{
    using Action = AnnouncementMenuAction;
    const auto life = aliveGuard();
    ProviderContainer &container = *registry();
    auto repository = container.read(adminAnnouncementRepositoryProvider);
    auto &toasts = container.notifier(appToastProvider);
    const qint64 id = announcement.id;
    switch (action) {
    case Action::test: {
        auto starting = repository->startTest(id, push);
        const AdminAnnouncementTestResult result = co_await starting;
        if (life && sameAdmin(adminId))
            showAnnouncementTestResult(container, result, push);
        break;
    }
    case Action::stopTest: {
        auto stopping = repository->stopTest(id);
        co_await stopping;
        if (life && sameAdmin(adminId))
            toasts.showSuccessToast(adminText(u"test_stopped"_s));
        break;
    }
    case Action::toggle: {
        // Sends just this field, as the opposite of what the given copy says: an enabled
        // announcement sends enabled = false.
        nlohmann::ordered_json change{{"enabled", !announcement.enabled}};
        auto updating = repository->update(id, std::move(change));
        co_await updating;
        break;
    }
    case Action::sendPush:
    case Action::resendPush: {
        // The second argument is true for a resend, the one difference between the two push
        // actions here.
        auto sending = repository->sendPush(id, action == Action::resendPush);
        const AdminAnnouncementPushResult result = co_await sending;
        if (life && sameAdmin(adminId))
            toasts.showSuccessToast(
                adminText(result.queued ? u"push_queued"_s : u"push_not_queued"_s));
        break;
    }
    case Action::remove: {
        auto removing = repository->remove(id);
        co_await removing;
        break;
    }
    // runAct() returns before it gets here with a preview; the case keeps the switch complete.
    case Action::preview:
        break;
    }
}

} // namespace melodeck
