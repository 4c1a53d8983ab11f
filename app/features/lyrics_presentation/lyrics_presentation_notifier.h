#pragma once

#include "async/clock_timer.h"
#include "features/lyrics_presentation/lyrics_presentation_state.h"
#include "features/lyrics_presentation/presentation_random.h"
#include "features/lyrics_presentation/presentation_settings_codec.h"
#include "models/api/background_image_response.h"
#include "models/api/presentation_background_template_response.h"
#include "models/api/setlist_media_item_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QHash>
#include <QSet>

namespace melodeck {

class PreferencesStore;

// What the presentation reads of the set list's running live session.
struct LiveSessionAwareness
{
    qint64 sessionId = 0;
    std::optional<qint64> currentSetlistSongId;
    std::optional<qint64> currentSongId;
    bool isPaused = false;
};

// One page rendered from a document, replacing the document's placeholder slide.
struct PresentationDocumentPage
{
    LyricsPresentationDocumentFit documentFit = LyricsPresentationDocumentFit::fill;
    QString documentGroupId;
    QString documentSourceFileName;
    QString fileName;
    QString imageBase64;
    QString mimeType;
};

// The lyrics presentation of one set list, kept for the application's life so that reopening
// it finds its styles, custom slides and edit mode. Outside edit mode every operation writes
// the draft and the live copy alike (the output follows at once) and announces settings changes
// on `settingsEdited` and in the preferences; in edit mode only the draft changes until it is
// applied or cancelled. Operations that have nothing to do leave the state as it is.
class LyricsPresentationNotifier : public Notifier<LyricsPresentationState>
{
    Q_OBJECT
public:
    LyricsPresentationNotifier(Ref &ref, qint64 setlistId);

    // Set-up and edit mode.
    void configure(const QString &setlistTitle, const QList<SetlistSongResponse> &songs);
    // Rebuilds the slides keeping both selections on the same song and slide where possible,
    // then offers the live song when following.
    void refreshSongs(const QString &setlistTitle, const QList<SetlistSongResponse> &songs);
    void toggleEditMode();
    void applyDraftToLive(bool saveSettings = true);
    // preserveMediaSlides: keep the edit's media and countdown additions and removals (an
    // organisation's set list, whose slideshow is saved on the service).
    void cancelEditMode(bool preserveMediaSlides);
    // The service's settings (throws RecordFormatError on a malformed map, changing nothing).
    void applyServerSettings(const PresentationSettingsMap &settings,
                             const PresentationSettingsMap &resolved);

    // Selection.
    void showSlide(int index);
    void nextSlide();
    void previousSlide();
    void showCustomSlide(int index);
    void nextCustomSlide();
    void previousCustomSlide();
    void toggleBlank();
    void cueLiveSetSong();
    void setMaxLinesPerSlide(double value);
    void setSplitSongsIntoColumns(bool on);
    void setAppendBlankSongSlide(bool on);

    // Live follow; none: no session runs.
    void updateLiveSessionAwareness(const std::optional<LiveSessionAwareness> &session);
    void setFollowLiveSong(bool on);
    void setAutoFollowLiveSongOnTimeout(bool on);
    void acceptPendingLiveFollow();
    void keepCurrentLiveFollowSelection();

    // Style setters: the active custom slide's own style while one is active, else the
    // presentation style.
    void setFontScale(double scale);
    void setLineHeight(double height);
    void setFontWeight(QFont::Weight weight);
    void setTextAlign(PresentationTextAlign align);
    void setUppercaseLyrics(bool on);
    void setNoteEnabled(bool on);
    void setNotePosition(LyricsPresentationNotePosition position);
    void setTextColor(QRgb color);
    void setTextColorHue(double hue);
    void setTextColorDimLevel(double level);
    void setBackgroundColor(QRgb color);
    void setBackgroundColorHue(double hue);
    void setSolidBackgroundDimLevel(double level);
    void setGeneratedBackgroundDimLevel(double level);
    void setCountdownHorizontalAlignment(double percent);
    void setCountdownVerticalAlignment(double percent);
    void setRegenerateBackgroundOnSongChange(bool on);
    void generateBackground();
    void useGeneratedBackground();
    void setFontFamily(const QString &family);
    void setImageBackgroundDimLevel(double level);
    void setCountdownBackgroundImageFit(LyricsPresentationDocumentFit fit);
    void selectTemplateBackgroundImage(const PresentationBackgroundTemplateResponse &image);
    void selectOrganizationBackgroundImage(const BackgroundImageResponse &image);
    void
    resolveSelectedTemplateBackgroundImage(const PresentationBackgroundTemplateResponse &image);
    void useGeneratedBackgroundAfterUploadedImageDeleted();
    // Not a stored setting: lives only in the running presentation and its output.
    void setHideSongText(bool hide);
    // Always the presentation's ratio, also while a custom slide is edited.
    void setAspectRatio(LyricsPresentationAspectRatio ratio);
    void setDocumentCustomSlideFit(int index, LyricsPresentationDocumentFit fit);
    void setVideoCustomSlideFit(int index, LyricsPresentationDocumentFit fit);

    // Countdowns and videos; an index outside the draft custom slides, or a slide of another
    // kind, does nothing. Acting on a slide selects it (and outside edit mode projects it).
    void startCountdownCustomSlide(int index);
    void stopCountdownCustomSlide(int index);
    void resetCountdownCustomSlide(int index);
    void seekCountdownCustomSlide(int index, Milliseconds position);
    void setCountdownLastSecondsThreshold(int index, int seconds);
    void setCountdownLastSecondsHighlightEnabled(int index, bool on);
    void setCountdownHideHoursWhenZero(int index, bool on);
    void setCountdownCustomSlideDuration(int index, Milliseconds duration);
    void sendVideoCustomSlideCommand(int index, const QString &command);

    // Custom slides; callers keep the draft at no more than 200.
    void addCountdownCustomSlide(
        const std::optional<PresentationBackgroundTemplateResponse> &background = std::nullopt);
    qint64 addDocumentImageCustomSlide(const QString &fileName, const QString &imageBase64,
                                       const QString &mimeType);
    qint64 addDocumentRenderingCustomSlide(const QString &documentGroupId,
                                           const QString &sourceFileName, const QString &fileName);
    QList<qint64> replaceDocumentRenderingCustomSlide(const QList<PresentationDocumentPage> &pages,
                                                      qint64 placeholderId);
    qint64 addVideoCustomSlide(const QString &fileName, const QString &mimeType,
                               const QString &path);
    void removeCustomSlide(int index, bool removeAssociatedDocumentSlides = false);
    void removeCustomSlideById(qint64 id);
    void removeCustomSlidesByIds(const QSet<qint64> &ids);
    void reorderCustomSlidesByIds(const QList<qint64> &ids);

    // The set list's saved slideshow and the organisation's media library. replaceSavedSlideshow
    // throws RecordFormatError on a settings value of the wrong kind, changing nothing.
    void replaceSavedSlideshow(const QList<SetlistMediaItemResponse> &items);
    void addLibraryMediaBatch(const QList<MediaResponse> &media);
    bool attachUploadedMedia(const MediaResponse &media, qint64 customSlideId);
    void updateLibraryMedia(const MediaResponse &media);
    void removeLibraryMediaIds(const QSet<qint64> &mediaIds);

Q_SIGNALS:
    // A settings edit: the changed keys with their new values. Delivered during the change.
    void settingsEdited(const melodeck::PresentationSettingsMap &edit);

private:
    using Slides = QList<LyricsPresentationSlide>;
    using CustomSlides = QList<LyricsPresentationCustomSlide>;

    // Set-up.
    LyricsPresentationState initialState();
    Slides buildSlides(bool appendBlankSongSlide, int maxLinesPerSlide,
                       const QList<SetlistSongResponse> &songs, bool splitSongsIntoColumns);
    void keepGeneratedBackgroundsOf(const QList<SetlistSongResponse> &songs);
    void rebuildPreservingSelection(const QString &setlistTitle,
                                    const QList<SetlistSongResponse> &songs);

    // Settings edits and the stored forms.
    void emitSettingsEdit(const PresentationSettingsMap &before);
    void queueStylePersistence(const LyricsPresentationStyle &style);
    void persistStyle();
    void storeBool(const QString &key, bool value);
    void storeInt(const QString &key, qint64 value);

    // The draft and live copies.
    void showCustomSlidesAt(const CustomSlides &slides, int index);
    void updateActiveCustomSlide(int index, const LyricsPresentationCustomSlide &slide);
    void updateDraftStyle(const LyricsPresentationStyle &style);
    void updatePresentationStyle(const LyricsPresentationStyle &style);
    void updateCustomSlideStyle(int index, const LyricsPresentationStyle &style);
    void editStyle(const LyricsPresentationStyle::Changes &changes);

    // Live follow.
    void queueLiveFollowIfNeeded(bool force = false,
                                 std::optional<qint64> previousLiveSetlistSongId = std::nullopt);
    std::optional<QString> liveFollowSongTitle(std::optional<qint64> setlistSongId,
                                               std::optional<qint64> songId) const;
    LyricsPresentationStyle generatedBackgroundForSongChange(const LyricsPresentationSlide &current,
                                                             const LyricsPresentationSlide &target,
                                                             const LyricsPresentationStyle &style);

    // Countdowns.
    std::optional<LyricsPresentationCustomSlide>
    customSlideOfType(int index, LyricsPresentationCustomSlideType type) const;
    void startCountdownTimerIfNeeded();
    void stopCountdownTimerIfIdle();
    void tickCountdownTimers();
    Milliseconds readLastCountdownDuration() const;

    // Custom slides and media.
    qint64 nextCustomSlideId() const;
    qint64 appendCustomSlide(LyricsPresentationCustomSlide::Fields fields);
    LyricsPresentationStyle documentSlideStyle() const;
    LyricsPresentationCustomSlide librarySlide(const MediaResponse &media, qint64 id) const;
    LyricsPresentationCustomSlide savedCountdownSlide(qint64 id) const;
    LyricsPresentationCustomSlide restoreSlideSettings(const LyricsPresentationCustomSlide &slide,
                                                       const SetlistMediaItemResponse &item) const;

    qint64 m_setlistId;
    PreferencesStore *m_preferences = nullptr;
    std::unique_ptr<PresentationRandom> m_random;
    ClockTimer m_stylePersistTimer;
    ClockTimer m_countdownTimer;
    std::optional<LyricsPresentationStyle> m_styleToPersist;
    std::optional<PresentationSettingsMap> m_editStartSettings;
    QHash<qint64, LyricsPresentationStyle> m_generatedSongBackgrounds;
    std::optional<QHash<qint64, LyricsPresentationStyle>> m_editStartGeneratedBackgrounds;
    QSet<QString> m_pendingEditKeys;
};

// One presentation per set list, kept for the application's life.
extern const NotifierFamily<qint64, LyricsPresentationNotifier> lyricsPresentationNotifierProvider;

} // namespace melodeck
