#pragma once

#include "async/shared_run.h"
#include "features/lyrics_presentation/lyrics_presentation_custom_slide.h"
#include "features/presentation_media/application/presentation_setlist_key.h"
#include "models/api/setlist_media_item_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QStringList>

#include <exception>
#include <optional>
#include <stdexcept>

namespace melodeck {

class LyricsPresentationNotifier;

// A save that would overwrite a slideshow the service changed meanwhile.
class PresentationSlideshowConflict : public std::runtime_error
{
public:
    PresentationSlideshowConflict() : std::runtime_error("The slideshow changed on the service") {}
};

using CustomSlides = QList<LyricsPresentationCustomSlide>;

// "media:<id>" for a slide with library media, "countdown" for a countdown, "local:<id>" else.
QStringList presentationSlideshowKeys(const CustomSlides &slides);
// The items a save writes: library media and countdowns; slides waiting for an upload give none.
QList<SetlistMediaItemInput> presentationSlideshowItems(const CustomSlides &slides);
int presentationSlideCount(const CustomSlides &slides);

struct PresentationMediaState
{
    // The canonical form of the slideshow last known saved; none until known.
    std::optional<nlohmann::ordered_json> savedItems;
    bool hasRemoteConflict = false;
    bool isLoading = false;
    bool isSaving = false;
    bool isLoaded = false;
    QStringList savedKeys;
    QList<qint64> savedMediaIds;
    std::exception_ptr error;

    bool operator==(const PresentationMediaState &) const = default;
    // Whether the slides differ from what is saved (a slide waiting for its upload counts).
    bool hasChanges(const CustomSlides &slides) const;
};

// Keeps a set list's custom slides in step with its saved slideshow on the service: loads it
// into the slides, notices when it changed there while the slides have unsaved changes (a
// conflict), saves the slides back (one save at a time) and forgets deleted library media.
class PresentationMediaController : public Notifier<PresentationMediaState>
{
    Q_OBJECT
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    Q_PROPERTY(bool hasRemoteConflict READ hasRemoteConflict NOTIFY stateChanged)
public:
    PresentationMediaController(Ref &ref, PresentationSetlistKey key);

    bool isLoaded() const { return state().isLoaded; }
    bool isSaving() const { return state().isSaving; }
    bool hasRemoteConflict() const { return state().hasRemoteConflict; }

    // Never fails: a failure ends in the state's error.
    QCoro::Task<void> load(bool refresh = false);
    // Fails with the request's error.
    QCoro::Task<void> refreshRemote(bool discardLocal = false);
    // Fails with StateError, PresentationSlideshowConflict or the request's error.
    QCoro::Task<void> save();
    void acceptRemoteOverwrite();
    void mediaDeleted(qint64 mediaId);

private:
    QCoro::Task<void> runSave();
    void reconcile(const QList<SetlistMediaItemResponse> &items, bool discardLocal);
    void loadedFrom(const QList<SetlistMediaItemResponse> &items, nlohmann::ordered_json saved);
    const CustomSlides &slides() const;
    void invalidateLibrary();

    PresentationSetlistKey m_key;
    LyricsPresentationNotifier *m_presentation = nullptr;
    std::shared_ptr<SharedRun> m_save;
    int m_refreshGeneration = 0;
    std::optional<nlohmann::ordered_json> m_pendingRemoteItems;
    std::optional<nlohmann::ordered_json> m_acceptedRemoteItems;
};

extern const NotifierFamily<PresentationSetlistKey, PresentationMediaController>
    presentationMediaControllerProvider;

} // namespace melodeck
