/*
 * Keeps the state behind the large set list board: filter inputs, the built board, its QML
 * sections and the set list open over it. Changes of search or date filter end in recompute, which
 * reads the collection and the organisations from the registry, builds a new board and compares it
 * with the previous one. Sections are rebuilt and announced only when that comparison finds a
 * difference, while the general change signal goes out on each run. The open set list is separate
 * state: its id, title and record are set and cleared together. Without a registry, recompute does
 * nothing.
 */
#include "features/setlists/screens/workspace/sets_workspace_screen_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/setlists/application/setlists_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString kDateFilterKey = u"sets_filter_date"_s;

QVariantList setlistRows(const QList<SetlistResponse> &setlists)
{
    QVariantList rows;
    rows.reserve(setlists.size());
    for (const SetlistResponse &setlist : setlists)
        rows.append(
            QVariantMap{{u"id"_s, setlist.id()}, {u"setlist"_s, QVariant::fromValue(setlist)}});
    return rows;
}

// Title and description are translation keys, not translated text. The count comes from the same
// list as the rows, so the two agree.
QVariantMap section(const QString &key, const QString &title, const QString &description, int icon,
                    bool past, const QList<SetlistResponse> &setlists)
{
    return {{u"key"_s, key},
            {u"titleKey"_s, title},
            {u"descriptionKey"_s, description},
            {u"icon"_s, icon},
            {u"past"_s, past},
            {u"count"_s, int(setlists.size())},
            {u"setlists"_s, setlistRows(setlists)}};
}

// What a tile shows of a set list, and what the collection's patches change.
bool sameTile(const SetlistResponse &a, const SetlistResponse &b)
{
    // The ids are compared as a list, so a changed order of participants counts as a difference
    // too.
    const auto participantIds = [](const SetlistResponse &setlist) {
        QList<qint64> ids;
        for (const ParticipantResponse &participant : setlist.participants())
            ids.append(participant.userId());
        return ids;
    };
    // This list decides whether tiles are refreshed: recompute keeps the old sections when it
    // finds no difference. A further field shown on a tile has to be compared here as well, or its
    // changes would not reach the screen.
    return a.id() == b.id() && a.updatedAt() == b.updatedAt() && a.title() == b.title() &&
           a.performanceDate() == b.performanceDate() && a.venueId() == b.venueId() &&
           a.organizationId() == b.organizationId() && a.setType() == b.setType() &&
           a.songCount() == b.songCount() && a.hasActiveSession() == b.hasActiveSession() &&
           a.unreadChatCount() == b.unreadChatCount() &&
           a.isChatParticipant() == b.isChatParticipant() && participantIds(a) == participantIds(b);
}

bool sameTiles(const QList<SetlistResponse> &a, const QList<SetlistResponse> &b)
{
    // The form with both end iterators gives false for lists of different length. Order matters,
    // so two tiles that swap places also count as a change.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), sameTile);
}

} // namespace

SetsWorkspaceScreenState::SetsWorkspaceScreenState(QObject *parent) : SetsScreenState(parent)
{
    m_isMobile = false;
}

// The stored date filter holds before the first board is built.
void SetsWorkspaceScreenState::attached()
{
    // Assigned directly, because setDateFilter would write the value back and recompute. With
    // nothing stored, the empty string reads as the filter for all.
    m_dateFilter = setWorkspaceDateFilterFromPreference(
        registry()->read(sharedPreferencesProvider)->getString(kDateFilterKey).value_or(QString()));
    SetsScreenState::attached();
}

QVariant SetsWorkspaceScreenState::openSetRecord() const
{
    // An invalid QVariant means that no record is at hand, which can be so even while a set list
    // is open by its id.
    return m_openSetRecord ? QVariant::fromValue(*m_openSetRecord) : QVariant();
}

QString SetsWorkspaceScreenState::dateFilterLabel() const
{
    switch (m_dateFilter) {
    case SetWorkspaceDateFilter::past:
        return Tr::t(u"sets.tab_past"_s);
    case SetWorkspaceDateFilter::upcoming:
        return Tr::t(u"sets.tab_upcoming"_s);
    case SetWorkspaceDateFilter::all:
        break;
    }
    return Tr::t(u"common.all"_s);
}

QString SetsWorkspaceScreenState::searchHint() const
{
    if (!m_scope)
        return Tr::t(u"sets.search_all"_s);
    const QString inSets = Tr::t(u"sets.search_sets"_s);
    if (*m_scope == personalWorkspaceScope)
        return Tr::t(u"common.search_within"_s,
                     {{u"search"_s, inSets}, {u"library"_s, Tr::t(u"common.personal"_s)}});
    // An organisation that is not among the accessible ones, or whose name is blank, falls back to
    // the general hint, so no text with a gap in it appears.
    for (const OrganizationResponse &organization : accessibleOrganizations()) {
        if (organization.id() != *m_scope)
            continue;
        const QString name = organization.name().trimmed();
        return name.isEmpty() ? inSets
                              : Tr::t(u"common.search_within"_s,
                                      {{u"search"_s, inSets}, {u"library"_s, name}});
    }
    return inSets;
}

QVariantList SetsWorkspaceScreenState::buildSections() const
{
    QVariantList list;
    // The other body kinds have no sections. The board and its kind must both be up to date before
    // this runs, as they are in recompute.
    if (m_bodyKind != u"sections"_s)
        return list;
    if (!m_board.upcoming.isEmpty())
        list.append(section(u"upcoming"_s, u"sets.tab_upcoming"_s, u"sets.upcoming_sets_desc"_s,
                            0xE108, false, m_board.upcoming));
    if (!m_board.unscheduled.isEmpty())
        list.append(section(u"unscheduled"_s, u"sets.unscheduled"_s, u"sets.unscheduled_desc"_s,
                            0xE10A, false, m_board.unscheduled));
    if (!m_board.past.isEmpty())
        list.append(section(u"past"_s, u"sets.past_sets"_s, u"sets.past_sets_desc"_s, 0xE19A, true,
                            m_board.past));
    return list;
}

void SetsWorkspaceScreenState::setSearchText(const QString &text)
{
    // Without this check, text written back unchanged would rebuild the board.
    if (text == m_search)
        return;
    m_search = text;
    recompute();
}

void SetsWorkspaceScreenState::setDateFilter(const QString &filter)
{
    // Comparing after parsing means that an unknown text counts as "all" and changes nothing if
    // that filter is already in force.
    const SetWorkspaceDateFilter chosen = setWorkspaceDateFilterFromPreference(filter);
    if (chosen == m_dateFilter)
        return;
    m_dateFilter = chosen;
    // Before the state is attached, the choice is held in memory only, and attached() then
    // replaces it with the stored one.
    if (registry())
        registry()
            ->read(sharedPreferencesProvider)
            ->setString(kDateFilterKey, setWorkspaceDateFilterPreference(chosen));
    recompute();
}

// The values are the strings that setDateFilter parses. Labels are translated at the time of the
// call, so a list kept by the caller does not follow a later change of language.
QVariantList SetsWorkspaceScreenState::dateFilterOptions() const
{
    return {QVariantMap{{u"value"_s, u"all"_s},
                        {u"label"_s, Tr::t(u"sets.scope_all_title"_s)},
                        {u"icon"_s, 0xE712}},
            QVariantMap{{u"value"_s, u"upcoming"_s},
                        {u"label"_s, Tr::t(u"sets.tab_upcoming"_s)},
                        {u"icon"_s, 0xE108}},
            QVariantMap{{u"value"_s, u"past"_s},
                        {u"label"_s, Tr::t(u"sets.tab_past"_s)},
                        {u"icon"_s, 0xE19A}}};
}

void SetsWorkspaceScreenState::recompute()
{
    if (!registry())
        return;
    const auto setlists = registry()->read(setlistsApiProvider);
    const auto organizations = registry()->read(accessibleOrganizationsProvider);
    // While the scope is still loading, a loaded collection is treated as not held, so no board
    // appears for a scope that may be about to change.
    const auto held = m_scopeLoading ? std::nullopt : setlists.valueOrNull();
    const bool stillLoading = m_scopeLoading || !setlists.hasValue() || !organizations.hasValue();
    // Takes the old board for the comparison below and leaves an empty one in its place. The
    // skeleton and error branches build no board, so visibleCount reads 0 there and not the old
    // number.
    const SetsBoard previous = std::exchange(m_board, SetsBoard());
    const QString previousKind = m_bodyKind;
    m_showControls = true;
    if (!held) {
        // An error shows only when there are no set lists to show: a collection that still holds a
        // value keeps its board despite a failure. A loading scope takes precedence over an error.
        m_bodyKind = !m_scopeLoading && (setlists.hasError() || organizations.hasError())
                         ? u"error"_s
                         : u"skeleton"_s;
        m_contentKey = m_bodyKind == u"error"_s ? u"error"_s : u"loading"_s;
    } else if (stillLoading && held->isEmpty()) {
        // An empty collection is not yet proof of an empty board while the organisations have no
        // value, so the skeleton stays and the starter does not flash up.
        m_bodyKind = u"skeleton"_s;
        m_contentKey = u"loading"_s;
    } else {
        // Organisations without a value give an empty id set; until they arrive, only set lists
        // without an organisation pass.
        SetsBoardInput input;
        input.setlists = *held;
        for (const OrganizationResponse &organization :
             organizations.valueOrNull().value_or(QList<OrganizationResponse>()))
            input.organizationIds.insert(organization.id());
        input.search = m_search;
        input.scope = m_scope;
        input.dateFilter = m_dateFilter;
        // The registry's clock gives the moment, and its local day matches the local days that the
        // board compares against.
        input.today = registry()->clock().now().toLocalTime().date();
        m_board = buildSetsBoard(input);
        m_bodyKind = m_board.bodyKind;
        m_contentKey = m_board.contentKey;
        m_showControls = m_board.showControls;
    }
    watchPolicies(m_board.upcoming + m_board.unscheduled + m_board.past);
    // The kind is compared as well as the tiles, because a move from "skeleton" to "starter"
    // leaves all three lists empty and equal.
    const bool sectionsDiffer = previousKind != m_bodyKind ||
                                !sameTiles(previous.upcoming, m_board.upcoming) ||
                                !sameTiles(previous.unscheduled, m_board.unscheduled) ||
                                !sameTiles(previous.past, m_board.past);
    // Rebuilt before either signal, so a handler that reads the sections finds the new ones.
    if (sectionsDiffer)
        m_sections = buildSections();
    syncUnifiedScope();
    Q_EMIT changed();
    if (sectionsDiffer)
        Q_EMIT sectionsChanged();
}

// All three fields are replaced together, so a title or record from the set list opened before
// cannot stand beside the new id. Without a summary the detail opens by id alone, with an empty
// title.
void SetsWorkspaceScreenState::openDetail(qint64 id, const std::optional<SetlistResponse> &summary)
{
    m_openSetId = id;
    m_openSetRecord = summary;
    m_openSetTitle = summary ? std::optional(summary->title()) : std::nullopt;
    clearSelectionMode();
    Q_EMIT changed();
}

void SetsWorkspaceScreenState::openExternalSetlist(std::optional<qint64> id)
{
    // No width condition: the board is only made for the large layout.
    std::optional<SetlistResponse> record;
    // The pending record is used only if its id matches. With id 7 and a record of set 5, the
    // detail opens for 7 without a record.
    if (id && m_pendingSetlist.canConvert<SetlistResponse>() &&
        m_pendingSetlist.value<SetlistResponse>().id() == *id)
        record = m_pendingSetlist.value<SetlistResponse>();
    if (id)
        openDetail(*id, record);
    else
        clearOpenSet();
}

void SetsWorkspaceScreenState::clearOpenSet()
{
    // Callers may clear without asking first; with nothing open, no change is signalled.
    if (!m_openSetId)
        return;
    m_openSetId.reset();
    m_openSetTitle.reset();
    m_openSetRecord.reset();
    Q_EMIT changed();
}

void SetsWorkspaceScreenState::closeSetDetail()
{
    clearOpenSet();
}

void SetsWorkspaceScreenState::setOrganizationScope(const QVariant &scope)
{
    if (idFromVariant(scope) != m_scope)
        setScopeOrganizationId(scope);
}

void SetsWorkspaceScreenState::resetView()
{
    clearOpenSet();
    clearSelectionMode();
}

void SetsWorkspaceScreenState::longPressInSelectionMode(qint64 id)
{
    // In selection mode a long press only adds: on a set list already selected it does nothing,
    // and does not deselect it.
    if (m_selected.contains(id))
        return;
    m_selected.append(id);
    changeSelection();
}

void SetsWorkspaceScreenState::handleAccessLoss(const OrganizationAccessLoss &loss)
{
    const bool scopeLost = m_scope == loss.organizationId;
    const bool selectionTouched =
        std::any_of(m_selected.cbegin(), m_selected.cend(),
                    [&](qint64 id) { return loss.setlistIds.contains(id); });
    // Without a record the organisation is unknown, so the check has only the set list's id to go
    // by.
    const bool openTouched =
        m_openSetId &&
        loss.affectsSetlist(m_openSetId,
                            m_openSetRecord ? m_openSetRecord->organizationId() : std::nullopt);
    if (!scopeLost && !selectionTouched && !openTouched)
        return;
    // The work is put off, so the lambda captures the three results by value; the loss is only a
    // reference and may be gone by then. The cast relies on the callback being handed this same
    // object.
    afterFrame([scopeLost, selectionTouched, openTouched](SetsScreenState &base) {
        auto &self = static_cast<SetsWorkspaceScreenState &>(base);
        // A lost scope returns to all and ends there. The open set list and the selection are
        // cleared one by one only when the scope itself remains.
        if (scopeLost) {
            self.setScopeOrganizationId(QVariant());
            return;
        }
        if (openTouched)
            self.clearOpenSet();
        if (selectionTouched)
            self.clearSelectionMode();
    });
}

// A null failure means success. The registry is used unchecked, so this must run while the state
// is attached.
void SetsWorkspaceScreenState::finishDelete(const QList<qint64> &ids, std::exception_ptr failure)
{
    auto &toasts = registry()->notifier(appToastProvider);
    if (failure) {
        // The selection stays for another attempt.
        toasts.showErrorToast(
            buildApiErrorMessage(failure, Tr::t(u"common.generic_error"_s), appTextLookup()));
        return;
    }
    // The detail closes only if its own set list was deleted: with 7 open, deleting 3 and 7 closes
    // it, while deleting 3 alone leaves it open.
    if (m_openSetId && ids.contains(*m_openSetId))
        clearOpenSet();
    clearSelectionMode();
    toasts.showSuccessToast(Tr::t(u"sets.delete_success"_s));
}

} // namespace melodeck
