#pragma once

#include "components/screen_state.h"
#include "features/lyrics_presentation/presentation_enumerations.h"
#include "features/lyrics_presentation/presentation_output_displays.h"
#include "models/api/setlist_song_response.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class ActiveLiveSessionSummary;
class LyricsPresentationNotifier;
class LyricsPresentationOutputWindowService;
class LyricsPresentationState;
class ProviderContainer;
struct PresentationSetlistKey;

// The operator's workspace over one set list's presentation: loads the set list into the
// presentation and keeps it in step with the songs, the live session, the settings and the
// slideshow; opens the output on another display (or floating), watches that display and closes
// the output when it goes; applies backstage edits; and guards leaving against losing work. The
// output's keys and navigation notices step the output only while an output window exists.
class LyricsPresentationControlScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY inputsChanged)
    // -1 for a personal set list.
    Q_PROPERTY(qint64 organizationId READ organizationIdOrNone WRITE setOrganizationId NOTIFY
                   inputsChanged)
    Q_PROPERTY(QString setlistTitle READ setlistTitle WRITE setSetlistTitle NOTIFY inputsChanged)
    // The entries the opening screen held (SetlistSongResponse values).
    Q_PROPERTY(QVariantList songs READ songsVariant WRITE setSongsVariant NOTIFY inputsChanged)
    Q_PROPERTY(bool hasOrganization READ hasOrganization NOTIFY inputsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool isApplyingDraft READ isApplyingDraft NOTIFY changed)
    Q_PROPERTY(bool isClosingWorkspace READ isClosingWorkspace NOTIFY changed)
    Q_PROPERTY(bool isOutputOpen READ isOutputOpen NOTIFY changed)
    Q_PROPERTY(bool isOutputBusy READ isOutputBusy NOTIFY changed)
    Q_PROPERTY(bool isEditMode READ isEditMode NOTIFY changed)
    Q_PROPERTY(bool settingsActive READ settingsActive NOTIFY changed)
    // "general" ... "output".
    Q_PROPERTY(QString inspectorTab READ inspectorTab WRITE setInspectorTab NOTIFY changed)
    // "songs", or "slides" (an organisation's set list only).
    Q_PROPERTY(QString workspaceTab READ workspaceTab WRITE setWorkspaceTab NOTIFY changed)
    // Whether a back gesture may simply close the page; otherwise it leaves through the guards.
    Q_PROPERTY(bool canPop READ canPop NOTIFY changed)
public:
    // A dialog opened on the root navigator and the value it closed with (invalid: dismissed).
    using DialogPresenter = std::function<QCoro::Task<QVariant>(QUrl, QVariantMap)>;
    // Shows a page on the root navigator and completes once it has gone.
    using PagePresenter = std::function<QCoro::Task<>(QUrl, QVariantMap)>;

    explicit LyricsPresentationControlScreenState(QObject *parent = nullptr);
    // A C++ owner's screen: it starts once attach() gives it the registry.
    LyricsPresentationControlScreenState(qint64 setlistId, std::optional<qint64> organizationId,
                                         QString title, QList<SetlistSongResponse> songs,
                                         QObject *parent = nullptr);
    ~LyricsPresentationControlScreenState() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    qint64 organizationIdOrNone() const { return m_organizationId.value_or(-1); }
    std::optional<qint64> organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 organizationId);
    QString setlistTitle() const { return m_title; }
    void setSetlistTitle(const QString &title);
    QVariantList songsVariant() const;
    void setSongsVariant(const QVariantList &songs);
    bool hasOrganization() const { return m_organizationId.has_value(); }
    QString subtitle() const;
    bool isApplyingDraft() const { return m_applyingDraft; }
    bool isClosingWorkspace() const { return m_closingWorkspace; }
    bool isOutputOpen() const { return m_outputOpen; }
    bool isOutputBusy() const { return m_outputBusy; }
    bool isEditMode() const;
    bool settingsActive() const;
    QString inspectorTab() const;
    void setInspectorTab(const QString &tab);
    QString workspaceTab() const { return m_workspaceTab; }
    void setWorkspaceTab(const QString &tab);
    bool canPop() const;

    // Tests show dialogs and pages their own way; the screen uses the root navigator.
    void setDialogPresenter(DialogPresenter presenter) { m_showDialog = std::move(presenter); }
    void setPagePresenter(PagePresenter presenter) { m_showPage = std::move(presenter); }

    // True when the key stepped the output (key-down and repeats of the presentation keys while
    // an output window exists).
    Q_INVOKABLE bool handleKey(int key);
    // A step of the output from a key or the output window; nothing without an output window.
    Q_INVOKABLE void navigateOutputSlideFromShortcut(int direction);
    // Opens the output, or asks to close it; nothing while an open or close runs.
    Q_INVOKABLE void toggleOutput();
    // The header's live editing: backstage on, cancel, and update (the draft goes live).
    Q_INVOKABLE void toggleEditMode();
    Q_INVOKABLE void cancelEditMode();
    Q_INVOKABLE void applyDraft();
    Q_INVOKABLE void openSettings();
    // The header's close and a refused back gesture.
    Q_INVOKABLE void leaveWorkspace();
    // The songs: the operator's reload, the held updates, and the editor for one entry.
    Q_INVOKABLE void refreshSongs();
    Q_INVOKABLE void applySongUpdates();
    Q_INVOKABLE void editSong(qint64 setlistSongId);

    QCoro::Task<> openOutput();
    QCoro::Task<> askToCloseOutput();
    QCoro::Task<> apply();
    QCoro::Task<> leave();
    QCoro::Task<> editSetlistSong(SetlistSongResponse entry);
    QCoro::Task<> refreshPresentationSongs(bool manual);
    void syncPresentationWithCurrentProviders();
    void syncPresentationWithLiveSession(const std::optional<ActiveLiveSessionSummary> &summary);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // The page goes (left, or access to the set list was lost).
    void closeRequested();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    // Attached with a set list: the callbacks and listeners from start(), the loads after the
    // first frame.
    bool started() const { return isAttached() && m_setlistId > 0; }
    void start();
    LyricsPresentationNotifier &presentation() const;
    std::shared_ptr<LyricsPresentationOutputWindowService> outputService() const;
    std::optional<PresentationSetlistKey> mediaKey() const;
    void setFlag(bool &flag, bool value);

    QCoro::Task<> firstSync();
    void configurePresentation(bool force);
    void listenToProviders();
    void syncSongs();
    void resolveSelectedTemplate();
    QCoro::Task<> closeForAccessLoss();
    void notice(const QString &key);
    void errorNotice(const QString &key);

    // The output.
    PresentationOutputDisplays discoverDisplays() const;
    QCoro::Task<std::optional<PresentationOutputDisplay>>
    chooseDisplay(QList<PresentationOutputDisplay> displays);
    void watchOutputDisplay(std::optional<PresentationOutputDisplay> target);
    QCoro::Task<> checkOutputDisplay(quint64 generation, PresentationOutputDisplay target);
    void markOutputClosed();
    void keepDraft();
    QCoro::Task<bool> confirmStopOutput();
    QCoro::Task<bool> slideshowAllowsLeaving();
    void sendOutputUpdate(const std::optional<LyricsPresentationState> &previous,
                          const LyricsPresentationState &next);
    bool settingsPending() const;

    qint64 m_setlistId = 0;
    std::optional<qint64> m_organizationId;
    QString m_title;
    QList<SetlistSongResponse> m_songs;

    bool m_applyingDraft = false;
    bool m_closingWorkspace = false;
    bool m_outputOpen = false;
    bool m_outputBusy = false;
    bool m_closingForAccessLoss = false;
    bool m_checkingDisplay = false;
    quint64 m_displayWatchGeneration = 0;
    QMetaObject::Connection m_displayWatch;
    PresentationInspectorTab m_inspectorTab = PresentationInspectorTab::text;
    QString m_workspaceTab = QStringLiteral("songs");
    int m_seenBackgroundFallbacks = 0;
    std::exception_ptr m_seenSettingsError;

    DialogPresenter m_showDialog;
    PagePresenter m_showPage;
    Subscription m_presentation;
    Subscription m_liveSession;
    Subscription m_resolvedSongs;
    Subscription m_settingsState;
    Subscription m_accessLoss;
    Subscription m_templates;
    Subscription m_refreshState;
    Subscription m_observer;
    Subscription m_realtime;
    // The settings and slideshow holders live while the screen does.
    Subscription m_settings;
    Subscription m_slideshow;
};

} // namespace melodeck
