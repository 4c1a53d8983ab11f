#pragma once

#include "components/deferred_loading_overlay_runner.h"
#include "features/viewer/song_preview_state.h"
#include "features/viewer/tools_panel_form.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace melodeck {

class SongPreviewScreenState;

// The tools panels of one viewer screen: which tool is open and in which form (side panel,
// tablet card, bottom sheet, dialog or popover), the bottom area, and the panel's baseline,
// draft and flags while it is open, which every change previews on the song and a cancel
// drops. After a resize an open panel moves into the form that applies. The screen owns
// it; QML reaches it as `viewer.tools`.
class SongPreviewScreenTools : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString toolsForm READ toolsForm NOTIFY changed)
    Q_PROPERTY(QString activeBottomPanel READ activeBottomPanelName NOTIFY changed)
    Q_PROPERTY(QString wideToolsPanel READ wideToolsPanelName NOTIFY changed)
    Q_PROPERTY(QString activeToolsPopoverPanel READ activeToolsPopoverPanelName NOTIFY changed)
    Q_PROPERTY(bool bottomPanelOpen READ bottomPanelOpen NOTIFY changed)
    Q_PROPERTY(bool showsWideToolsPanel READ showsWideToolsPanel NOTIFY changed)
    Q_PROPERTY(bool showsBottomToolsPanel READ showsBottomToolsPanel NOTIFY changed)
    Q_PROPERTY(bool showsDismissibleBottomToolsBarrier READ showsDismissibleBottomToolsBarrier
                   NOTIFY changed)
    Q_PROPERTY(bool bottomToolsPanelActive READ isBottomSongPreviewToolsPanelActive NOTIFY changed)
    Q_PROPERTY(double tabletToolsPanelTop READ tabletToolsPanelTop NOTIFY changed)
    Q_PROPERTY(double tabletToolsPanelBottom READ tabletToolsPanelBottom NOTIFY changed)
    Q_PROPERTY(int textSettingsTab READ textSettingsTab WRITE setTextSettingsTab NOTIFY changed)
    Q_PROPERTY(bool saveTransposedToSong READ saveTransposedToSong WRITE setSaveTransposedToSong
                   NOTIFY changed)
    Q_PROPERTY(
        bool applyTextToSetlist READ applyTextToSetlist WRITE setApplyTextToSetlist NOTIFY changed)
    Q_PROPERTY(bool toolsPanelBusy READ toolsPanelBusy WRITE setToolsPanelBusy NOTIFY changed)
    // Opens the progress overlay of long tools work (the set list's text style).
    Q_PROPERTY(QObject *loadingRunner READ loadingRunner CONSTANT)
public:
    explicit SongPreviewScreenTools(SongPreviewScreenState &screen);

    QString toolsForm() const;
    bool usesWideToolsPanel() const;
    bool usesTabletToolsPanel() const;
    bool usesBottomToolsPanel() const;
    std::optional<BottomControlsPanel> activeBottomPanel() const { return m_activeBottomPanel; }
    std::optional<BottomControlsPanel> wideToolsPanel() const { return m_wideToolsPanel; }
    QString activeBottomPanelName() const;
    QString wideToolsPanelName() const;
    QString activeToolsPopoverPanelName() const;
    bool bottomPanelOpen() const { return m_activeBottomPanel.has_value(); }
    bool showsWideToolsPanel() const { return usesWideToolsPanel() && m_wideToolsPanel; }
    bool showsBottomToolsPanel() const;
    bool isBottomSongPreviewToolsPanelActive() const;
    bool showsDismissibleBottomToolsBarrier() const;
    double tabletToolsPanelTop() const { return m_tabletPlacement.top.value_or(-1); }
    double tabletToolsPanelBottom() const { return m_tabletPlacement.bottom.value_or(-1); }
    int textSettingsTab() const { return m_textSettingsTab; }
    void setTextSettingsTab(int tab);
    bool saveTransposedToSong() const { return m_saveTransposedToSong; }
    void setSaveTransposedToSong(bool save);
    bool applyTextToSetlist() const { return m_applyTextToSetlist; }
    void setApplyTextToSetlist(bool apply);
    bool toolsPanelBusy() const { return m_toolsPanelBusy; }
    void setToolsPanelBusy(bool busy);
    const std::optional<SongPreviewState> &toolsPanelBaseline() const
    {
        return m_toolsPanelBaseline;
    }
    const std::optional<SongPreviewState> &toolsPanelDraft() const { return m_toolsPanelDraft; }
    // The panel's draft after an edit; it is previewed at once and stored only on apply.
    void setToolsPanelDraft(const SongPreviewState &draft);
    // A size stored meanwhile (a key's): an open panel shows it and keeps it when cancelled.
    void keepStoredZoomInToolsPanel(const SongPreviewState &stored);

    // The opening sequence of a tool from its button: the form it took ("wide", "tablet",
    // "bottom"), "dialog" or "popover" when the screen shows it itself, or "" when the
    // panel closed instead. The anchor's bottom and top, the stack's height and the
    // toolbar's top (negative when not laid out) place the tablet panel.
    Q_INVOKABLE QString openTool(const QString &panel, double anchorTop = -1,
                                 double anchorBottom = -1, double stackHeight = -1,
                                 double toolbarTop = -1);
    Q_INVOKABLE bool isToolOpen(const QString &panel) const;
    Q_INVOKABLE void cancelWideToolsPanel();
    Q_INVOKABLE void clearWideToolsPanel();
    Q_INVOKABLE void closeBottomPanel() { closeBottomPanelConfirmed(); }
    Q_INVOKABLE void setActiveToolsPopoverPanel(const QString &panel);
    Q_INVOKABLE void clearActiveToolsPopoverPanel(const QString &panel);
    // The index of the switch target a tap hits (targets as rectangles in one space), or -1.
    Q_INVOKABLE int switchTargetAt(const QVariantList &targets, double x, double y) const;
    // Closes what the bottom area shows; false when the user keeps a running take.
    QCoro::Task<bool> closeBottomPanelConfirmed();
    QCoro::Task<> openBottomSongPreviewToolsPanel(BottomControlsPanel panel);
    QCoro::Task<> openWideToolsPanel(BottomControlsPanel panel);
    // Opens the recorder in the bottom area, or cancels it when it is open.
    Q_INVOKABLE void toggleBottomPanel();
    // Sets what the bottom area shows (the recordings layer's recorder or player).
    void setActiveBottomPanel(std::optional<BottomControlsPanel> panel);
    // The bottom area is cleared by a confirmed close; the screen tells of the change.
    void dropBottomPanel() { m_activeBottomPanel.reset(); }
    // After a resize an open panel moves into the form that applies now.
    void reconcileToolsPanel();

    // The diagrams of a tapped chord go to the diagrams panel when the layout has room and
    // no panel holds changes; true when placed there (the lyric area opens its dialog else).
    Q_INVOKABLE bool placeChordDiagrams();

    // Stores `state` for every song of the set list behind a progress overlay; calls
    // onCurrentSongSaved once the shown song's settings are stored.
    QCoro::Task<> applyTextStyleToSetlist(SongPreviewState state,
                                          std::function<void()> onCurrentSongSaved);
    QObject *loadingRunner() const { return m_loadingRunner; }

Q_SIGNALS:
    // Follows the screen's `changed`.
    void changed();

private:
    void restoreToolsBaseline();
    void takeToolsPanel(BottomControlsPanel panel);
    void tellWideToolsPanel(bool open);

    SongPreviewScreenState &m_screen;
    std::optional<BottomControlsPanel> m_activeBottomPanel;
    std::optional<BottomControlsPanel> m_wideToolsPanel;
    std::optional<BottomControlsPanel> m_activeToolsPopoverPanel;
    std::optional<SongPreviewState> m_toolsPanelBaseline;
    std::optional<SongPreviewState> m_toolsPanelDraft;
    bool m_saveTransposedToSong = false;
    bool m_applyTextToSetlist = false;
    bool m_toolsPanelBusy = false;
    TabletPanelPlacement m_tabletPlacement;
    int m_textSettingsTab = 0;
    DeferredLoadingOverlayRunner *m_loadingRunner = new DeferredLoadingOverlayRunner(this);
};

} // namespace melodeck
