// The set list's saved slideshow and the organisation's media library as custom slides.
#include "features/lyrics_presentation/custom_slide_lists.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Media of any other kind is handled as a document in this file.
bool isVideoMedia(const MediaResponse &media)
{
    return media.kind() == u"video"_s;
}

// Swaps in a fresh record and takes over its name. The media's kind, not the slide's type, decides
// which name field is set. The content type and video path stay as they were when the slide was
// built.
LyricsPresentationCustomSlide withMedia(const LyricsPresentationCustomSlide &slide,
                                        const MediaResponse &media)
{
    LyricsPresentationCustomSlide::Changes changes{
        .media = std::make_shared<const MediaResponse>(media)};
    if (isVideoMedia(media))
        changes.videoFileName = media.name();
    else
        changes.documentFileName = media.name();
    return slide.copyWith(changes);
}

// A saved countdown's seconds, as the editor sets them (0..24 h). A count beyond is taken as
// absent: it is no duration the program wrote, and would overflow as milliseconds. A value of
// another kind makes the item malformed.
qint64 savedCountdownSeconds(const JsonReader &r, const nlohmann::ordered_json &settings)
{
    constexpr qint64 kAbsent = 1800;
    const auto found = settings.find("countdown_duration_seconds");
    // A missing value and one that is not a number both go to the reader, which is given the 1800
    // seconds as its default.
    if (found == settings.end() || !found->is_number())
        return r.optionalTruncatedInt("countdown_duration_seconds", kAbsent);
    const double seconds = found->get<double>();
    // The range is tested on the double because converting one that does not fit qint64 is
    // undefined. The bounds are exclusive since the cast cuts off the fraction: -0.5 gives 0 and
    // 86400.9 gives 86400, while 86401 gives 1800.
    return seconds > -1 && seconds < 86401 ? qint64(seconds) : kAbsent;
}

} // namespace

// Builds a slide for a library item under an id the caller has picked. documentFit is set for
// videos as well, but has no bearing on videoFit, which stays at fill.
LyricsPresentationCustomSlide LyricsPresentationNotifier::librarySlide(const MediaResponse &media,
                                                                       qint64 id) const
{
    LyricsPresentationCustomSlide::Fields fields{
        .id = id,
        .media = std::make_shared<const MediaResponse>(media),
        .documentFit = LyricsPresentationDocumentFit::fitHeight,
        .style = documentSlideStyle()};
    if (isVideoMedia(media)) {
        fields.type = LyricsPresentationCustomSlideType::video;
        fields.videoFileName = media.name();
        fields.videoMimeType = media.contentType();
        fields.videoPath = media.publicUrl();
    } else {
        // No image data is stored; documentImageUrl() takes the picture's address from the
        // attached record.
        fields.type = LyricsPresentationCustomSlideType::document;
        fields.documentFileName = media.name();
        fields.documentMimeType = media.contentType();
    }
    return LyricsPresentationCustomSlide(std::move(fields));
}

LyricsPresentationCustomSlide LyricsPresentationNotifier::savedCountdownSlide(qint64 id) const
{
    const Milliseconds duration = readLastCountdownDuration();
    return LyricsPresentationCustomSlide(
        {.id = id,
         .type = LyricsPresentationCustomSlideType::countdown,
         .countdownDuration = duration,
         .countdownRemainingDuration = duration,
         .style = state().draftStyle().copyWith(
             {.backgroundColor = 0xFF000000,
              .isBlanked = false,
              .backgroundMode = LyricsPresentationBackgroundMode::solid,
              .useGeneratedBackground = false,
              .solidBackgroundDimLevel = 0,
              .imageBackgroundDimLevel = 0,
              .backgroundImageSource = LyricsPresentationBackgroundImageSource::template_,
              .clearBackgroundTemplate = true,
              .clearUploadedBackgroundImage = true})});
}

LyricsPresentationCustomSlide
LyricsPresentationNotifier::restoreSlideSettings(const LyricsPresentationCustomSlide &slide,
                                                 const SetlistMediaItemResponse &item) const
{
    const nlohmann::ordered_json &settings = item.settings();
    // Without settings the slide comes back unchanged, so a reused slide keeps the duration, fit
    // and style it has now.
    if (!settings.is_object() || settings.empty())
        return slide;
    const JsonReader r(settings, "slideshow item settings");
    if (item.type() == SetlistMediaItemType::countdown) {
        // The duration also becomes the remaining time and the countdown is stopped, so restoring
        // a running one sets it back to full.
        const Milliseconds duration = std::chrono::seconds(savedCountdownSeconds(r, settings));
        // The saved style is used except for its aspect ratio, which is taken from the current
        // draft so that this slide matches the presentation.
        const LyricsPresentationStyle style =
            presentationStyleFromSettings(settings, item.resolved())
                .copyWith({.aspectRatio = state().draftStyle().aspectRatio()});
        return slide.copyWith(
            {.countdownDuration = duration,
             .countdownRemainingDuration = duration,
             .isCountdownRunning = false,
             .hideCountdownHoursWhenZero = r.optionalBool("countdown_hide_zero_hours", false),
             .countdownLastSecondsHighlightEnabled =
                 r.optionalBool("countdown_last_seconds_highlight_enabled", false),
             .countdownLastSecondsThreshold =
                 int(r.optionalInt("countdown_last_seconds_threshold", 10)),
             .style = style});
    }
    // For media the saved settings touch just the dim level of the style. Both fits are set
    // whatever the slide's kind; the defaults, fit_height for images and fill for videos, agree
    // with what librarySlide sets.
    const int dim = int(r.optionalInt("media_background_darken_percent", 100));
    return slide.copyWith(
        {.documentFit = documentFitFromId(r.optionalText("image_fit").value_or(u"fit_height"_s)),
         .videoFit = documentFitFromId(r.optionalText("video_fit").value_or(u"fill"_s)),
         .isVideoPlaying = false,
         .style = slide.style().copyWith({.solidBackgroundDimLevel = dim})});
}

// Rebuilds the custom slides from the saved items in their order, reusing present slides so that
// their ids survive. Slides with neither media nor a countdown, such as a document that was never
// uploaded, enter no pool and are dropped.
void LyricsPresentationNotifier::replaceSavedSlideshow(const QList<SetlistMediaItemResponse> &items)
{
    const LyricsPresentationState &s = state();
    // Counted up locally, because the state does not change until the end and asking again would
    // give the same id.
    qint64 nextId = nextCustomSlideId();
    CustomSlides mediaPool;
    CustomSlides countdownPool;
    for (const LyricsPresentationCustomSlide &slide : s.draftCustomSlides()) {
        if (slide.media())
            mediaPool.append(slide);
        else if (slide.isCountdown())
            countdownPool.append(slide);
    }
    CustomSlides result;
    for (const SetlistMediaItemResponse &item : items) {
        LyricsPresentationCustomSlide slide;
        if (item.type() == SetlistMediaItemType::countdown) {
            // Countdowns have nothing to match on, so they are reused in list order.
            slide =
                countdownPool.isEmpty() ? savedCountdownSlide(nextId++) : countdownPool.takeFirst();
        } else if (!item.media()) {
            continue;
        } else {
            const MediaResponse &media = *item.media();
            const auto found =
                std::find_if(mediaPool.begin(), mediaPool.end(), [&](const auto &candidate) {
                    // Compares ids, not records: the item brings its own record, which is a
                    // different object even for the same media.
                    return candidate.media()->id() == media.id();
                });
            if (found == mediaPool.end()) {
                slide = librarySlide(media, nextId++);
            } else {
                slide = withMedia(*found, media);
                // Each slide is reused once. If media 20 is saved twice and one slide, id 3, holds
                // it, the first item keeps id 3 and the second gets a new slide, so no id appears
                // twice.
                mediaPool.erase(found);
            }
        }
        result.append(restoreSlideSettings(slide, item));
    }
    // In edit mode the live list is passed on as it is, so the rebuilt slides reach only the
    // draft.
    setState(withMediaSlides(s, result, s.isEditMode() ? s.liveCustomSlides() : result));
}

void LyricsPresentationNotifier::addLibraryMediaBatch(const QList<MediaResponse> &media)
{
    if (media.isEmpty())
        return;
    const LyricsPresentationState &s = state();
    qint64 nextId = nextCustomSlideId();
    CustomSlides slides = s.draftCustomSlides();
    for (const MediaResponse &item : media)
        slides.append(librarySlide(item, nextId++));
    LyricsPresentationState::Changes changes{.draftCustomSlides = slides};
    if (!s.isEditMode())
        changes.liveCustomSlides = slides;
    // The longer list must be stored first, since showCustomSlide is given nothing but an index.
    // That index is the first added slide: 3 slides plus 2 new ones make 5, and 5 - 2 = 3.
    setState(s.copyWith(changes));
    showCustomSlide(int(slides.size() - media.size()));
}

// Links an uploaded record to the slide it came from, leaving the slide's name alone. Returns
// false if the draft has no slide with that id, for instance because it was removed in the
// meantime.
bool LyricsPresentationNotifier::attachUploadedMedia(const MediaResponse &media,
                                                     qint64 customSlideId)
{
    const LyricsPresentationState &s = state();
    CustomSlides slides = s.draftCustomSlides();
    for (LyricsPresentationCustomSlide &slide : slides) {
        if (slide.id() != customSlideId)
            continue;
        slide = slide.copyWith({.media = std::make_shared<const MediaResponse>(media)});
        LyricsPresentationState::Changes changes{.draftCustomSlides = slides};
        if (!s.isEditMode())
            changes.liveCustomSlides = slides;
        setState(s.copyWith(changes));
        return true;
    }
    return false;
}

// Updates draft and live slides alike, in edit mode too, unlike the methods that add media.
void LyricsPresentationNotifier::updateLibraryMedia(const MediaResponse &media)
{
    const LyricsPresentationState &s = state();
    bool changed = false;
    // The list is taken by value, so the state's own list is not altered. `changed` is shared by
    // both calls, and one match in either list is enough to store the two.
    const auto renamed = [&](CustomSlides slides) {
        for (LyricsPresentationCustomSlide &slide : slides) {
            if (slide.media() && slide.media()->id() == media.id()) {
                slide = withMedia(slide, media);
                changed = true;
            }
        }
        return slides;
    };
    const CustomSlides draft = renamed(s.draftCustomSlides());
    const CustomSlides live = renamed(s.liveCustomSlides());
    if (changed)
        setState(s.copyWith({.draftCustomSlides = draft, .liveCustomSlides = live}));
}

void LyricsPresentationNotifier::removeLibraryMediaIds(const QSet<qint64> &mediaIds)
{
    const auto kept = [&](const CustomSlides &slides) {
        CustomSlides result;
        for (const LyricsPresentationCustomSlide &slide : slides) {
            // Slides without a media record always stay. The filter runs over both lists, so
            // removed media also leaves the live slides during editing.
            if (!slide.media() || !mediaIds.contains(slide.media()->id()))
                result.append(slide);
        }
        return result;
    };
    const LyricsPresentationState &s = state();
    setState(withMediaSlides(s, kept(s.draftCustomSlides()), kept(s.liveCustomSlides())));
}

} // namespace melodeck
