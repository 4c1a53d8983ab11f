/*
 * Drives one result card: setters store the inputs, recompute() folds them into m_view, and most
 * getters just read that view. The actions run as detached coroutines that raise a busy flag,
 * await a repository, the editor or the host, and touch the card again only after checking a
 * QPointer, since it may be destroyed meanwhile. A song fetched or handed over later is kept in
 * m_savedSong beside the song input and dropped when the result or song input is replaced. The
 * edit right comes from a policy subscription that watchPolicy() renews when the organization
 * changes.
 */
#include "features/song_import/screens/import_result_card_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_open_workflows.h"
#include "features/library/song_repository.h"
#include "features/song_import/screens/import_result_card_host.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"
#include "shell/main_screen/detached.h"
#include "shell/ports/song_editor_port.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

ImportResultCardState::ImportResultCardState(QObject *parent) : ScreenState(parent) {}

ImportResultCardState::~ImportResultCardState() = default;

void ImportResultCardState::componentComplete()
{
    // An explicit setExpanded() call during creation wins over the default: expanded set to false
    // with initiallyExpanded true stays folded.
    if (!m_expandedSet)
        m_expanded = m_initiallyExpanded;
    // Runs before the base class completes, so whatever that sets off already finds m_view filled
    // from the inputs.
    recompute();
    ScreenState::componentComplete();
}

void ImportResultCardState::attached()
{
    // keyText() reads the notation on each call, so a new notation needs no recompute(), only the
    // signal that makes bindings ask again.
    listen(chordNotationProvider, [this](auto &, auto &) { emit changed(); });
    // Setters that ran before there was a registry left watchPolicy() without effect; this call
    // catches up.
    watchPolicy();
    emit changed();
}

// --- inputs -------------------------------------------------------------------------------

QVariant ImportResultCardState::resultValue() const
{
    return m_result ? QVariant::fromValue(*m_result) : QVariant();
}

void ImportResultCardState::setResultValue(const QVariant &value)
{
    std::optional<SongImportResultItem> result;
    // The type must match exactly, without conversion; anything else, an invalid value included,
    // clears the result.
    if (value.metaType() == QMetaType::fromType<SongImportResultItem>())
        result = value.value<SongImportResultItem>();
    // Another result drops the copy the card fetched.
    if (m_result.has_value() != result.has_value() || (m_result && !m_result->sameAs(*result)))
        m_savedSong.reset();
    // Stored even when it counts as the same result, in which case the fetched song survives.
    m_result = std::move(result);
    recompute();
    emit inputsChanged();
}

QVariant ImportResultCardState::songValue() const
{
    return m_song ? QVariant::fromValue(*m_song) : QVariant();
}

void ImportResultCardState::setSongValue(const QVariant &value)
{
    std::optional<SongResponse> song;
    if (value.metaType() == QMetaType::fromType<SongResponse>())
        song = value.value<SongResponse>();
    // Only a song sharing its data with the present one counts as the same, and both must exist
    // for that. Any other assignment drops the fetched copy, so it can't hide the newer input.
    const bool same = song && m_song && song->sharesDataWith(*m_song);
    if (!same)
        m_savedSong.reset();
    m_song = std::move(song);
    recompute();
    // The organization is worked out from the song as well as from the explicit id, so a new song
    // may call for another policy.
    watchPolicy();
    emit inputsChanged();
}

QString ImportResultCardState::badgeType() const
{
    return songImportBadgeTypeName(m_badgeType);
}

void ImportResultCardState::setBadgeType(const QString &type)
{
    const SongImportBadgeType next = songImportBadgeTypeFromName(type);
    // Setting the same type again must stop here, or it would fold a reviewed card the user has
    // opened.
    if (next == m_badgeType)
        return;
    // Becoming reviewed folds the card.
    if (next == SongImportBadgeType::reviewed)
        m_expanded = false;
    m_badgeType = next;
    recompute();
    emit inputsChanged();
}

QVariant ImportResultCardState::organizationIdValue() const
{
    return m_organizationId ? QVariant(*m_organizationId) : QVariant();
}

void ImportResultCardState::setOrganizationIdValue(const QVariant &value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    // Null, invalid and unconvertible values all mean no organization: "12" gives 12, while "abc"
    // leaves ok false and gives nullopt.
    m_organizationId = value.isValid() && !value.isNull() && ok ? std::optional(id) : std::nullopt;
    watchPolicy();
    emit inputsChanged();
}

void ImportResultCardState::setHost(QObject *host)
{
    m_host = host;
    // Whether a host exists is itself an input of the view, so the view is rebuilt.
    recompute();
    emit inputsChanged();
}

ImportResultCardHost *ImportResultCardState::cardHost() const
{
    // The interface isn't a QObject, hence the dynamic_cast. It gives null for an object that
    // doesn't implement the interface and for a host already destroyed, and the card then acts
    // alone.
    return dynamic_cast<ImportResultCardHost *>(m_host.data());
}

void ImportResultCardState::setExpanded(bool expanded)
{
    // Recorded before the equality check, because asking for the value already held is still a
    // choice that componentComplete() has to respect.
    m_expandedSet = true;
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    emit changed();
}

void ImportResultCardState::recompute()
{
    // The view is rebuilt whole from these six values. Code that changes one of them has to call
    // recompute() afterwards, or the getters go on returning the old view.
    m_view = importResultCardView({m_result, m_song, m_savedSong, m_badgeType,
                                   m_reviewedByNotationDecision, cardHost() != nullptr});
    emit changed();
}

void ImportResultCardState::watchPolicy()
{
    // The policy can only be watched through the registry; attached() calls again.
    if (!registry())
        return;
    const auto organization = importResultCardOrganization(m_organizationId, m_song);
    // Nothing to do if this organization is already being watched, or if there was none and still
    // is none. Without this check each new song of the same organization would reset the right and
    // listen afresh.
    if (organization == m_policyOrganization && (static_cast<bool>(m_policy) || !organization))
        return;
    m_policyOrganization = organization;
    // The old right goes before the new policy arrives: on a move from organization 5 to 7,
    // canEdit() is false until 7 has answered, rather than repeating the answer for 5.
    m_policyCanEdit.reset();
    m_policy = {};
    if (!organization)
        return;
    // The callback holds a guarded pointer, so a call after the card's destruction does nothing.
    QPointer<ImportResultCardState> self(this);
    m_policy = registry()->listen(
        organizationAccessPolicyProvider(*organization),
        [self](auto &, const AsyncValue<OrganizationAccessPolicy> &policy) {
            if (!self)
                return;
            // Loading or failed counts as no right.
            self->m_policyCanEdit = policy.hasValue() && !policy.hasError()
                                        ? std::optional(policy.value().canEditSongs())
                                        : std::nullopt;
            emit self->changed();
        },
        true);
}

// --- derived ------------------------------------------------------------------------------

QString ImportResultCardState::keyText() const
{
    if (!m_view.originalKey)
        return {};
    // The notation can't be read without a registry, so the key is shown as stored.
    if (!registry())
        return *m_view.originalKey;
    const ChordNotation notation = registry()->read(chordNotationProvider);
    return registry()
        ->read(chordRenderingProvider)
        .format(m_view.originalKey, notation.system, notation.style);
}

QVariant ImportResultCardState::currentSongValue() const
{
    return m_view.currentSong ? QVariant::fromValue(*m_view.currentSong) : QVariant();
}

QVariant ImportResultCardState::validationValue() const
{
    return m_view.validation ? QVariant::fromValue(*m_view.validation) : QVariant();
}

QVariantList ImportResultCardState::segmentsValue() const
{
    QVariantList list;
    for (const SongNotationSegment &segment : m_view.segments)
        list.append(QVariant::fromValue(segment));
    return list;
}

QColor ImportResultCardState::confidenceColor() const
{
    // Without a confidence the color is an invalid QColor, not black.
    return m_view.confidence ? QColor::fromRgba(m_view.confidence->color) : QColor();
}

QVariantList ImportResultCardState::unmappedChords() const
{
    QVariantList list;
    for (const SongImportUnmappedChord &chord : m_view.unmappedChords)
        list.append(QVariantMap{{u"chord"_s, chord.chord()},
                                {u"line"_s, chord.line().value_or(QString()).trimmed()}});
    return list;
}

QString ImportResultCardState::shownBadge() const
{
    return songImportBadgeTypeName(m_view.shownBadge);
}

bool ImportResultCardState::canEdit() const
{
    // A song outside an organization has no policy to ask and may be edited.
    if (!importResultCardOrganization(m_organizationId, m_song))
        return true;
    // An empty right, as while the policy loads or after it failed, counts as no.
    return m_policyCanEdit.value_or(false);
}

// --- actions ------------------------------------------------------------------------------

void ImportResultCardState::toggle()
{
    if (m_view.expandable)
        setExpanded(!m_expanded);
}

void ImportResultCardState::showFailure(std::exception_ptr failure)
{
    // Without a registry there is no notifier to show the toast, and the failure is dropped.
    if (registry())
        registry()
            ->notifier(appToastProvider)
            .showErrorToast(
                buildApiErrorMessage(failure, Tr::t(u"api_errors.generic"_s), appTextLookup()));
}

void ImportResultCardState::openSong()
{
    if (m_isOpening || m_isNotationBusy)
        return;
    // With a host the card only passes the request on; m_isOpening stays false on this path, and
    // runOpen() serves the card that stands alone.
    if (ImportResultCardHost *host = cardHost()) {
        host->openCardSong(m_view.songId, m_neededReview);
        return;
    }
    runDetached(runOpen());
}

QCoro::Task<> ImportResultCardState::runOpen()
{
    QPointer<ImportResultCardState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // Raised before the first suspension, so a second tap during the load is turned away in
    // openSong().
    m_isOpening = true;
    emit changed();
    // Copied because the result or song input may change while the load is pending.
    const qint64 songId = m_view.songId;
    // A failure is kept and shown after the try block, so success and failure share one check of
    // self and one reset of the flag.
    std::exception_ptr failure;
    try {
        auto loading = container->read(songRepositoryProvider)->getSong(songId);
        const SongResponse song = co_await loading;
        if (self && container) {
            // The card knows no neighboring songs, so the list holds this song alone. The callback
            // runs later, perhaps after the card is gone, and so checks self again.
            SongOpenRequest request{song, {song}, true, [self](qint64 id) -> QCoro::Task<> {
                                        if (!self)
                                            co_return;
                                        auto reloading = self->reloadSavedSong(id);
                                        co_await reloading;
                                    }};
            // Open and let go: the card's busy flag covers the load only.
            runDetached(openSongFromList(*container, std::move(request)));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Members may be touched below only if the card still exists.
    if (!self)
        co_return;
    if (failure)
        showFailure(failure);
    m_isOpening = false;
    emit changed();
}

void ImportResultCardState::editSong()
{
    if (m_isEditing || m_isNotationBusy)
        return;
    runDetached(runEdit());
}

QCoro::Task<> ImportResultCardState::runEdit()
{
    QPointer<ImportResultCardState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // Unlike m_isOpening, this flag stays up through the whole edit: the load, the open editor,
    // the reload and the host's reaction.
    m_isEditing = true;
    emit changed();
    const qint64 songId = m_view.songId;
    std::exception_ptr failure;
    try {
        auto loading = container->read(songRepositoryProvider)->getSong(songId);
        const SongResponse song = co_await loading;
        if (self && container) {
            const SongEditorPort editor = container->read(songEditorPortProvider);
            SongEditRequest request{song, std::nullopt, std::nullopt};
            auto editing = editor.openSongEditor(*container, request);
            const bool saved = co_await editing;
            // An editor that reports no save leaves the card and its host as they were.
            if (saved && self) {
                auto reloading = reloadSavedSong(song.id());
                co_await reloading;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        showFailure(failure);
    m_isEditing = false;
    emit changed();
}

// Fetches the song again after an edit, shows it and then tells the host. A failed load is thrown
// to the awaiting caller; runEdit() turns it into a toast.
QCoro::Task<> ImportResultCardState::reloadSavedSong(qint64 songId)
{
    QPointer<ImportResultCardState> self(this);
    if (!registry())
        co_return;
    auto loading = registry()->read(songRepositoryProvider)->getSong(songId);
    const SongResponse song = co_await loading;
    if (!self)
        co_return;
    // The card's own view is brought up to date before the host is told, so it doesn't depend on
    // how long the host takes or whether it fails.
    m_savedSong = song;
    recompute();
    auto telling = tellEdited(songId);
    co_await telling;
}

QCoro::Task<> ImportResultCardState::tellEdited(qint64 songId)
{
    // A card without a host has no one to tell, and the task completes at once.
    if (ImportResultCardHost *host = cardHost()) {
        auto telling = host->cardSongEdited(songId, m_neededReview);
        co_await telling;
    }
}

void ImportResultCardState::markReviewed()
{
    // Marking is the host's work, so a card without one ignores the call.
    if (!cardHost() || m_isMarkingReviewed)
        return;
    runDetached(runMarkReviewed());
}

QCoro::Task<> ImportResultCardState::runMarkReviewed()
{
    QPointer<ImportResultCardState> self(this);
    m_isMarkingReviewed = true;
    emit changed();
    std::exception_ptr failure;
    try {
        // The host is looked up again here, as it is held only by a guarded pointer.
        if (ImportResultCardHost *host = cardHost()) {
            auto marking = host->markCardReviewed(m_view.songId);
            co_await marking;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        showFailure(failure);
    m_isMarkingReviewed = false;
    emit changed();
}

void ImportResultCardState::notationSongUpdated(const QVariant &value, bool decision)
{
    // The value comes from QML; one of another type is ignored, and without a registry the change
    // couldn't be spread.
    if (value.metaType() != QMetaType::fromType<SongResponse>() || !registry())
        return;
    const SongResponse song = value.value<SongResponse>();
    // Must come before recompute(), which can replace m_view.currentSong, because the old song is
    // passed along with the new one. Without an old song only the new one is sent.
    if (m_view.currentSong)
        propagateSongUpdated(*registry(), *m_view.currentSong, song);
    else
        propagateRealtimeSongUpdated(*registry(), song);
    m_savedSong = song;
    // Only a decision that leaves valid chords counts as a review and folds the card. A plain
    // update, or a decision with chords still invalid, leaves it open.
    if (decision && song.chordValidation().isValid()) {
        m_reviewedByNotationDecision = true;
        m_expanded = false;
    }
    recompute();
    // The host hears of decisions only; other notation updates stay between the card and the
    // propagation above.
    if (decision)
        runDetached(tellEdited(song.id()));
}

void ImportResultCardState::setNotationBusy(bool busy)
{
    if (busy == m_isNotationBusy)
        return;
    // While set, openSong() and editSong() return without acting.
    m_isNotationBusy = busy;
    emit changed();
}

} // namespace melodeck
