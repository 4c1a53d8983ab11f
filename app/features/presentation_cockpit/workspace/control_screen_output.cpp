// The control screen's output: opening it on a display (or floating), watching that display,
// closing it, applying backstage edits, and leaving the workspace behind its guards.

#include "features/presentation_cockpit/workspace/lyrics_presentation_control_screen_state.h"

#include "components/app_toast_notifier.h"
#include "features/library/library_view_host.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/lyrics_presentation/output/presentation_output_preferences.h"
#include "features/lyrics_presentation/presentation_display_texts.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "features/presentation_media/application/presentation_settings_controller.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The first two pages are opened through m_showDialog, the third through m_showPage when no output
// window could be shown.
const QUrl kDisplayChooser(
    u"qrc:/Melodeck/LyricsPresentation/PresentationOutputDisplayChooserDialog.qml"_s);
const QUrl kStopConfirmation(
    u"qrc:/Melodeck/LyricsPresentation/LyricsPresentationStopConfirmationDialog.qml"_s);
const QUrl
    kInWindowPresentation(u"qrc:/Melodeck/LyricsPresentation/LyricsPresentationScreen.qml"_s);

void logOutputFailure(const char *what, const std::exception &error)
{
    qWarning().noquote() << "[melodeck.presentation.output]" << what << error.what();
}

// The header's update: a failed apply has already released the flags; it only needs a log line.
QCoro::Task<> applyReportingFailure(LyricsPresentationControlScreenState *screen)
{
    // The exception has to end here: applyDraft drops the task it starts, so nobody awaits it and
    // a failure passed on would go unseen.
    try {
        auto applying = screen->apply();
        co_await applying;
    } catch (const std::exception &error) {
        logOutputFailure("applying failed:", error);
    }
}

} // namespace

// Asks for the control window's bounds, pixel ratio and desktop at each call, so a window that has
// moved since the last one is described as it is now. The call may throw; checkOutputDisplay
// counts on that and handles it.
PresentationOutputDisplays LyricsPresentationControlScreenState::discoverDisplays() const
{
    const PresentationControlWindowBounds control =
        registry()->read(presentationControlWindowBoundsProvider)();
    return registry()
        ->read(presentationOutputDisplayServiceProvider)
        ->discover(control.bounds, control.devicePixelRatio, control.desktop);
}

// The dialog sees labels and sizes but answers with a row number, which is looked up in the same
// list the rows were made from. The list is taken by value, so it stays in the coroutine while the
// dialog is open. With two displays, 0 and 1 pick one; 2, -1 or a dismissed dialog give nullopt.
QCoro::Task<std::optional<PresentationOutputDisplay>>
LyricsPresentationControlScreenState::chooseDisplay(QList<PresentationOutputDisplay> displays)
{
    QVariantList rows;
    for (const PresentationOutputDisplay &display : std::as_const(displays))
        rows.append(QVariantMap{{u"label"_s, presentationDisplayLabel(display)},
                                {u"width"_s, int(display.bounds.width())},
                                {u"height"_s, int(display.bounds.height())}});
    auto showing = m_showDialog(kDisplayChooser, {{u"displays"_s, rows}});
    const QVariant chosen = co_await showing;
    // toInt returns 0 when it can't convert, so without ok an answer that is no number would pick
    // the first display.
    bool ok = false;
    const int index = chosen.toInt(&ok);
    if (!chosen.isValid() || !ok || index < 0 || index >= displays.size())
        co_return std::nullopt;
    co_return displays.at(index);
}

// Starts one of two coroutines and drops its handle. A QCoro task runs at once up to its first
// wait and goes on without the handle, so both must catch their own failures. While m_outputBusy
// is set, a further toggle does nothing.
void LyricsPresentationControlScreenState::toggleOutput()
{
    if (!started() || m_outputBusy)
        return;
    if (m_outputOpen) {
        auto closing = askToCloseOutput();
        Q_UNUSED(closing);
    } else {
        auto opening = openOutput();
        Q_UNUSED(opening);
    }
}

// Takes the snapshot, settles the target display, opens the window and then starts the watch. It
// does nothing until the settings are loaded. m_outputBusy is held from the snapshot on, and the
// exits that still find the object alive release it.
QCoro::Task<> LyricsPresentationControlScreenState::openOutput()
{
    // Taken before the first wait. The object may be destroyed during any co_await, so members are
    // touched afterwards only if this still holds.
    const auto alive = aliveGuard();
    if (m_outputBusy ||
        !registry()->notifier(presentationSettingsControllerProvider(m_setlistId)).loaded())
        co_return;
    configurePresentation(false);
    setFlag(m_outputBusy, true);
    LyricsPresentationOutputSnapshot snapshot = presentation().state().outputSnapshot();
    // No slide although there are songs: configure again with the other argument. The snapshot is
    // a local value and must be taken anew to follow that.
    if (!snapshot.slide && !m_songs.isEmpty()) {
        configurePresentation(true);
        snapshot = presentation().state().outputSnapshot();
    }
    // Kept in a local because the handlers below ask the service for its window right after a
    // wait, before alive has been checked.
    auto service = outputService();
    try {
        auto &preferences = registry()->notifier(presentationOutputPreferencesProvider);
        std::function<PresentationOutputDisplays()> discover = [this] {
            return discoverDisplays();
        };
        PresentationOutputDisplayChooser chooser = [this](QList<PresentationOutputDisplay> shown) {
            return chooseDisplay(std::move(shown));
        };
        auto choosing = choosePresentationOutputTarget(preferences, discover, chooser);
        const PresentationOutputTargetChoice choice = co_await choosing;
        if (!alive)
            co_return;
        if (choice.kind == PresentationOutputTargetChoice::Kind::cancelled) {
            setFlag(m_outputBusy, false);
            co_return;
        }
        // A notice doesn't end the opening; the choice can carry one and still name a target, or
        // none for a floating window.
        if (choice.noticeKey)
            notice(*choice.noticeKey);
        std::optional<PresentationOutputDisplay> target = choice.display;
        bool shown = false;
        bool placementFailed = false;
        try {
            auto opening = service->open(snapshot, target);
            shown = co_await opening;
        } catch (const std::exception &error) {
            // The retry is for a placement on a display that left no window behind. Without a
            // target the attempt was already floating, and with a window id there is something on
            // screen, so both cases go to the outer handler.
            if (!target || service->currentWindowId())
                throw;
            logOutputFailure("automatic placement failed:", error);
            placementFailed = true;
        }
        // The second attempt stands outside the catch because C++ forbids co_await inside a
        // handler; placementFailed carries the decision out.
        if (placementFailed) {
            auto floating = service->open(snapshot, std::nullopt);
            shown = co_await floating;
            if (shown && alive)
                notice(u"presentation.display_placement_failed"_s);
            // The window floats now, so the display it failed to reach must not be watched.
            target.reset();
        }
        if (!alive)
            co_return;
        if (!shown) {
            // No window could be shown: the presentation takes this window instead.
            setFlag(m_outputBusy, false);
            auto presenting = m_showPage(kInWindowPresentation, {{u"setlistId"_s, m_setlistId}});
            co_await presenting;
            co_return;
        }
        // Must come before the watch: watchOutputDisplay checks the display at once, and
        // checkOutputDisplay returns early while m_outputOpen is false.
        setFlag(m_outputOpen, true);
        watchOutputDisplay(target);
    } catch (const std::exception &error) {
        logOutputFailure("opening failed:", error);
        if (alive) {
            // A failed opening may still have left a window. Marked as open, it can be closed with
            // toggleOutput.
            if (service->currentWindowId())
                setFlag(m_outputOpen, true);
            errorNotice(u"presentation.output_open_failed"_s);
        }
    }
    if (alive)
        setFlag(m_outputBusy, false);
}

// Each call begins a new generation and drops the former connection, even when there is no target.
// A check that carries an older number then ends at its first condition: once the count goes from
// 4 to 5, a check called with 4 does nothing.
void LyricsPresentationControlScreenState::watchOutputDisplay(
    std::optional<PresentationOutputDisplay> target)
{
    const quint64 generation = ++m_displayWatchGeneration;
    disconnect(m_displayWatch);
    // A window the operator placed himself is not watched.
    if (!target)
        return;
    const std::shared_ptr<Displays> displays = registry()->read(displaysProvider);
    const PresentationOutputDisplay display = *target;
    m_displayWatch =
        connect(displays.get(), &Displays::displaysChanged, this, [this, generation, display] {
            auto checking = checkOutputDisplay(generation, display);
            Q_UNUSED(checking);
        });
    // The display may have gone between the choice and the connection, and no signal would come
    // for that, so one check runs right away.
    auto checking = checkOutputDisplay(generation, display);
    Q_UNUSED(checking);
}

// Closes the output once its display is no longer listed. Displays are compared by id, so one that
// merely changed its size or position still counts as present. m_checkingDisplay stays set while
// the closing waits, because displaysChanged can fire again in that time and would start a second
// closing.
QCoro::Task<>
LyricsPresentationControlScreenState::checkOutputDisplay(quint64 generation,
                                                         PresentationOutputDisplay target)
{
    if (m_checkingDisplay || !m_outputOpen || generation != m_displayWatchGeneration)
        co_return;
    const auto alive = aliveGuard();
    m_checkingDisplay = true;
    // Starts as true, so a failed listing leaves the output open.
    bool present = true;
    try {
        const PresentationOutputDisplays found = discoverDisplays();
        present = std::any_of(found.displays.cbegin(), found.displays.cend(),
                              [&](const auto &display) { return display.id == target.id; });
    } catch (const std::exception &) {
        // Displays that cannot be listed now are not taken for gone.
    }
    if (present) {
        m_checkingDisplay = false;
        co_return;
    }
    setFlag(m_outputBusy, true);
    try {
        auto closing = outputService()->close();
        co_await closing;
        if (alive) {
            markOutputClosed();
            notice(u"presentation.output_display_disconnected"_s);
        }
    } catch (const std::exception &error) {
        // After a failed closing the output stays marked as open, with its generation and
        // connection unchanged, so the next displaysChanged tries again.
        logOutputFailure("closing failed:", error);
        if (alive)
            errorNotice(u"presentation.output_close_failed"_s);
    }
    if (!alive)
        co_return;
    m_checkingDisplay = false;
    setFlag(m_outputBusy, false);
}

// Asks only and closes nothing; askToCloseOutput and leave act on the answer. A dismissed dialog
// gives an invalid value, which counts as no.
QCoro::Task<bool> LyricsPresentationControlScreenState::confirmStopOutput()
{
    const auto alive = aliveGuard();
    auto asking = m_showDialog(kStopConfirmation, {});
    const QVariant answer = co_await asking;
    const bool confirmed = answer.isValid() && answer.toBool();
    // The question brought this window over the output; kept open, the output comes back in
    // front, so that the operator sees what the audience sees.
    if (!confirmed && alive && m_outputOpen) {
        auto raising = outputService()->bringToFront();
        Q_UNUSED(raising);
    }
    co_return confirmed;
}

QCoro::Task<> LyricsPresentationControlScreenState::askToCloseOutput()
{
    const auto alive = aliveGuard();
    auto asking = confirmStopOutput();
    const bool confirmed = co_await asking;
    // m_outputBusy is read again because a display check may have begun closing the output while
    // the question was open.
    if (!confirmed || !alive || m_outputBusy)
        co_return;
    setFlag(m_outputBusy, true);
    try {
        auto closing = outputService()->close();
        co_await closing;
        if (alive)
            markOutputClosed();
    } catch (const std::exception &error) {
        logOutputFailure("closing failed:", error);
        if (alive)
            errorNotice(u"presentation.output_close_failed"_s);
    }
    if (alive)
        setFlag(m_outputBusy, false);
}

// The common end of the closings in this file. Raising the generation and cutting the connection
// stops the display watch, so a late signal can't close an output opened afterwards.
void LyricsPresentationControlScreenState::markOutputClosed()
{
    ++m_displayWatchGeneration;
    disconnect(m_displayWatch);
    // Closing the output normally drops unapplied edits. During apply or leave the draft is
    // spared, since both call keepDraft afterwards, which applies it once the output is marked as
    // closed.
    if (presentation().state().isEditMode() && !m_applyingDraft && !m_closingWorkspace)
        presentation().cancelEditMode(m_organizationId.has_value());
    setFlag(m_outputOpen, false);
}

// Sends the state to an open output window. In edit mode an equal snapshot is skipped; outside
// edit mode, or with no previous state to compare, the snapshot is sent even if nothing changed.
void LyricsPresentationControlScreenState::sendOutputUpdate(
    const std::optional<LyricsPresentationState> &previous, const LyricsPresentationState &next)
{
    auto service = outputService();
    if (!service->currentWindowId())
        return;
    // Backstage edits leave the output alone until they are applied.
    const LyricsPresentationOutputSnapshot snapshot = next.outputSnapshot();
    if (next.isEditMode() && previous && previous->outputSnapshot() == snapshot)
        return;
    auto updating = service->update(snapshot);
    Q_UNUSED(updating);
}

void LyricsPresentationControlScreenState::applyDraft()
{
    auto applying = applyReportingFailure(this);
    Q_UNUSED(applying);
}

// The order matters: the draft goes live, the settings are flushed, and then the output gets the
// snapshot that now includes the edits. If the flush throws, the output isn't updated.
QCoro::Task<> LyricsPresentationControlScreenState::apply()
{
    if (m_applyingDraft || !started())
        co_return;
    const auto alive = aliveGuard();
    setFlag(m_applyingDraft, true);
    // The failure is kept until the flag is released and then thrown on, so the caller learns of
    // it but m_applyingDraft doesn't stay set and block later applies.
    std::exception_ptr failure;
    try {
        presentation().applyDraftToLive(true);
        auto flushing =
            registry()->notifier(presentationSettingsControllerProvider(m_setlistId)).flush();
        co_await flushing;
        if (alive) {
            auto updating = outputService()->update(presentation().state().outputSnapshot());
            co_await updating;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive) {
        keepDraft();
        setFlag(m_applyingDraft, false);
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Edits wait as a draft to spare a picture that is being shown. With no output open there is none,
// so a remaining draft goes live; with an open output it stays a draft.
void LyricsPresentationControlScreenState::keepDraft()
{
    if (!m_outputOpen && presentation().state().isEditMode())
        presentation().applyDraftToLive(false);
}

// Without a media key there is no slideshow to lose. Otherwise the question appears when a save is
// running or the draft slides differ from the slideshow's state; dismissing it means staying.
QCoro::Task<bool> LyricsPresentationControlScreenState::slideshowAllowsLeaving()
{
    const auto key = mediaKey();
    if (!key)
        co_return true;
    const PresentationMediaState &slideshow =
        registry()->notifier(presentationMediaControllerProvider(*key)).state();
    if (!slideshow.isSaving && !slideshow.hasChanges(presentation().state().draftCustomSlides()))
        co_return true;
    auto asking = m_showDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                               {{u"title"_s, Tr::t(u"presentation.media_unsaved"_s)},
                                {u"message"_s, Tr::t(u"presentation.media_unsaved_desc"_s)},
                                {u"confirmLabel"_s, Tr::t(u"presentation.media_discard"_s)},
                                {u"confirmColor"_s, QColor(0xFF, 0x55, 0x55)},
                                {u"destructive"_s, true}});
    const QVariant answer = co_await asking;
    co_return answer.isValid() && answer.toBool();
}

void LyricsPresentationControlScreenState::leaveWorkspace()
{
    auto leaving = leave();
    Q_UNUSED(leaving);
}

// Flushes the settings, asks about stopping the output, asks about unsaved slides, and closes the
// output only after that. A yes to the first question and a no to the second therefore leaves the
// output running. m_closingWorkspace keeps a second call out meanwhile.
QCoro::Task<> LyricsPresentationControlScreenState::leave()
{
    if (!started() || m_closingWorkspace || m_applyingDraft)
        co_return;
    // The uploads of a layout save show on the slides tab; leaving waits for them.
    if (const auto key = mediaKey();
        key && registry()->notifier(presentationMediaUploadProvider(*key)).isSaving()) {
        setWorkspaceTab(u"slides"_s);
        co_return;
    }
    const auto alive = aliveGuard();
    setFlag(m_closingWorkspace, true);
    bool leaving = false;
    try {
        bool settled = true;
        if (settingsPending()) {
            auto flushing =
                registry()->notifier(presentationSettingsControllerProvider(m_setlistId)).flush();
            // A flush that reports false stops the leaving before any question is asked, so
            // unsaved settings aren't lost.
            settled = co_await flushing;
            if (alive && !settled)
                notice(u"presentation.settings_not_saved"_s);
        }
        bool confirmed = settled && alive;
        if (confirmed && m_outputOpen) {
            auto asking = confirmStopOutput();
            confirmed = co_await asking;
            confirmed = confirmed && alive;
        }
        if (confirmed) {
            auto asking = slideshowAllowsLeaving();
            confirmed = co_await asking;
            confirmed = confirmed && alive;
        }
        // Read again, not remembered from above: a display check may have closed the output while
        // the questions were open.
        if (confirmed && m_outputOpen) {
            auto closing = outputService()->close();
            co_await closing;
            if (alive)
                markOutputClosed();
        }
        leaving = confirmed && alive;
    } catch (const std::exception &error) {
        logOutputFailure("closing failed:", error);
        if (alive)
            errorNotice(u"presentation.output_close_failed"_s);
    }
    if (!alive)
        co_return;
    // Also runs when leaving was refused or failed. It comes after markOutputClosed, so a draft
    // spared there is applied here.
    keepDraft();
    setFlag(m_closingWorkspace, false);
    // Last: the page may go at once.
    if (leaving)
        Q_EMIT closeRequested();
}

} // namespace melodeck
