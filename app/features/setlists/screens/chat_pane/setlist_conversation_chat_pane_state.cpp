/*
 * Takes the pane from activation through a delay to an opened state, then asks the port for a
 * conversation if none is known. Changes to the conversation, the revocations or the user all lead
 * to update(), which decides again about closing, opening and resolving, then emits changed() so
 * QML rereads the getters. Access, target and body kind are not stored but worked out from the
 * registry on each read. Setters that run before attached() only store their value, and attached()
 * then acts on both together.
 */
#include "setlist_conversation_chat_pane_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/domain/setlist_chat_access.h"
#include "features/setlists/screens/setlist_variants.h"
#include "localization/translator.h"
#include "registry/provider_container.h"
#include "set_chat_subtitle.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SetlistConversationChatPaneState::SetlistConversationChatPaneState(QObject *parent)
    : ScreenState(parent)
{
}

void SetlistConversationChatPaneState::attached()
{
    // Created before scheduleOpen() below, which does nothing without a timer.
    m_openTimer = std::make_unique<ClockTimer>(registry()->clock());
    m_completed = true;
    follow();
    scheduleOpen();
    update();
}

QVariant SetlistConversationChatPaneState::setlist() const
{
    return m_setlist ? QVariant::fromValue(*m_setlist) : QVariant();
}

void SetlistConversationChatPaneState::setSetlist(const QVariant &setlist)
{
    const std::optional<SetlistResponse> next = setlistFromVariant(setlist);
    // With -1 standing for no set list, a fresh copy of the same set counts as no switch: the
    // countdown, the opened flag and any error survive, and only the displayed data changes.
    const bool switched = (next ? next->id() : -1) != (m_setlist ? m_setlist->id() : -1);
    m_setlist = next;
    if (!m_completed) {
        Q_EMIT changed();
        return;
    }
    if (switched) {
        reset();
        follow();
        scheduleOpen();
    }
    update();
}

void SetlistConversationChatPaneState::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (!m_completed) {
        Q_EMIT changed();
        return;
    }
    if (active) {
        scheduleOpen();
    } else {
        // Inert at once: nothing more is marked read.
        if (m_openTimer)
            m_openTimer->stop();
        // Becoming active again therefore waits the full delay once more.
        m_opened = false;
    }
    update();
}

void SetlistConversationChatPaneState::reset()
{
    if (m_openTimer)
        m_openTimer->stop();
    m_informationShown = false;
    m_opened = false;
    // A request for the former set may still be running. runResolve() drops its result when the
    // current id differs, so the flag is freed here for the new set.
    m_resolving = false;
    m_resolutionScheduled = false;
    m_errorMessage.clear();
    m_closeScheduled = false;
}

void SetlistConversationChatPaneState::follow()
{
    // Dropped first, so the former set's conversation no longer triggers updates, even when there
    // is no new set to follow.
    m_subscriptions.clear();
    if (!registry() || !m_setlist)
        return;
    const auto onChange = [this](const auto &, const auto &) { update(); };
    ProviderContainer &container = *registry();
    m_subscriptions.push_back(
        container.listen(setlistConversationProvider(m_setlist->id()), onChange));
    m_subscriptions.push_back(container.listen(setlistChatAccessRevocationProvider, onChange));
    m_subscriptions.push_back(container.listen(userMeProvider, onChange));
}

std::optional<UserResponse> SetlistConversationChatPaneState::currentUser() const
{
    if (!registry())
        return std::nullopt;
    // Two layers can be empty: the provider may hold no value yet, or its loaded value may be an
    // empty optional. Both end as no user.
    const auto user = registry()->read(userMeProvider).valueOrNull();
    return user ? *user : std::nullopt;
}

bool SetlistConversationChatPaneState::accessNow() const
{
    if (!registry() || !m_setlist)
        return false;
    // A recorded revocation wins over whatever the set and the user would otherwise allow.
    if (registry()->read(setlistChatAccessRevocationProvider).isRevoked(m_setlist->id()))
        return false;
    return canCurrentUserAccessSetlistChat(*m_setlist, currentUser());
}

bool SetlistConversationChatPaneState::hasAccess() const
{
    return accessNow();
}

std::optional<SetlistConversation> SetlistConversationChatPaneState::conversation() const
{
    if (!registry() || !m_setlist)
        return std::nullopt;
    const auto found = registry()->read(setlistConversationProvider(m_setlist->id()));
    if (!found)
        return std::nullopt;
    // A revoked conversation is not shown any more.
    const auto &revocations = registry()->read(setlistChatAccessRevocationProvider);
    // Revocations are also kept by conversation id, apart from the set ids that accessNow()
    // checks.
    if (revocations.revokedConversationIds.contains(found->conversationId))
        return std::nullopt;
    return found;
}

void SetlistConversationChatPaneState::scheduleOpen()
{
    if (!m_openTimer)
        return;
    // Each call restarts the countdown, so the delay runs from the latest one.
    m_openTimer->stop();
    if (!m_active || !accessNow())
        return;
    m_openTimer->start(std::chrono::milliseconds(kOpenDelayMs), [this] {
        if (!m_active)
            return;
        // Set before update() and resolve(), since both require an opened pane. update() may post
        // a resolve as well; while the direct call's request runs, the posted one finds
        // m_resolving set and returns.
        m_opened = true;
        update();
        resolve();
    });
}

void SetlistConversationChatPaneState::update()
{
    if (!registry())
        return;
    // Nothing is decided about access while the user is still being read.
    const auto user = registry()->read(userMeProvider);
    // A reload that still carries its earlier value counts as known.
    const bool userKnown = !user.isLoading() || user.hasValue();
    if (hasAccess()) {
        m_closeScheduled = false;
        // Covers access that arrives or returns while the pane is already active. The isActive()
        // test keeps frequent updates from restarting a running countdown and pushing the opening
        // back.
        if (m_active && !m_opened && m_openTimer && !m_openTimer->isActive())
            scheduleOpen();
    } else if (m_active && userKnown && !m_closeScheduled) {
        // Asked once per loss of access, after the frame that showed it.
        m_closeScheduled = true;
        QPointer<SetlistConversationChatPaneState> self(this);
        registry()->scheduler().afterFrame([self] {
            // Checked again because the pane may have been destroyed or deactivated before the
            // frame ended.
            if (self && self->m_active)
                Q_EMIT self->accessRevoked();
        });
    }
    // The scheduled flag folds several updates into one posted call. A stored error stops
    // automatic retries, which would otherwise follow each failure through the update() at the end
    // of runResolve(); an explicit resolve() clears it.
    if (interactive() && !conversation() && !m_resolving && !m_resolutionScheduled &&
        m_errorMessage.isEmpty()) {
        m_resolutionScheduled = true;
        QPointer<SetlistConversationChatPaneState> self(this);
        registry()->scheduler().post([self] {
            if (!self)
                return;
            self->m_resolutionScheduled = false;
            self->resolve();
        });
    }
    Q_EMIT changed();
}

void SetlistConversationChatPaneState::resolve()
{
    // The conditions are tested here again because this is also called from QML, and a posted call
    // may run after the state has changed.
    if (!registry() || !m_setlist || !m_active || !m_opened || m_resolving || !accessNow() ||
        conversation())
        return;
    const SetlistChatPanePort port = registry()->read(setlistChatPanePortProvider);
    if (!port.resolveConversation)
        return;
    m_resolving = true;
    m_errorMessage.clear();
    Q_EMIT changed();
    // The coroutine is static and holds guarded pointers, as the pane or the container may go away
    // while it waits.
    runResolve(QPointer(this), aliveGuard(), registry(), m_setlist->id());
}

QCoro::Task<void> SetlistConversationChatPaneState::runResolve(
    QPointer<SetlistConversationChatPaneState> self, ScreenState::AliveGuard alive,
    QPointer<ProviderContainer> container, qint64 setlistId)
{
    std::exception_ptr failure;
    try {
        const SetlistChatPanePort port = container->read(setlistChatPanePortProvider);
        auto resolving = port.resolveConversation(*container, setlistId);
        co_await resolving;
    } catch (...) {
        failure = std::current_exception();
    }
    // For another set, m_resolving is left alone: reset() has cleared it, and a request for the
    // new set may have raised it again.
    if (!alive || !self || !container || !self->m_setlist || self->m_setlist->id() != setlistId)
        co_return;
    self->m_resolving = false;
    if (failure) {
        const QString message =
            buildApiErrorMessage(failure, Tr::t(u"chat.load_error"_s), appTextLookup());
        // Stored before update(), which would otherwise schedule another attempt at once.
        self->m_errorMessage = message;
        container->notifier(appToastProvider).showErrorToast(message);
    }
    self->update();
}

void SetlistConversationChatPaneState::showInformation()
{
    // While the information is shown, interactive() is false and update() starts no resolving.
    if (m_informationShown || !conversation())
        return;
    m_informationShown = true;
    update();
}

void SetlistConversationChatPaneState::hideInformation()
{
    if (!m_informationShown)
        return;
    m_informationShown = false;
    update();
}

QVariant SetlistConversationChatPaneState::organizationId() const
{
    const auto id = m_setlist ? m_setlist->organizationId() : std::nullopt;
    return id ? QVariant(*id) : QVariant();
}

QString SetlistConversationChatPaneState::title() const
{
    return m_setlist ? m_setlist->title() : QString();
}

QString SetlistConversationChatPaneState::subtitle() const
{
    return formatSetChatSubtitle(m_setlist ? m_setlist->performanceDate() : std::nullopt,
                                 Translator::instance().intlLocaleName());
}

QVariant SetlistConversationChatPaneState::target() const
{
    const auto found = conversation();
    return found ? QVariant(found->toTarget()) : QVariant();
}

QString SetlistConversationChatPaneState::targetKey() const
{
    const auto found = conversation();
    // Conversation 42 gives "setlist-conversation-chat-42", so the key changes exactly when the
    // conversation does.
    return found ? u"setlist-conversation-chat-%1"_s.arg(found->conversationId) : QString();
}

bool SetlistConversationChatPaneState::interactive() const
{
    return m_active && m_opened && !m_informationShown && hasAccess();
}

QString SetlistConversationChatPaneState::bodyKind() const
{
    // A known conversation comes first, even without access; interactive() is still false then.
    // "resolving" also covers the opening delay, before anything has been asked.
    if (conversation())
        return u"conversation"_s;
    if (!hasAccess())
        return u"unavailable"_s;
    return m_errorMessage.isEmpty() ? u"resolving"_s : u"failed"_s;
}

QUrl SetlistConversationChatPaneState::conversationPanel() const
{
    return registry() ? registry()->read(setlistConversationPanelProvider) : QUrl();
}

QUrl SetlistConversationChatPaneState::infoPane() const
{
    return registry() ? registry()->read(setlistChatInfoViewsProvider).infoPane : QUrl();
}

QUrl SetlistConversationChatPaneState::infoButtonAvatar() const
{
    return registry() ? registry()->read(setlistChatInfoViewsProvider).infoButtonAvatar : QUrl();
}

} // namespace melodeck
