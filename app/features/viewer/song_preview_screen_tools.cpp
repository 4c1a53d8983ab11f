/*
 * Decides which tool panel a viewer screen shows and carries its unsaved edits from opening to
 * cancel or clear. Two slots interact: m_wideToolsPanel names the open tool in the wide, tablet
 * and bottom forms, while m_activeBottomPanel names what fills the bottom area, which can also be
 * the recorder. A tool shown at the bottom has the same value in both. openTool picks the form
 * from screen width and host, the openers free the bottom area, and takeToolsPanel then records
 * baseline and draft. Edits are previewed through the notifier and announced with the screen's own
 * changed signal.
 */
#include "features/viewer/song_preview_screen_tools.h"

#include "components/loading_dialog_presenter.h"
#include "features/viewer/apply_text_style_to_setlist.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"

#include <QJSValue>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString nameOf(const std::optional<BottomControlsPanel> &panel)
{
    return panel ? bottomControlsPanelName(*panel) : QString();
}

} // namespace

SongPreviewScreenTools::SongPreviewScreenTools(SongPreviewScreenState &screen)
    : QObject(&screen), m_screen(screen)
{
    // Setters here emit the screen's signal, not their own; this connection brings it back as
    // changed, so the QML properties of this object update along with those of the screen.
    connect(&screen, &SongPreviewScreenState::changed, this, &SongPreviewScreenTools::changed);
}

bool SongPreviewScreenTools::usesWideToolsPanel() const
{
    return usesWideSongPreviewToolsPanel(m_screen.screenWidth(), m_screen.host());
}

bool SongPreviewScreenTools::usesTabletToolsPanel() const
{
    return usesPersistentAnchoredTabletToolsPanel(m_screen.screenWidth(), m_screen.host());
}

bool SongPreviewScreenTools::usesBottomToolsPanel() const
{
    return usesBottomSongPreviewToolsPanel(m_screen.screenWidth(), m_screen.host());
}

QString SongPreviewScreenTools::toolsForm() const
{
    // The bottom case leaves the switch and shares the final return, so a value outside the other
    // three also reads as "bottom".
    switch (melodeck::toolsPanelForm(m_screen.screenWidth(), m_screen.host())) {
    case ToolsPanelForm::wide:
        return u"wide"_s;
    case ToolsPanelForm::tablet:
        return u"tablet"_s;
    case ToolsPanelForm::dialog:
        return u"dialog"_s;
    case ToolsPanelForm::bottom:
        break;
    }
    return u"bottom"_s;
}

QString SongPreviewScreenTools::activeBottomPanelName() const
{
    return nameOf(m_activeBottomPanel);
}

QString SongPreviewScreenTools::wideToolsPanelName() const
{
    return nameOf(m_wideToolsPanel);
}

QString SongPreviewScreenTools::activeToolsPopoverPanelName() const
{
    return nameOf(m_activeToolsPopoverPanel);
}

bool SongPreviewScreenTools::showsBottomToolsPanel() const
{
    return (usesBottomToolsPanel() || usesTabletToolsPanel()) && m_activeBottomPanel;
}

bool SongPreviewScreenTools::isBottomSongPreviewToolsPanelActive() const
{
    // Equal slots alone are not enough: two empty optionals compare equal, so m_wideToolsPanel
    // must be set as well. With the recorder in the bottom area the slots differ and this is
    // false.
    return (usesBottomToolsPanel() || usesTabletToolsPanel()) && m_wideToolsPanel &&
           m_wideToolsPanel == m_activeBottomPanel;
}

bool SongPreviewScreenTools::showsDismissibleBottomToolsBarrier() const
{
    if (!(usesBottomToolsPanel() || usesTabletToolsPanel()) || !m_activeBottomPanel)
        return false;
    // The recorder falls under default and gets no barrier, so a tap beside it cannot dismiss it
    // this way. The listed panels lose theirs while a media player is active.
    switch (*m_activeBottomPanel) {
    case BottomControlsPanel::text:
    case BottomControlsPanel::transpose:
    case BottomControlsPanel::liveSongs:
    case BottomControlsPanel::diagrams:
    case BottomControlsPanel::recordings: {
        SongPreviewMediaControls *media = m_screen.mediaControls();
        return !(media && media->hasActiveMediaPlayer());
    }
    default:
        return false;
    }
}

bool SongPreviewScreenTools::isToolOpen(const QString &name) const
{
    const auto panel = bottomControlsPanelFromName(name);
    if (!panel)
        return false;
    // Each slot counts only in the form that displays it, since m_wideToolsPanel is also set while
    // a tool sits at the bottom. The popover slot counts in every form.
    return m_activeToolsPopoverPanel == panel ||
           (usesWideToolsPanel() && m_wideToolsPanel == panel) ||
           ((usesBottomToolsPanel() || usesTabletToolsPanel()) && m_activeBottomPanel == panel);
}

void SongPreviewScreenTools::setTextSettingsTab(int tab)
{
    // Writing the value already held emits nothing, which keeps a QML binding that writes back
    // what it has just read from looping. The setters below follow the same rule.
    if (tab == m_textSettingsTab)
        return;
    m_textSettingsTab = tab;
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenTools::setSaveTransposedToSong(bool save)
{
    if (save == m_saveTransposedToSong)
        return;
    m_saveTransposedToSong = save;
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenTools::setApplyTextToSetlist(bool apply)
{
    if (apply == m_applyTextToSetlist)
        return;
    m_applyTextToSetlist = apply;
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenTools::setToolsPanelBusy(bool busy)
{
    if (busy == m_toolsPanelBusy)
        return;
    m_toolsPanelBusy = busy;
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenTools::setToolsPanelDraft(const SongPreviewState &draft)
{
    // The draft is stored before the previews run, so code reacting to them already reads the new
    // one. Without a notifier it is still kept and announced, just not previewed.
    m_toolsPanelDraft = draft;
    if (SongPreviewNotifier *notifier = m_screen.previewNotifier()) {
        notifier->previewDisplaySettings(draft);
        notifier->previewTranspose(draft.transposeSteps, draft.preferFlats,
                                   draft.transposeTargetKey);
    }
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenTools::keepStoredZoomInToolsPanel(const SongPreviewState &stored)
{
    // Changes just the two sizes, in baseline and draft alike, and leaves other edits alone. If
    // the font size goes from 20 to 24 while a panel is open, the baseline becomes 24 too, so a
    // cancel previews 24 and not 20. Panels without a draft have nothing to update.
    const auto follow = [&](std::optional<SongPreviewState> &kept) {
        if (kept) {
            kept->fontSize = stored.fontSize;
            kept->diagramZoom = stored.diagramZoom;
        }
    };
    follow(m_toolsPanelBaseline);
    follow(m_toolsPanelDraft);
}

// The viewer state as it was when the panel opened: previews of the panel are dropped.
void SongPreviewScreenTools::restoreToolsBaseline()
{
    SongPreviewNotifier *notifier = m_screen.previewNotifier();
    if (!m_toolsPanelBaseline || !notifier)
        return;
    // A copy, so that both previews use the same values even if the member is changed or reset in
    // between. The baseline itself stays set; clearing or replacing it is left to the caller.
    const SongPreviewState baseline = *m_toolsPanelBaseline;
    notifier->previewDisplaySettings(baseline);
    notifier->previewTranspose(baseline.transposeSteps, baseline.preferFlats,
                               baseline.transposeTargetKey);
}

void SongPreviewScreenTools::tellWideToolsPanel(bool open)
{
    QJSValue handler = m_screen.wideToolsPanelHandler();
    if (handler.isCallable())
        handler.call({QJSValue(open)});
}

// The fields of a newly opened panel; the live songs and diagrams panels keep no draft.
void SongPreviewScreenTools::takeToolsPanel(BottomControlsPanel panel)
{
    // Callers undo the previous panel's previews first, because this state becomes the new
    // baseline. With a song at 0 steps and an abandoned preview of 3, skipping the undo would
    // record 3, and a later cancel would bring back 3 instead of 0.
    const SongPreviewState state = m_screen.currentPreviewState();
    const bool keepsDraft =
        panel != BottomControlsPanel::liveSongs && panel != BottomControlsPanel::diagrams;
    m_wideToolsPanel = panel;
    // An empty baseline also marks the panel as holding no changes: restoreToolsBaseline then does
    // nothing, and placeChordDiagrams may replace the panel.
    m_toolsPanelBaseline = keepsDraft ? std::optional(state) : std::nullopt;
    m_toolsPanelDraft = m_toolsPanelBaseline;
    m_saveTransposedToSong = false;
    m_toolsPanelBusy = false;
    m_applyTextToSetlist = false;
    // Other panels leave the tab index as it was; opening the text panel chooses it anew, 2 when
    // the screen shows chord diagrams and 0 otherwise.
    if (panel == BottomControlsPanel::text)
        m_textSettingsTab = m_screen.showsChordDiagrams() ? 2 : 0;
}

QCoro::Task<> SongPreviewScreenTools::openBottomSongPreviewToolsPanel(BottomControlsPanel panel)
{
    // A panel with a baseline is swapped in place: its previews are undone and takeToolsPanel
    // overwrites its fields. Otherwise the bottom area may hold a recorder with a take, so it has
    // to be closed first, and a refusal leaves everything as it was.
    if (m_toolsPanelBaseline) {
        restoreToolsBaseline();
    } else if (m_activeBottomPanel) {
        auto alive = m_screen.aliveGuard();
        const bool closed = co_await closeBottomPanelConfirmed();
        if (!alive || !closed)
            co_return;
    }
    takeToolsPanel(panel);
    m_activeBottomPanel = panel;
    Q_EMIT m_screen.changed();
}

QCoro::Task<> SongPreviewScreenTools::openWideToolsPanel(BottomControlsPanel panel)
{
    // Read before takeToolsPanel replaces the baseline. Moving from text to transpose does not
    // call the screen's handler again, while opening from nothing, or from the live songs panel,
    // calls it with true.
    const bool hadBaseline = m_toolsPanelBaseline.has_value();
    if (hadBaseline)
        restoreToolsBaseline();
    // Taken before the wait, since the screen, and this object as its child, can be destroyed
    // while the user answers. The guard has to be tested before any member is touched again.
    auto alive = m_screen.aliveGuard();
    const bool closed = co_await closeBottomPanelConfirmed();
    if (!alive || !closed)
        co_return;
    takeToolsPanel(panel);
    Q_EMIT m_screen.changed();
    if (!hadBaseline)
        tellWideToolsPanel(true);
}

QString SongPreviewScreenTools::openTool(const QString &name, double anchorTop, double anchorBottom,
                                         double stackHeight, double toolbarTop)
{
    const auto panel = bottomControlsPanelFromName(name);
    if (!panel || !m_screen.mounted())
        return QString();
    // A follower in sync takes the leader's key: the key tools open for nobody else.
    SongPreviewLiveControls *live = m_screen.liveControls();
    // Checked before anything changes, so a refused tap leaves an open panel and its draft
    // untouched. The caller gets the same empty string as for a tap that closes the panel.
    if (panel == BottomControlsPanel::transpose && live &&
        live->guardCurrentSyncedParticipantAction(u"sets.live_transpose_leader_only"_s)) {
        return QString();
    }
    // Runs ahead of the toggle checks below, so the media controls also hear of the tap that
    // closes the recordings panel.
    if (SongPreviewMediaControls *media = m_screen.mediaControls();
        panel == BottomControlsPanel::recordings && media)
        media->recordingsToolRequested(m_screen.currentSongId());
    if (usesWideToolsPanel()) {
        // A second tap on the open tool cancels it, dropping its previews. The other forms do the
        // same, but require both slots to name the tool.
        if (m_wideToolsPanel == panel) {
            cancelWideToolsPanel();
            return QString();
        }
        // The task is not awaited. The returned form is the one chosen for the tool; the panel
        // itself may appear later, or not at all if the user keeps a take.
        openWideToolsPanel(*panel);
        return u"wide"_s;
    }
    if (usesTabletToolsPanel()) {
        if (m_activeBottomPanel == panel && m_wideToolsPanel == panel) {
            cancelWideToolsPanel();
            return QString();
        }
        // Without a usable anchor the previous placement stays. A negative toolbarTop, such as the
        // default -1, is passed on as no toolbar, not as a coordinate.
        if (anchorBottom >= 0 && stackHeight > 0)
            m_tabletPlacement = tabletToolsPanelPlacement(
                anchorBottom, stackHeight,
                toolbarTop >= 0 ? std::optional(toolbarTop) : std::nullopt, anchorTop);
        openBottomSongPreviewToolsPanel(*panel);
        return u"tablet"_s;
    }
    if (usesBottomToolsPanel()) {
        if (m_activeBottomPanel == panel && m_wideToolsPanel == panel) {
            cancelWideToolsPanel();
            return QString();
        }
        openBottomSongPreviewToolsPanel(*panel);
        return u"bottom"_s;
    }
    // In this form the screen shows the tool itself, so neither slot nor a baseline is set for it
    // here; just the bottom area is asked to close. Phone width decides between dialog and
    // popover.
    closeBottomPanelConfirmed();
    return isPhoneWidth(m_screen.screenWidth()) ? u"dialog"_s : u"popover"_s;
}

void SongPreviewScreenTools::cancelWideToolsPanel()
{
    // Must come first, as clearWideToolsPanel resets the baseline that the restore reads.
    restoreToolsBaseline();
    clearWideToolsPanel();
}

void SongPreviewScreenTools::clearWideToolsPanel()
{
    // Both facts are taken before the resets that would change them. If the wide panel shows text
    // while the bottom area holds the recorder, the slots differ and the recorder stays open.
    const bool sameAsBottom = m_wideToolsPanel == m_activeBottomPanel;
    const bool wasSet = m_wideToolsPanel.has_value();
    m_wideToolsPanel.reset();
    if (sameAsBottom)
        m_activeBottomPanel.reset();
    m_toolsPanelBaseline.reset();
    m_toolsPanelDraft.reset();
    m_saveTransposedToSong = false;
    m_toolsPanelBusy = false;
    m_applyTextToSetlist = false;
    Q_EMIT m_screen.changed();
    if (wasSet && usesWideToolsPanel())
        tellWideToolsPanel(false);
}

// A running or unsaved take is dropped only after the recorder's own question.
QCoro::Task<bool> SongPreviewScreenTools::closeBottomPanelConfirmed()
{
    if (!m_activeBottomPanel)
        co_return true;
    // A tool panel needs no question: its previews are dropped and the cancel empties both slots.
    if (isBottomSongPreviewToolsPanelActive()) {
        cancelWideToolsPanel();
        co_return true;
    }
    // Shared ownership keeps the media controls alive across the wait for the user's answer, even
    // if the screen lets go of them meanwhile.
    const std::shared_ptr<SongPreviewMediaControls> media = m_screen.mediaLayer();
    if (m_activeBottomPanel == BottomControlsPanel::recording && media) {
        if (media->hasActiveCompactRecording() || media->hasUnsavedTake()) {
            auto alive = m_screen.aliveGuard();
            const bool discarded = co_await media->cancelCompactRecordingPanel();
            if (!alive || !discarded)
                co_return false;
        } else {
            // Nothing is running or unsaved, so the recorder is reset without asking.
            media->resetCompactRecording();
        }
    }
    if (m_activeBottomPanel == BottomControlsPanel::recordings && media)
        media->bottomPlayerClosing();
    m_activeBottomPanel.reset();
    Q_EMIT m_screen.changed();
    co_return true;
}

void SongPreviewScreenTools::setActiveBottomPanel(std::optional<BottomControlsPanel> panel)
{
    if (!m_screen.mounted())
        return;
    m_activeBottomPanel = panel;
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenTools::toggleBottomPanel()
{
    if (m_activeBottomPanel == BottomControlsPanel::recording) {
        // The lambda captures nothing on purpose: its parameters are copied into the coroutine
        // frame, while captures would live in the temporary lambda object, which is gone once this
        // statement ends and the coroutine may still be waiting.
        [](SongPreviewScreenTools *self, ScreenState::AliveGuard alive,
           std::shared_ptr<SongPreviewMediaControls> recorder) -> QCoro::Task<> {
            const bool cancelled = co_await recorder->cancelCompactRecordingPanel();
            if (!alive || !cancelled)
                co_return;
            self->m_activeBottomPanel.reset();
            Q_EMIT self->m_screen.changed();
        }(this, m_screen.aliveGuard(), m_screen.mediaLayer());
        return;
    }
    m_activeBottomPanel = BottomControlsPanel::recording;
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenTools::setActiveToolsPopoverPanel(const QString &name)
{
    const auto panel = bottomControlsPanelFromName(name);
    if (!panel || m_activeToolsPopoverPanel == panel)
        return;
    m_activeToolsPopoverPanel = panel;
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenTools::clearActiveToolsPopoverPanel(const QString &name)
{
    // Clears only if the named panel is still the current one. When popover B has opened before A
    // reports its closing, A's late call leaves B in place.
    if (!m_screen.mounted() || m_activeToolsPopoverPanel != bottomControlsPanelFromName(name))
        return;
    m_activeToolsPopoverPanel.reset();
    Q_EMIT m_screen.changed();
}

int SongPreviewScreenTools::switchTargetAt(const QVariantList &targets, double x, double y) const
{
    QList<QRectF> rects;
    for (const QVariant &target : targets)
        rects.append(target.toRectF());
    return toolsSwitchTargetHit(rects, {x, y}).value_or(-1);
}

void SongPreviewScreenTools::reconcileToolsPanel()
{
    ProviderContainer *container = m_screen.container();
    if (!m_wideToolsPanel || !container)
        return;
    bool open = false;
    // The wide form takes the tool out of the bottom area but leaves a recorder there alone.
    if (usesWideToolsPanel()) {
        if (m_activeBottomPanel == m_wideToolsPanel)
            m_activeBottomPanel.reset();
        open = true;
    } else if (usesBottomToolsPanel() || usesTabletToolsPanel()) {
        m_activeBottomPanel = m_wideToolsPanel;
    } else {
        // No panel slot exists in the remaining form, so the tool closes as if cancelled. A font
        // size previewed as 22 over a baseline of 18 goes back to 18.
        restoreToolsBaseline();
        if (m_activeBottomPanel == m_wideToolsPanel)
            m_activeBottomPanel.reset();
        m_wideToolsPanel.reset();
        m_toolsPanelBaseline.reset();
        m_toolsPanelDraft.reset();
        m_saveTransposedToSong = false;
        m_toolsPanelBusy = false;
        m_applyTextToSetlist = false;
    }
    // The handler is called after the frame, by which time the screen may be gone or unmounted,
    // hence both checks. It gets true for the wide form alone.
    container->scheduler().afterFrame([this, alive = m_screen.aliveGuard(), open] {
        if (alive && m_screen.mounted())
            tellWideToolsPanel(open);
    });
}

bool SongPreviewScreenTools::placeChordDiagrams()
{
    if (m_wideToolsPanel == BottomControlsPanel::diagrams)
        return true;
    SongPreviewMediaControls *media = m_screen.mediaControls();
    // A baseline means that an open panel holds a draft, which must not be lost to a chord tap.
    // The live songs panel has none, so the diagrams may take its place.
    const bool busy = m_toolsPanelBaseline.has_value() ||
                      m_activeBottomPanel == BottomControlsPanel::recording ||
                      (media && media->hasActiveMediaPlayer());
    if (busy)
        return false;
    if (usesWideToolsPanel()) {
        openWideToolsPanel(BottomControlsPanel::diagrams);
        return true;
    }
    if (usesBottomToolsPanel() || usesTabletToolsPanel()) {
        openBottomSongPreviewToolsPanel(BottomControlsPanel::diagrams);
        return true;
    }
    return false;
}

// Returns without calling onCurrentSongSaved when the screen has no notifier or container.
QCoro::Task<>
SongPreviewScreenTools::applyTextStyleToSetlist(SongPreviewState state,
                                                std::function<void()> onCurrentSongSaved)
{
    SongPreviewNotifier *viewer = m_screen.previewNotifier();
    ProviderContainer *container = m_screen.container();
    if (!viewer || !container)
        co_return;
    // The overlay reports the screen gone once its item or this state has left.
    const std::unique_ptr<LoadingDialogPresenter> overlay =
        makeQmlLoadingDialogPresenter(*m_loadingRunner, m_screen.screenItem());
    // Started before the co_await: a temporary with a destructor inside the awaited
    // expression is destroyed twice by this compiler.
    QCoro::Task<> run = melodeck::applyTextStyleToSetlist(
        *container, *viewer, *overlay, std::move(state), std::move(onCurrentSongSaved));
    // The run uses the overlay by reference, so this frame, which owns it, has to last until the
    // run has finished.
    co_await std::move(run);
}

} // namespace melodeck
