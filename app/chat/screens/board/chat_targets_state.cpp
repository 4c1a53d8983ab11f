/*
 * Turns three asynchronous sources (sets, organisations and members) into the sections of a chat
 * picker, and a choice among their items into a conversation. The derived getters keep no copy of
 * the data: they read the registry afresh, filter it by the query and return plain maps, and
 * changed() tells the view to ask again. The open methods look up a title and run a resolving task
 * through open(), which hands its result to choose(); openSet can also finish without a task.
 * choose() goes to the workspace if there is one and otherwise emits a signal. While m_opening is
 * set, further choices and toggles are ignored.
 */
#include "chat/screens/board/chat_targets_state.h"

#include "chat/providers/conversation_resolution_provider.h"
#include "chat/screens/board/chat_target_sources.h"
#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/texts/chat_screen_texts.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/setlists/application/setlist_song_count.h"
#include "features/setlists/application/setlists_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "registry/provider_container.h"
#include "shell/ports/chat_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// By value: the lists share their data, and the read value may be a temporary.
template <typename T> QList<T> valuesOf(const AsyncValue<QList<T>> &value)
{
    // A source that has no value gives an empty list, so callers can loop over the result without
    // checking the source's state first.
    return value.valueOrNull().value_or(QList<T>());
}

// Builds the map for one set. `organizations` has to be the unfiltered list, because the eyebrow
// looks up the set's organisation in it and a search may have dropped that organisation from the
// results.
QVariantMap setItem(ProviderContainer &container, const SetlistResponse &set,
                    const QList<OrganizationResponse> &organizations, bool board)
{
    const DateAvatarParts date =
        dateAvatarParts(set.performanceDate(), !board, Translator::instance().intlLocaleName());
    QVariantList participants;
    // At most four participants get an avatar, and the rest are only counted in extraParticipants
    // below: six participants give four entries and an extra of 2, while three give three entries
    // and max(0, -1) = 0.
    for (qsizetype i = 0; i < set.participants().size() && i < 4; ++i) {
        const ParticipantResponse &person = set.participants().at(i);
        participants.append(
            QVariantMap{{u"initials"_s, avatarInitial(person.displayName())},
                        {u"photoUrl"_s, person.profilePhotoUrl().value_or(QString())},
                        {u"theme"_s, person.appThemeIndex().value_or(QString())}});
    }
    return {
        {u"id"_s, set.id()},
        {u"kind"_s, u"set"_s},
        {u"eyebrow"_s, setOrganizationName(set, organizations)},
        {u"title"_s, set.title()},
        {u"subtitle"_s, Tr::plural(u"songbook.songs_count"_s,
                                   double(container.read(setlistSongCountApiProvider(set.id()))))},
        {u"avatar"_s,
         QVariantMap{{u"kind"_s, u"set"_s}, {u"month"_s, date.month}, {u"day"_s, date.day}}},
        {u"participants"_s, participants},
        {u"extraParticipants"_s, std::max<int>(0, int(set.participants().size()) - 4)}};
}

// Optional fields such as the image become empty strings here, so the view gets a string under the
// same key whether or not the organisation has an image.
QVariantMap organizationItem(const OrganizationResponse &organization)
{
    return {
        {u"id"_s, organization.id()},
        {u"kind"_s, u"org"_s},
        {u"title"_s, organization.name()},
        {u"subtitle"_s,
         organizationTileSubtitle(organization, Translator::instance().intlLocaleName())},
        {u"avatar"_s, QVariantMap{{u"kind"_s, u"org"_s},
                                  {u"initial"_s, avatarInitial(organization.name())},
                                  {u"imageUrl"_s, organization.imageUrl().value_or(QString())}}}};
}

// The id is the member's user id, which is what openMember expects back. The second argument of
// memberTileSubtitle is a fallback for a missing e-mail: the board names the organisation through
// which the member was found, the phone's screen shows the direct-message label.
QVariantMap memberItem(const ChatTargetMember &target, bool board)
{
    const MemberResponse &member = target.member;
    return {{u"id"_s, member.userId()},
            {u"kind"_s, u"member"_s},
            {u"title"_s, member.displayName()},
            {u"subtitle"_s, memberTileSubtitle(member, board ? target.organization.name()
                                                             : Tr::t(u"chat.thread_type_dm"_s))},
            {u"avatar"_s, QVariantMap{{u"kind"_s, u"dm"_s},
                                      {u"firstName"_s, member.firstName().value_or(QString())},
                                      {u"lastName"_s, member.lastName().value_or(QString())},
                                      {u"email"_s, member.email().value_or(QString())},
                                      {u"photoUrl"_s, member.profilePhotoUrl().value_or(QString())},
                                      {u"theme"_s, member.appThemeIndex().value_or(QString())}}}};
}

} // namespace

ChatTargetsState::ChatTargetsState(QObject *parent) : ScreenState(parent) {}

// Subscribes to the same three sources that phase() and targets() read; a source added there needs
// a listener here too, or its changes would not reach the view. The signal at the end is sent at
// once because, without a registry, the getters answer "loading" or empty, and bindings evaluated
// before this point have to be evaluated again.
void ChatTargetsState::attached()
{
    const auto changedLater = [this](const auto &, const auto &) { m_changedLater.request(); };
    listen(setlistsApiProvider, changedLater);
    listen(chatTargetOrganizationsProvider, changedLater);
    listen(chatTargetMembersProvider, changedLater);
    Q_EMIT changed();
}

// Keeps the text as typed, since filterChatTargets trims and lower-cases it itself. Returning
// early on equal text spares the view a rebuild of every section.
void ChatTargetsState::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT changed();
}

// An invalid variant stands for "no attachment".
QVariant ChatTargetsState::initialAttachment() const
{
    return m_attachment ? QVariant::fromValue(*m_attachment) : QVariant();
}

void ChatTargetsState::setInitialAttachment(const QVariant &attachment)
{
    // A variant that does not hold an attachment clears the stored one, so assigning an empty
    // value is the way to drop it.
    m_attachment = attachment.canConvert<ConversationMessageAttachment>() && attachment.isValid()
                       ? std::optional(attachment.value<ConversationMessageAttachment>())
                       : std::nullopt;
}

// Combines the three sources into one state, with loading tested before errors: if the sets have
// failed while the members are still loading, the answer is "loading", and the error shows once
// nothing is loading any more. "data" therefore means that all three have settled without an
// error, which emptyKind() and sections() rely on.
QString ChatTargetsState::phase() const
{
    if (!registry())
        return u"loading"_s;
    const auto sets = registry()->read(setlistsApiProvider);
    const auto organizations = registry()->read(chatTargetOrganizationsProvider);
    const auto members = registry()->read(chatTargetMembersProvider);
    // A reload of a source shows the placeholder again.
    if (sets.isLoading() || organizations.isLoading() || members.isLoading())
        return u"loading"_s;
    if (sets.hasError() || organizations.hasError() || members.hasError())
        return u"error"_s;
    return u"data"_s;
}

// Reports one failure, the first in the order sets, organisations, members: if organisations and
// members both failed, the text is about the organisations. It does not consult phase(), so it can
// return a text while another source is still loading.
QString ChatTargetsState::errorMessage() const
{
    if (!registry())
        return {};
    std::exception_ptr error;
    if (const auto sets = registry()->read(setlistsApiProvider); sets.hasError())
        error = sets.error();
    else if (const auto organizations = registry()->read(chatTargetOrganizationsProvider);
             organizations.hasError())
        error = organizations.error();
    else if (const auto members = registry()->read(chatTargetMembersProvider); members.hasError())
        error = members.error();
    return error ? buildApiErrorMessage(error, Tr::t(u"chat.load_error"_s), appTextLookup())
                 : QString();
}

// Runs the whole filter again on each call, as nothing is cached. Today's date comes from the
// registry's clock, converted to local time first, so that a set moves from upcoming to past at
// the user's midnight and not at that of UTC.
ChatTargets ChatTargetsState::targets() const
{
    if (!registry())
        return {};
    const auto sets = registry()->read(setlistsApiProvider);
    const auto organizations = registry()->read(chatTargetOrganizationsProvider);
    const auto members = registry()->read(chatTargetMembersProvider);
    return filterChatTargets(m_query, valuesOf(sets), valuesOf(organizations), valuesOf(members),
                             registry()->clock().now().toLocalTime().date());
}

QString ChatTargetsState::emptyKind() const
{
    // Outside the "data" phase an empty result says nothing about what exists, so no empty state
    // is reported while loading or after an error.
    if (phase() != u"data"_s || !targets().isEmpty())
        return {};
    // A query of blanks alone counts as no search, in line with the trimming done by the filter,
    // and gives "targets" and not "results".
    return m_query.trimmed().isEmpty() ? u"targets"_s : u"results"_s;
}

QVariantList ChatTargetsState::sections() const
{
    if (!registry() || phase() != u"data"_s)
        return {};
    const ChatTargets shown = targets();
    // Read apart from `shown`, whose organisations are already narrowed by the query. With a
    // search that matches a set but not its organisation, the set's item can still name that
    // organisation.
    const QList<OrganizationResponse> allOrganizations =
        valuesOf(registry()->read(chatTargetOrganizationsProvider));
    const int limit = m_board ? 5 : 4;
    QVariantList sections;
    // Appends one section and calls `item` just for the indexes that show: a collapsed board
    // section with 40 hits builds five maps, yet its "count" is still 40. The lambdas capture
    // locals by reference, which holds because they all run before sections() returns.
    const auto add = [&](const QString &key, const QString &title, const QString &description,
                         int count, const std::function<QVariantMap(int)> &item) {
        // A section without hits is left out altogether, so the view gets between zero and three
        // sections and should find them by key, not by position.
        if (count == 0)
            return;
        const bool expanded = m_expanded.contains(key);
        const ChatTargetSection section = chatTargetSection(count, expanded, limit);
        QVariantList items;
        for (int i = 0; i < section.shown; ++i) {
            QVariantMap entry = item(i);
            entry.insert(u"delay"_s, m_board ? 0 : chatTargetEntranceDelayMs(i, expanded));
            // The section's key goes in front because ids are unique just within their own kind: a
            // set and an organisation may both have the id 7, and become "sets-7" and "orgs-7".
            entry.insert(u"key"_s, u"%1-%2"_s.arg(key, entry.value(u"id"_s).toString()));
            items.append(entry);
        }
        sections.append(QVariantMap{{u"key"_s, key},
                                    {u"title"_s, title},
                                    {u"description"_s, description},
                                    {u"count"_s, count},
                                    {u"expanded"_s, expanded},
                                    {u"showsButton"_s, section.showsButton},
                                    {u"buttonLabel"_s, section.buttonLabel},
                                    {u"items"_s, items}});
    };
    add(u"sets"_s, Tr::t(u"chat.section_sets"_s), Tr::t(u"chat.new_chat_sets_desc"_s),
        int(shown.sets.size()),
        [&](int i) { return setItem(*registry(), shown.sets.at(i), allOrganizations, m_board); });
    add(u"orgs"_s, Tr::t(u"chat.section_orgs"_s), Tr::t(u"chat.new_chat_orgs_desc"_s),
        int(shown.organizations.size()),
        [&](int i) { return organizationItem(shown.organizations.at(i)); });
    add(u"members"_s, Tr::t(u"chat.section_members"_s), Tr::t(u"chat.new_chat_members_desc"_s),
        int(shown.members.size()), [&](int i) { return memberItem(shown.members.at(i), m_board); });
    return sections;
}

void ChatTargetsState::toggle(const QString &section)
{
    // Ignored while a choice is being resolved, so that the list does not change shape under it.
    if (m_opening)
        return;
    // remove() returns true if the key was present, so an expanded section collapses here and any
    // other is inserted as expanded. The state hangs on the section's key and thus outlasts a
    // search that hides the section for a while.
    if (!m_expanded.remove(section))
        m_expanded.insert(section);
    Q_EMIT changed();
}

// Discards what has to be fetched again. The sets are invalidated in any case, whereas the
// organisations and each organisation's member list are invalidated only if they hold an error, so
// that lists which did load are kept.
void ChatTargetsState::retry()
{
    if (!registry())
        return;
    registry()->invalidate(setlistsApiProvider);
    if (registry()->read(accessibleOrganizationsProvider).hasError())
        registry()->invalidate(accessibleOrganizationsProvider);
    // Member lists are separate providers, one per organisation, and have to be checked one by
    // one. If there is no list of organisations to go through, valuesOf gives an empty one and the
    // loop does nothing.
    for (const OrganizationResponse &organization :
         valuesOf(registry()->read(chatTargetOrganizationsProvider))) {
        if (registry()->read(organizationMembersApiProvider(organization.id())).hasError())
            registry()->invalidate(organizationMembersApiProvider(organization.id()));
    }
}

// Delivers a conversation in one of two ways: with a workspace, the summary alone is handed over;
// without one, the signal also carries the properties for a conversation screen. `fallbackTitle`
// and `setlistId` play no part in the first case.
void ChatTargetsState::choose(const ConversationSummaryResponse &summary,
                              const QString &fallbackTitle, std::optional<qint64> setlistId)
{
    if (m_workspace) {
        m_workspace->selectConversation(QVariant::fromValue(summary));
        return;
    }
    QVariantMap properties =
        conversationScreenProperties(summary, fallbackTitle, m_attachment, true);
    // The summary's own set id takes precedence; the requested one fills in just where the summary
    // has none, so the screen still learns which set it belongs to.
    if (!summary.setlistId() && setlistId)
        properties.insert(u"setlistId"_s, *setlistId);
    // The route name is passed along only when no attachment travels with the conversation.
    if (!m_attachment)
        properties.insert(u"routeName"_s, chatConversationRouteName(summary.conversationId()));
    Q_EMIT conversationChosen(QVariant::fromValue(summary), properties);
}

// Tries three ways in turn: a conversation the resolver already knows is chosen at once, the board
// hands an unknown one on by its set id without resolving it, and the phone's screen resolves it
// through open(). The title stays empty if the id is not among the loaded sets.
void ChatTargetsState::openSet(qint64 setlistId)
{
    if (m_opening || !registry())
        return;
    QString title;
    for (const SetlistResponse &set : valuesOf(registry()->read(setlistsApiProvider))) {
        if (set.id() == setlistId)
            title = set.title();
    }
    const auto resolver = registry()->read(conversationResolverProvider);
    if (const auto found = resolver->findSetlist(setlistId)) {
        choose(*found, title, setlistId);
        return;
    }
    if (m_board) {
        if (m_workspace)
            m_workspace->selectSetlist(setlistId);
        else
            Q_EMIT setlistChosen(setlistId);
        return;
    }
    // The lambda is itself a coroutine and reads its captured id from the closure, so the closure
    // has to outlive the task. open() ensures that by keeping `resolve` in its own frame.
    Resolve resolve =
        [setlistId](ProviderContainer &container) -> QCoro::Task<ConversationSummaryResponse> {
        const auto resolver = container.read(conversationResolverProvider);
        auto resolving = resolver->resolveSetlist(setlistId);
        co_return co_await resolving;
    };
    // Dropping the returned task does not cancel it: a QCoro coroutine starts at once and runs on
    // by itself. m_opening is therefore already set when this call returns, and a second tap is
    // refused by the check at the top.
    auto opening = open(std::move(resolve), title, setlistId);
    static_cast<void>(opening);
}

// Unlike a set, an organisation goes through the resolver on the board as well, and no set id is
// passed on.
void ChatTargetsState::openOrganization(qint64 organizationId)
{
    if (m_opening || !registry())
        return;
    QString title;
    for (const OrganizationResponse &organization :
         valuesOf(registry()->read(chatTargetOrganizationsProvider))) {
        if (organization.id() == organizationId)
            title = organization.name();
    }
    Resolve resolve =
        [organizationId](ProviderContainer &container) -> QCoro::Task<ConversationSummaryResponse> {
        const auto resolver = container.read(conversationResolverProvider);
        auto resolving = resolver->resolveOrganization(organizationId);
        co_return co_await resolving;
    };
    auto opening = open(std::move(resolve), title, std::nullopt);
    static_cast<void>(opening);
}

// Looks the person up by user id, the same id memberItem gives out. Each user appears once in the
// source, so at most one entry supplies the title.
void ChatTargetsState::openMember(qint64 userId)
{
    if (m_opening || !registry())
        return;
    QString title;
    for (const ChatTargetMember &member : valuesOf(registry()->read(chatTargetMembersProvider))) {
        if (member.member.userId() == userId)
            title = member.member.displayName();
    }
    Resolve resolve =
        [userId](ProviderContainer &container) -> QCoro::Task<ConversationSummaryResponse> {
        const auto resolver = container.read(conversationResolverProvider);
        auto resolving = resolver->resolveDirectMessage(userId);
        co_return co_await resolving;
    };
    auto opening = open(std::move(resolve), title, std::nullopt);
    static_cast<void>(opening);
}

// Takes its parameters by value because callers drop the task and return: copies live in the
// coroutine's frame until it ends, while references to the callers' locals would dangle after the
// first suspension.
QCoro::Task<> ChatTargetsState::open(Resolve resolve, QString fallbackTitle,
                                     std::optional<qint64> setlistId)
{
    m_opening = true;
    Q_EMIT changed();
    // Taken before the wait, since this object may be destroyed during it and its members can then
    // no longer be read. The QPointers turn null if their targets go, and `alive` tells whether
    // `this` may still be used.
    QPointer<ProviderContainer> container = registry();
    QPointer<ChatsWorkspaceState> workspace = m_workspace;
    auto alive = aliveGuard();
    try {
        auto resolving = resolve(*container);
        const ConversationSummaryResponse summary = co_await resolving;
        // The board hands the conversation to its workspace even when it closed meanwhile.
        if (alive)
            choose(summary, fallbackTitle, setlistId);
        else if (workspace)
            workspace->selectConversation(QVariant::fromValue(summary));
    } catch (...) {
        // With the task dropped by the callers, an exception would reach nobody, so it ends as a
        // toast. The toast goes through the container and appears even if this object has gone;
        // just the reset of m_opening, which allows another try, needs the object alive.
        const std::exception_ptr failure = std::current_exception();
        if (container)
            container->notifier(appToastProvider)
                .showErrorToast(
                    buildApiErrorMessage(failure, Tr::t(u"chat.load_error"_s), appTextLookup()));
        if (alive) {
            m_opening = false;
            Q_EMIT changed();
        }
    }
}

} // namespace melodeck
