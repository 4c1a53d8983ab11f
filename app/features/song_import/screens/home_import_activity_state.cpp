/*
 * Drives the home card for the current import. The card's getters read the import and
 * imported-songs providers afresh and keep no import data here; a change in either provider emits
 * changed(), which makes QML read them again. A tap goes through handleAction(), which works out
 * the action from the current state and hands it to runAction(), while dismiss() names its action
 * directly. The details, view-songs and dismiss actions first acknowledge the import and then
 * reset the import state.
 */
#include "features/song_import/screens/home_import_activity_state.h"

#include "async/clock_timer.h"
#include "features/library/paged_songs_notifier.h"
#include "features/song_import/application/import_review_workflows.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_notifier.h"
#include "features/song_import/screens/import_page_navigation.h"
#include "platform_providers.h"
#include "registry/provider_container.h"
#include "shell/main_screen/detached.h"
#include "shell/main_screen/shell_navigator.h"

#include <QColor>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

HomeImportActivityState::HomeImportActivityState(QObject *parent) : ScreenState(parent) {}

HomeImportActivityState::~HomeImportActivityState() = default;

void HomeImportActivityState::attached()
{
    m_secondImpact = std::make_unique<ClockTimer>(registry()->clock());
    listen(songImportProvider,
           [this](const std::optional<SongImportState> &previous, const SongImportState &next) {
               // The haptic belongs to the step from not ended to ended, so further updates of an
               // ended import stay silent. A missing previous state counts as not ended. An import
               // that runs again after a retry signals its next end as well.
               const bool wasTerminal = previous && isTerminalImportUiStatus(previous->status);
               if (!wasTerminal && isTerminalImportUiStatus(next.status))
                   playTerminalHaptic(next.status);
               emit changed();
           });
    listen(importedSongsProvider, [this](auto &, auto &) { emit changed(); });
    // Bindings evaluated without a registry got the defaults, such as a hidden, empty card; this
    // makes them read the real state.
    emit changed();
}

void HomeImportActivityState::playTerminalHaptic(SongImportUiStatus status)
{
    const auto haptics = registry()->read(hapticsProvider);
    if (status == SongImportUiStatus::failed) {
        haptics->heavyImpact();
        return;
    }
    haptics->lightImpact();
    // The callback holds its own haptics handle instead of `this`, so it needs nothing from this
    // object when it fires.
    m_secondImpact->start(90ms, [haptics] { haptics->mediumImpact(); });
}

bool HomeImportActivityState::isVisible() const
{
    return registry() && registry()->read(songImportProvider).status != SongImportUiStatus::idle;
}

QString HomeImportActivityState::identity() const
{
    // Whatever is not running is "terminal", including idle and a missing registry, so the value
    // is meaningful only while isVisible() is true.
    return registry() && registry()->read(songImportProvider).isRunning() ? u"processing"_s
                                                                          : u"terminal"_s;
}

QList<qint64> HomeImportActivityState::reviewIds(const SongImportState &state) const
{
    // Worked out from the import state alone. It is the answer when no batch can be looked up, for
    // want of a registry or an import id; otherwise it goes along with the lookup result as the
    // second choice.
    const QList<qint64> fallback = songsImportReviewIds(state, false);
    if (!registry() || !state.currentImportId())
        return fallback;
    const ImportedSongsState imported = registry()->read(importedSongsProvider);
    return songsImportBatchReviewIds(imported.reviewBatches.find(*state.currentImportId()),
                                     fallback);
}

QVariantMap HomeImportActivityState::card() const
{
    if (!registry())
        return {};
    const SongImportState state = registry()->read(songImportProvider);
    const HomeImportCardView view = homeImportCardView(state, reviewIds(state));
    QVariantList metrics;
    for (const ImportFocusMetric &metric : view.metrics)
        metrics.append(QVariantMap{{u"icon"_s, metric.icon},
                                   {u"label"_s, metric.label},
                                   {u"color"_s, QColor::fromRgba(metric.color)}});
    return {{u"running"_s, view.running},
            {u"eyebrow"_s, view.eyebrow},
            {u"title"_s, view.title},
            {u"message"_s, view.message},
            {u"accent"_s, QColor::fromRgba(view.accent)},
            {u"icon"_s, view.icon},
            {u"progress"_s, view.progress},
            {u"metrics"_s, metrics},
            {u"actionLabel"_s, view.actionLabel},
            {u"kind"_s, homeImportActionKindName(view.kind)},
            {u"hasTap"_s, view.hasTap},
            {u"hasDismiss"_s, view.hasDismiss}};
}

void HomeImportActivityState::handleAction()
{
    if (!registry())
        return;
    const SongImportState state = registry()->read(songImportProvider);
    // The kind is derived again from the state at the moment of the tap, with the same review ids
    // the card uses, and not taken from what QML last displayed.
    runDetached(runAction(state, songsImportActionKind(state, reviewIds(state))));
}

void HomeImportActivityState::dismiss()
{
    if (!registry())
        return;
    runDetached(runAction(registry()->read(songImportProvider), HomeImportActionKind::dismiss));
}

QCoro::Task<> HomeImportActivityState::acknowledgeImport(SongImportState state)
{
    if (!registry())
        co_return;
    // Without an import id there is nothing to acknowledge, and the callers go on with their next
    // step.
    if (const auto id = state.currentImportId()) {
        auto acknowledging =
            acknowledgeImportNotification(ImportWorkflowCaller::of(*registry(), this), *id);
        co_await acknowledging;
    }
}

// `state` is taken by value, so the coroutine owns a snapshot: ids and songs read from it after an
// await, or after reset(), are still those of the import that was acted on.
QCoro::Task<> HomeImportActivityState::runAction(SongImportState state, HomeImportActionKind kind)
{
    // Both pointers turn null if their object is destroyed while the coroutine is suspended, which
    // is why they are tested again after an await before further use.
    QPointer<HomeImportActivityState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const std::optional<qint64> importId = state.currentImportId();
    switch (kind) {
    case HomeImportActionKind::review: {
        auto opening = openReview(state);
        co_await opening;
        co_return;
    }
    case HomeImportActionKind::retry: {
        auto retrying = container->notifier(songImportProvider).retry();
        co_await retrying;
        co_return;
    }
    case HomeImportActionKind::details: {
        auto acknowledging = acknowledgeImport(state);
        co_await acknowledging;
        if (!self || !container)
            co_return;
        // The id comes from the snapshot, so clearing the issue and opening the page both concern
        // the acknowledged import, even if another has started meanwhile.
        if (importId)
            container->notifier(importedSongsProvider).dismissImportIssue(*importId);
        container->notifier(songImportProvider).reset();
        if (importId) {
            auto showing = openImportDetailsPage(*container, *importId);
            co_await showing;
        }
        co_return;
    }
    case HomeImportActionKind::viewSongs: {
        auto acknowledging = acknowledgeImport(state);
        co_await acknowledging;
        if (!self || !container)
            co_return;
        // The detail takes precedence over the import summary; with neither, the songs are shown
        // without an organization.
        const auto organization = state.detail   ? state.detail->organizationId()
                                  : state.import ? state.import->organizationId()
                                                 : std::nullopt;
        // This request has to be in place before popToFirst() below brings the main screen to the
        // top, where it is answered.
        container->notifier(importedSongsProvider)
            .showImportedSongs(songsImportSongIds(state), organization,
                               songsImportReviewIds(state, false));
        // Invalidates the whole family and not one key, so the refresh is not limited to a single
        // variant of the song list.
        container->invalidateFamily(&pagedSongsProvider);
        container->notifier(songImportProvider).reset();
        // The main screen answers the songs-tab request once it is on top again.
        container->read(shellNavigatorProvider)->popToFirst();
        co_return;
    }
    case HomeImportActionKind::dismiss: {
        auto acknowledging = acknowledgeImport(state);
        co_await acknowledging;
        // Reset waits for the acknowledgement and is skipped if this object or the container has
        // gone in the meantime.
        if (self && container)
            container->notifier(songImportProvider).reset();
        co_return;
    }
    }
}

QCoro::Task<> HomeImportActivityState::openReview(SongImportState state)
{
    QPointer<HomeImportActivityState> self(this);
    QPointer<ProviderContainer> container = registry();
    // A review needs the loaded detail; an import known only by its summary opens nothing.
    if (!state.detail || !container)
        co_return;
    const qint64 id = state.detail->id();
    const QString name = songsImportSourceName(state);
    auto resolving = resolveImportNotificationId(ImportWorkflowCaller::of(*container, this), id);
    const qint64 notificationId = co_await resolving;
    if (!self || !container)
        co_return;
    // A callback from QML takes over completely: this method returns without waiting for the
    // review to end and leaves out closeImportReview(), which belongs to the pushed page below.
    if (m_openImportResults.isCallable()) {
        // QJSValue has no 64-bit integer constructor, so the ids travel as doubles, which are
        // exact up to 2^53.
        m_openImportResults.call(
            {QJSValue(double(id)), QJSValue(name), QJSValue(double(notificationId))});
        co_return;
    }
    auto showing = openImportResultsPage(*container, id, name, notificationId);
    co_await showing;
    // Runs once the awaited page task has finished, so the review is marked closed only after the
    // page is done.
    if (self && container)
        container->notifier(importedSongsProvider).closeImportReview();
}

} // namespace melodeck
