/*
 * Feeds the slideshow status row from four providers belonging to one organization and set list.
 * Their states are gathered into one MediaStatusInputs, from which mediaStatusLine picks text,
 * colour, icon and action. The chosen line is not stored: the getters gather the inputs again when
 * read, so a provider's change needs no more than a `changed` signal. What is kept here is the two
 * ids, the save-action flag, the subscriptions and a short "just saved" mark with its timer. An id
 * change or attaching rebuilds the subscriptions as a whole.
 */
#include "features/presentation_cockpit/inspector/media_status_bar_state.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

MediaStatusBarState::MediaStatusBarState(QObject *parent) : ScreenState(parent) {}

MediaStatusBarState::~MediaStatusBarState() = default;

void MediaStatusBarState::attached()
{
    // Made before resubscribe, whose save listener starts the timer without testing for null.
    m_savedTimer = std::make_unique<ClockTimer>(registry()->clock());
    resubscribe();
}

void MediaStatusBarState::setSetlistId(qint64 id)
{
    if (id == m_setlistId)
        return;
    m_setlistId = id;
    // The ids arrive one at a time. With set list 7 given and the organization still 0, this call
    // subscribes to nothing; the organization's setter then does the real work.
    resubscribe();
}

void MediaStatusBarState::setOrganizationId(qint64 id)
{
    if (id == m_organizationId)
        return;
    m_organizationId = id;
    resubscribe();
}

void MediaStatusBarState::setShowSaveAction(bool show)
{
    if (show == m_showSaveAction)
        return;
    m_showSaveAction = show;
    Q_EMIT changed();
}

void MediaStatusBarState::resubscribe()
{
    // The former set list's subscriptions go first, also when the ids turn out unusable and the
    // method returns early, so its changes no longer reach this bar.
    m_uploads = {};
    m_slideshow = {};
    m_presentation = {};
    m_policy = {};
    // The mark belongs to the former set list; kept, it could show the new one as just saved.
    m_justSaved = false;
    if (!registry() || m_organizationId <= 0 || m_setlistId <= 0) {
        Q_EMIT changed();
        return;
    }
    const PresentationSetlistKey key{m_organizationId, m_setlistId};
    m_slideshow =
        registry()->listen(presentationMediaControllerProvider(key),
                           [this](const std::optional<PresentationMediaState> &previous,
                                  const PresentationMediaState &next) {
                               // Read inside the callback, so the comparison uses the draft slides
                               // of this moment, not those at subscribing.
                               const auto &slides =
                                   registry()
                                       ->read(lyricsPresentationNotifierProvider(m_setlistId))
                                       .draftCustomSlides();
                               // Looks for the step from saving to not saving, which needs a
                               // previous state. A failed save does not count, nor does one during
                               // which the slides were edited: hasChanges is then still true and
                               // the line goes to "unsaved".
                               if (previous && previous->isSaving && !next.isSaving &&
                                   !next.error && !next.hasChanges(slides)) {
                                   m_justSaved = true;
                                   // The timer goes with the bar, so a late one changes nothing.
                                   m_savedTimer->start(2s, [this] {
                                       m_justSaved = false;
                                       Q_EMIT changed();
                                   });
                               }
                               Q_EMIT changed();
                           });
    // The draft slides decide whether there are unsaved changes, so an edit to them must refresh
    // the bar too.
    m_presentation = registry()->subscribe(lyricsPresentationNotifierProvider(m_setlistId),
                                           [this] { Q_EMIT changed(); });
    m_policy = registry()->subscribe(organizationAccessPolicyProvider(m_organizationId),
                                     [this] { Q_EMIT changed(); });
    m_uploads =
        registry()->subscribe(presentationMediaUploadProvider(key), [this] { Q_EMIT changed(); });
    Q_EMIT changed();
}

MediaStatusInputs MediaStatusBarState::inputs() const
{
    // Without a registry or usable ids the defaults stay, and canEdit being false makes the line
    // the grey read-only one.
    MediaStatusInputs in;
    in.showSaveAction = m_showSaveAction;
    in.justSaved = m_justSaved;
    if (!registry() || m_organizationId <= 0 || m_setlistId <= 0)
        return in;
    const PresentationSetlistKey key{m_organizationId, m_setlistId};
    const auto policy = registry()->read(organizationAccessPolicyProvider(m_organizationId));
    // A policy that is still loading or has failed gives no right to edit, even if it holds an
    // older value beside the error.
    in.canEdit = policy.hasValue() && !policy.hasError() && policy.value().canEditSetlists();
    const PresentationMediaState slideshow =
        registry()->read(presentationMediaControllerProvider(key));
    in.hasRemoteConflict = slideshow.hasRemoteConflict;
    in.isLoaded = slideshow.isLoaded;
    in.isLoading = slideshow.isLoading;
    in.slideshowSaving = slideshow.isSaving;
    in.slideshowFailed = bool(slideshow.error);
    in.changed = slideshow.hasChanges(
        registry()->read(lyricsPresentationNotifierProvider(m_setlistId)).draftCustomSlides());
    const PresentationMediaUploadState uploads =
        registry()->read(presentationMediaUploadProvider(key));
    in.uploadHasItems = !uploads.items.isEmpty();
    in.uploadSaving = uploads.isSaving;
    in.uploadFailed = bool(uploads.error);
    in.uploadHasPendingFiles = uploads.hasPendingFiles();
    return in;
}

QString MediaStatusBarState::text() const
{
    return Tr::t(line().textKey);
}

QColor MediaStatusBarState::color() const
{
    return QColor::fromRgba(line().color);
}

QString MediaStatusBarState::icon() const
{
    switch (line().icon) {
    case MediaStatusLine::Icon::info:
        return u"info"_s;
    case MediaStatusLine::Icon::warning:
        return u"warning"_s;
    case MediaStatusLine::Icon::progress:
        return u"progress"_s;
    case MediaStatusLine::Icon::pencil:
        return u"pencil"_s;
    case MediaStatusLine::Icon::check:
        return u"check"_s;
    }
    // Reached just for a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new icon is not handled.
    return u"info"_s;
}

QString MediaStatusBarState::actionLabel() const
{
    // Taken once, because each line() call reads the providers anew.
    const MediaStatusLine shown = line();
    return shown.actionKey.isEmpty() ? QString() : Tr::t(shown.actionKey);
}

bool MediaStatusBarState::showsSaveButton() const
{
    const MediaStatusInputs in = inputs();
    // The save button gives way to the line's own action: during a conflict the row offers reload,
    // after a failure retry, and never a second button beside them.
    return in.showSaveAction && in.canEdit &&
           mediaStatusLine(in).action == MediaStatusLine::Action::none;
}

QString MediaStatusBarState::action() const
{
    switch (line().action) {
    case MediaStatusLine::Action::none:
        return QString();
    case MediaStatusLine::Action::reload:
        return u"reload"_s;
    case MediaStatusLine::Action::retrySave:
        return u"save"_s;
    case MediaStatusLine::Action::retryLoad:
        return u"load"_s;
    }
    return QString();
}

void MediaStatusBarState::load()
{
    if (!registry() || m_organizationId <= 0)
        return;
    // The returned handle is not waited for; progress and failure come back through the slideshow
    // subscription.
    auto loading =
        registry()
            ->notifier(presentationMediaControllerProvider({m_organizationId, m_setlistId}))
            .load();
    Q_UNUSED(loading);
}

} // namespace melodeck
