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

bool SongPreviewScreenState::usesWideToolsPanel() const
{
    return usesWideSongPreviewToolsPanel(m_screenWidth, m_host);
}

bool SongPreviewScreenState::usesTabletToolsPanel() const
{
    return usesPersistentAnchoredTabletToolsPanel(m_screenWidth, m_host);
}

bool SongPreviewScreenState::usesBottomToolsPanel() const
{
    return usesBottomSongPreviewToolsPanel(m_screenWidth, m_host);
}

QString SongPreviewScreenState::toolsForm() const
{
    switch (melodeck::toolsPanelForm(m_screenWidth, m_host)) {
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

QString SongPreviewScreenState::activeBottomPanelName() const
{
    return nameOf(m_activeBottomPanel);
}

QString SongPreviewScreenState::wideToolsPanelName() const
{
    return nameOf(m_wideToolsPanel);
}

QString SongPreviewScreenState::activeToolsPopoverPanelName() const
{
    return nameOf(m_activeToolsPopoverPanel);
}

bool SongPreviewScreenState::showsBottomToolsPanel() const
{
    return (usesBottomToolsPanel() || usesTabletToolsPanel()) && m_activeBottomPanel;
}

bool SongPreviewScreenState::isBottomSongPreviewToolsPanelActive() const
{
    return (usesBottomToolsPanel() || usesTabletToolsPanel()) && m_wideToolsPanel &&
           m_wideToolsPanel == m_activeBottomPanel;
}

bool SongPreviewScreenState::showsDismissibleBottomToolsBarrier() const
{
    if (!(usesBottomToolsPanel() || usesTabletToolsPanel()) || !m_activeBottomPanel)
        return false;
    switch (*m_activeBottomPanel) {
    case BottomControlsPanel::text:
    case BottomControlsPanel::transpose:
    case BottomControlsPanel::liveSongs:
    case BottomControlsPanel::diagrams:
    case BottomControlsPanel::recordings:
        return !(m_media && m_media->hasActiveMediaPlayer());
    default:
        return false;
    }
}

bool SongPreviewScreenState::isToolOpen(const QString &name) const
{
    const auto panel = bottomControlsPanelFromName(name);
    if (!panel)
        return false;
    return m_activeToolsPopoverPanel == panel ||
           (usesWideToolsPanel() && m_wideToolsPanel == panel) ||
           ((usesBottomToolsPanel() || usesTabletToolsPanel()) && m_activeBottomPanel == panel);
}

void SongPreviewScreenState::setTextSettingsTab(int tab)
{
    if (tab == m_textSettingsTab)
        return;
    m_textSettingsTab = tab;
    Q_EMIT changed();
}

void SongPreviewScreenState::setSaveTransposedToSong(bool save)
{
    if (save == m_saveTransposedToSong)
        return;
    m_saveTransposedToSong = save;
    Q_EMIT changed();
}

void SongPreviewScreenState::setApplyTextToSetlist(bool apply)
{
    if (apply == m_applyTextToSetlist)
        return;
    m_applyTextToSetlist = apply;
    Q_EMIT changed();
}

void SongPreviewScreenState::setToolsPanelBusy(bool busy)
{
    if (busy == m_toolsPanelBusy)
        return;
    m_toolsPanelBusy = busy;
    Q_EMIT changed();
}

void SongPreviewScreenState::setToolsPanelDraft(const SongPreviewState &draft)
{
    m_toolsPanelDraft = draft;
    if (SongPreviewNotifier *notifier = previewNotifier()) {
        notifier->previewDisplaySettings(draft);
        notifier->previewTranspose(draft.transposeSteps, draft.preferFlats,
                                   draft.transposeTargetKey);
    }
    Q_EMIT changed();
}

void SongPreviewScreenState::keepStoredZoomInToolsPanel(const SongPreviewState &stored)
{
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
void SongPreviewScreenState::restoreToolsBaseline()
{
    SongPreviewNotifier *notifier = previewNotifier();
    if (!m_toolsPanelBaseline || !notifier)
        return;
    const SongPreviewState baseline = *m_toolsPanelBaseline;
    notifier->previewDisplaySettings(baseline);
    notifier->previewTranspose(baseline.transposeSteps, baseline.preferFlats,
                               baseline.transposeTargetKey);
}

void SongPreviewScreenState::tellWideToolsPanel(bool open)
{
    if (m_onWideToolsPanelChanged.isCallable())
        m_onWideToolsPanelChanged.call({QJSValue(open)});
}

// The fields of a newly opened panel; the live songs and diagrams panels keep no draft.
void SongPreviewScreenState::takeToolsPanel(BottomControlsPanel panel)
{
    const SongPreviewState state = currentPreviewState();
    const bool keepsDraft =
        panel != BottomControlsPanel::liveSongs && panel != BottomControlsPanel::diagrams;
    m_wideToolsPanel = panel;
    m_toolsPanelBaseline = keepsDraft ? std::optional(state) : std::nullopt;
    m_toolsPanelDraft = m_toolsPanelBaseline;
    m_liveSongsPanelIndex =
        panel == BottomControlsPanel::liveSongs ? std::optional(contextIndex()) : std::nullopt;
    m_saveTransposedToSong = false;
    m_toolsPanelBusy = false;
    m_applyTextToSetlist = false;
    if (panel == BottomControlsPanel::text)
        m_textSettingsTab = m_showsChordDiagrams ? 2 : 0;
}

QCoro::Task<> SongPreviewScreenState::openBottomSongPreviewToolsPanel(BottomControlsPanel panel)
{
    if (m_toolsPanelBaseline) {
        restoreToolsBaseline();
    } else if (m_activeBottomPanel) {
        auto alive = m_alive;
        const bool closed = co_await closeBottomPanelConfirmed();
        if (!*alive || !closed)
            co_return;
    }
    takeToolsPanel(panel);
    m_activeBottomPanel = panel;
    Q_EMIT changed();
}

QCoro::Task<> SongPreviewScreenState::openWideToolsPanel(BottomControlsPanel panel)
{
    const bool hadBaseline = m_toolsPanelBaseline.has_value();
    if (hadBaseline)
        restoreToolsBaseline();
    auto alive = m_alive;
    const bool closed = co_await closeBottomPanelConfirmed();
    if (!*alive || !closed)
        co_return;
    takeToolsPanel(panel);
    Q_EMIT changed();
    if (!hadBaseline)
        tellWideToolsPanel(true);
}

QString SongPreviewScreenState::openTool(const QString &name, double anchorTop, double anchorBottom,
                                         double stackHeight, double toolbarTop)
{
    const auto panel = bottomControlsPanelFromName(name);
    if (!panel || !m_mounted)
        return QString();
    // A follower in sync takes the leader's key: the key tools open for nobody else.
    if (panel == BottomControlsPanel::transpose && m_live &&
        m_live->guardCurrentSyncedParticipantAction(u"sets.live_transpose_leader_only"_s)) {
        return QString();
    }
    if (panel == BottomControlsPanel::recordings && m_media)
        m_media->recordingsToolRequested(currentSongId());
    if (usesWideToolsPanel()) {
        if (m_wideToolsPanel == panel) {
            cancelWideToolsPanel();
            return QString();
        }
        openWideToolsPanel(*panel);
        return u"wide"_s;
    }
    if (usesTabletToolsPanel()) {
        if (m_activeBottomPanel == panel && m_wideToolsPanel == panel) {
            cancelWideToolsPanel();
            return QString();
        }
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
    closeBottomPanelConfirmed();
    return isPhoneWidth(m_screenWidth) ? u"dialog"_s : u"popover"_s;
}

void SongPreviewScreenState::cancelWideToolsPanel()
{
    restoreToolsBaseline();
    clearWideToolsPanel();
}

void SongPreviewScreenState::clearWideToolsPanel()
{
    const bool sameAsBottom = m_wideToolsPanel == m_activeBottomPanel;
    const bool wasSet = m_wideToolsPanel.has_value();
    m_wideToolsPanel.reset();
    if (sameAsBottom)
        m_activeBottomPanel.reset();
    m_toolsPanelBaseline.reset();
    m_toolsPanelDraft.reset();
    m_liveSongsPanelIndex.reset();
    m_saveTransposedToSong = false;
    m_toolsPanelBusy = false;
    m_applyTextToSetlist = false;
    Q_EMIT changed();
    if (wasSet && usesWideToolsPanel())
        tellWideToolsPanel(false);
}

// A running or unsaved take is dropped only after the recorder's own question.
QCoro::Task<bool> SongPreviewScreenState::closeBottomPanelConfirmed()
{
    if (!m_activeBottomPanel)
        co_return true;
    if (isBottomSongPreviewToolsPanelActive()) {
        cancelWideToolsPanel();
        co_return true;
    }
    if (m_activeBottomPanel == BottomControlsPanel::recording && m_media) {
        const auto recorder = m_media;
        if (recorder->hasActiveCompactRecording() || recorder->hasUnsavedTake()) {
            auto alive = m_alive;
            const bool discarded = co_await recorder->cancelCompactRecordingPanel();
            if (!*alive || !discarded)
                co_return false;
        } else {
            recorder->resetCompactRecording();
        }
    }
    if (m_activeBottomPanel == BottomControlsPanel::recordings && m_media)
        m_media->bottomPlayerClosing();
    m_activeBottomPanel.reset();
    Q_EMIT changed();
    co_return true;
}

void SongPreviewScreenState::setActiveBottomPanel(std::optional<BottomControlsPanel> panel)
{
    if (!m_mounted)
        return;
    m_activeBottomPanel = panel;
    Q_EMIT changed();
}

void SongPreviewScreenState::toggleBottomPanel()
{
    if (m_activeBottomPanel == BottomControlsPanel::recording) {
        [](SongPreviewScreenState *self, std::shared_ptr<bool> alive,
           std::shared_ptr<SongPreviewMediaControls> recorder) -> QCoro::Task<> {
            const bool cancelled = co_await recorder->cancelCompactRecordingPanel();
            if (!*alive || !cancelled)
                co_return;
            self->m_activeBottomPanel.reset();
            Q_EMIT self->changed();
        }(this, m_alive, m_media);
        return;
    }
    m_activeBottomPanel = BottomControlsPanel::recording;
    Q_EMIT changed();
}

void SongPreviewScreenState::setActiveToolsPopoverPanel(const QString &name)
{
    const auto panel = bottomControlsPanelFromName(name);
    if (!panel || m_activeToolsPopoverPanel == panel)
        return;
    m_activeToolsPopoverPanel = panel;
    Q_EMIT changed();
}

void SongPreviewScreenState::clearActiveToolsPopoverPanel(const QString &name)
{
    if (!m_mounted || m_activeToolsPopoverPanel != bottomControlsPanelFromName(name))
        return;
    m_activeToolsPopoverPanel.reset();
    Q_EMIT changed();
}

int SongPreviewScreenState::switchTargetAt(const QVariantList &targets, double x, double y) const
{
    QList<QRectF> rects;
    for (const QVariant &target : targets)
        rects.append(target.toRectF());
    return toolsSwitchTargetHit(rects, {x, y}).value_or(-1);
}

// After a resize an open panel moves into the form that applies now.
void SongPreviewScreenState::reconcileToolsPanel()
{
    if (!m_wideToolsPanel || !m_container)
        return;
    bool open = false;
    if (usesWideToolsPanel()) {
        if (m_activeBottomPanel == m_wideToolsPanel)
            m_activeBottomPanel.reset();
        open = true;
    } else if (usesBottomToolsPanel() || usesTabletToolsPanel()) {
        m_activeBottomPanel = m_wideToolsPanel;
    } else {
        restoreToolsBaseline();
        if (m_activeBottomPanel == m_wideToolsPanel)
            m_activeBottomPanel.reset();
        m_wideToolsPanel.reset();
        m_toolsPanelBaseline.reset();
        m_toolsPanelDraft.reset();
        m_liveSongsPanelIndex.reset();
        m_saveTransposedToSong = false;
        m_toolsPanelBusy = false;
        m_applyTextToSetlist = false;
    }
    m_container->scheduler().afterFrame([this, alive = m_alive, open] {
        if (*alive && m_mounted)
            tellWideToolsPanel(open);
    });
}

bool SongPreviewScreenState::placeChordDiagrams()
{
    if (m_wideToolsPanel == BottomControlsPanel::diagrams)
        return true;
    const bool busy = m_toolsPanelBaseline.has_value() ||
                      m_activeBottomPanel == BottomControlsPanel::recording ||
                      (m_media && m_media->hasActiveMediaPlayer());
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

} // namespace melodeck
