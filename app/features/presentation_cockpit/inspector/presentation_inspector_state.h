#pragma once

#include "components/screen_state.h"
#include "features/lyrics_presentation/lyrics_presentation_state.h"
#include "features/presentation_cockpit/inspector/program_video_status.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class LyricsPresentationNotifier;
class ProviderContainer;
class Scheduler;

// The inspector's view of one set list's presentation: which tabs it offers, what the selected
// slide and its style hold, the footer and the output rows, and the draft snapshot the preview
// shows; every control's change goes through here to the presentation's operation. The tab
// follows a new selection (a countdown leaves the layout tab for its own, a song slide the
// custom-slide tabs for text). The general and output tabs are the settings page, which covers
// the slide's controls; `backToSlide` returns to the slide tab last shown, fitted to the
// selection. A video whose player ran to its end is stopped once per playback.
class PresentationInspectorState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged)
    Q_PROPERTY(QString selectedTab READ selectedTab WRITE selectTab NOTIFY tabChanged)
    // The settings page shows (the tab is general or output).
    Q_PROPERTY(bool settingsMode READ settingsMode NOTIFY tabChanged)
    // The tab whose panel the slide's controls show, fitted to the selection: the chosen tab,
    // or beneath the settings page the slide tab last shown.
    Q_PROPERTY(QString slideTab READ slideTab NOTIFY changed)
    // [{label, value}] for the tab bar: the selection's own tabs.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(bool selectionCleared READ selectionCleared NOTIFY changed)
    // "", "countdown", "document" or "video".
    Q_PROPERTY(QString customKind READ customKind NOTIFY changed)
    Q_PROPERTY(int customIndex READ customIndex NOTIFY changed)
    Q_PROPERTY(bool songSlideSelected READ songSlideSelected NOTIFY changed)
    Q_PROPERTY(QVariantMap style READ style NOTIFY changed)
    Q_PROPERTY(QVariantMap custom READ custom NOTIFY changed)
    Q_PROPERTY(QVariantMap presentation READ presentation NOTIFY changed)
    Q_PROPERTY(QVariant footer READ footer NOTIFY changed)
    Q_PROPERTY(QVariantMap output READ output NOTIFY changed)
    // A LyricsPresentationSlide the preview shows instead of the draft's, in the draft's style;
    // none (the draft's slide) when empty.
    Q_PROPERTY(QVariant previewSlide READ previewSlide WRITE setPreviewSlide NOTIFY changed)
    Q_PROPERTY(QVariant previewSnapshot READ previewSnapshot NOTIFY changed)
    Q_PROPERTY(double previewAspectRatio READ previewAspectRatio NOTIFY changed)
    Q_PROPERTY(QStringList fontFamilies READ fontFamilies CONSTANT)
    // The preview's video player: {position, duration (ms), volume, muted}; none before its
    // first report and after the preview moved to another video or none.
    Q_PROPERTY(QVariant videoStatus READ videoStatus NOTIFY videoStatusChanged)
public:
    explicit PresentationInspectorState(QObject *parent = nullptr);

    QObject *notifier() const;
    void setNotifier(QObject *notifier);
    QString selectedTab() const;
    void selectTab(const QString &tab);
    bool settingsMode() const;
    QString slideTab() const;
    // Leaves the settings page for the slide tab.
    Q_INVOKABLE void backToSlide();

    QVariantList tabs() const;
    bool selectionCleared() const;
    QString customKind() const;
    int customIndex() const;
    bool songSlideSelected() const;
    QVariantMap style() const;
    QVariantMap custom() const;
    QVariantMap presentation() const;
    QVariant footer() const;
    QVariantMap output() const;
    QVariant previewSlide() const { return m_previewSlide; }
    void setPreviewSlide(const QVariant &slide);
    QVariant previewSnapshot() const;
    double previewAspectRatio() const;
    QStringList fontFamilies() const;
    QVariant videoStatus() const;
    // A LyricsPresentationVideoPlaybackStatus the preview's canvas reported.
    Q_INVOKABLE void reportVideoStatus(const QVariant &status);

    // Layout, general and output.
    Q_INVOKABLE void setHideSongText(bool hide);
    Q_INVOKABLE void setAppendBlankSongSlide(bool on);
    Q_INVOKABLE void setSplitSongsIntoColumns(bool on);
    Q_INVOKABLE void setMaxLinesPerSlide(double lines);
    Q_INVOKABLE void setFollowLiveSong(bool on);
    Q_INVOKABLE void setAutoFollowLiveSongOnTimeout(bool on);
    Q_INVOKABLE void toggleBlank();
    Q_INVOKABLE void cueLiveSetSong();
    Q_INVOKABLE void setAspectRatio(const QString &id);

    // Text style of the style being edited.
    // The family chosen in the menu; nothing when it is the one shown as the menu opened.
    Q_INVOKABLE void chooseFontFamily(const QString &family, const QString &shownWhenOpened);
    Q_INVOKABLE void setFontScale(double scale);
    Q_INVOKABLE void setLineHeight(double height);
    Q_INVOKABLE void setFontWeightPosition(double position);
    Q_INVOKABLE void setTextAlign(const QString &align);
    Q_INVOKABLE void setNoteEnabled(bool on);
    Q_INVOKABLE void setNotePosition(const QString &id);
    Q_INVOKABLE void setUppercaseLyrics(bool on);
    Q_INVOKABLE void setCountdownHorizontalAlignment(double percent);
    Q_INVOKABLE void setCountdownVerticalAlignment(double percent);
    Q_INVOKABLE void setTextColor(const QColor &color);
    Q_INVOKABLE void setTextColorHue(double hue);
    Q_INVOKABLE void setTextColorDimLevel(double level);

    // The selected custom slide.
    Q_INVOKABLE void setCountdownHideHoursWhenZero(bool on);
    Q_INVOKABLE void setCountdownLastSecondsHighlightEnabled(bool on);
    Q_INVOKABLE void setCountdownLastSecondsThreshold(int seconds);
    Q_INVOKABLE void setMediaFit(const QString &fit);
    Q_INVOKABLE void startCountdown();
    Q_INVOKABLE void stopCountdown();
    Q_INVOKABLE void resetCountdown();
    Q_INVOKABLE void seekCountdown(double remainingMs);
    Q_INVOKABLE void toggleVideoPlay();
    Q_INVOKABLE void stopVideo();
    Q_INVOKABLE void seekVideo(double positionMs);
    Q_INVOKABLE void setVideoVolume(double volume);
    Q_INVOKABLE void toggleVideoMute();

    // Background.
    Q_INVOKABLE void setBackgroundColor(const QColor &color);
    Q_INVOKABLE void setBackgroundColorHue(double hue);
    Q_INVOKABLE void setSolidBackgroundDimLevel(double level);
    Q_INVOKABLE void setGeneratedBackgroundDimLevel(double level);
    Q_INVOKABLE void setImageBackgroundDimLevel(double level);
    Q_INVOKABLE void useGeneratedBackground();
    Q_INVOKABLE void generateBackground();
    Q_INVOKABLE void setRegenerateBackgroundOnSongChange(bool on);
    Q_INVOKABLE void setCountdownBackgroundImageFit(const QString &fit);

Q_SIGNALS:
    void notifierChanged();
    void tabChanged();
    // The tab moved by itself, to fit a new selection or back from the settings page.
    void tabMoved(const QString &tab);
    void changed();
    void videoStatusChanged();

private:
    void languageSwitched() override { Q_EMIT changed(); }
    const LyricsPresentationState *state() const;
    std::optional<LyricsPresentationCustomSlide> selectedCustom() const;
    void onStateChanged();
    void setTab(PresentationInspectorTab tab);
    // The slide tab before it is fitted to what the selection offers.
    PresentationInspectorTab givenSlideTab() const;
    void sendVideoCommand(const QString &command);
    void followVideo();
    Scheduler *scheduler() const;

    QPointer<LyricsPresentationNotifier> m_notifier;
    PresentationInspectorTab m_tab = PresentationInspectorTab::text;
    PresentationInspectorTab m_rememberedSlideTab = PresentationInspectorTab::text;
    std::optional<QString> m_selectionKey;
    QVariant m_previewSlide;
    ProgramVideoStatus m_video{[this] { Q_EMIT videoStatusChanged(); }};
};

} // namespace melodeck
