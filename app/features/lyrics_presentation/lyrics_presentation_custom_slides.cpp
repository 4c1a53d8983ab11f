// Adding, removing and ordering custom slides.
#include "features/lyrics_presentation/custom_slide_lists.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

// Nothing is reserved here: the id is worked out from the current state, so a caller that needs
// several ids at once takes one and counts up itself, as replaceDocumentRenderingCustomSlide does.
qint64 LyricsPresentationNotifier::nextCustomSlideId() const
{
    return nextCustomSlideIdOf(state());
}

// Common end of the add methods below. An id already set in `fields` is overwritten, so callers
// leave it out. The new slide goes last and is the one shown: with two slides in the draft it
// lands at index 2.
qint64 LyricsPresentationNotifier::appendCustomSlide(LyricsPresentationCustomSlide::Fields fields)
{
    fields.id = nextCustomSlideId();
    CustomSlides slides = state().draftCustomSlides();
    slides.append(LyricsPresentationCustomSlide(std::move(fields)));
    showCustomSlidesAt(slides, int(slides.size()) - 1);
    return slides.last().id();
}

// Look shared by document, video and library slides. It starts from the draft style, so whatever
// is not named here, such as the aspect ratio, carries over from the current presentation.
LyricsPresentationStyle LyricsPresentationNotifier::documentSlideStyle() const
{
    return state().draftStyle().copyWith({.backgroundColor = 0xFFFFFFFF,
                                          .isBlanked = false,
                                          .backgroundMode = LyricsPresentationBackgroundMode::solid,
                                          .solidBackgroundDimLevel = 100});
}

void LyricsPresentationNotifier::addCountdownCustomSlide(
    const std::optional<PresentationBackgroundTemplateResponse> &background)
{
    // One value fills both the full and the remaining duration, so a new countdown starts full,
    // and it stays stopped because isCountdownRunning keeps its default.
    const Milliseconds duration = readLastCountdownDuration();
    LyricsPresentationStyle::Changes look{
        .backgroundColor = 0xFF000000,
        .isBlanked = false,
        .backgroundMode = background ? LyricsPresentationBackgroundMode::image
                                     : LyricsPresentationBackgroundMode::solid,
        .useGeneratedBackground = false,
        .solidBackgroundDimLevel = 0,
        .imageBackgroundDimLevel = 0,
        .backgroundImageSource = LyricsPresentationBackgroundImageSource::template_,
        .clearBackgroundTemplate = !background,
        .clearUploadedBackgroundImage = true};
    // Without a template these two stay unset and clearBackgroundTemplate is true, so a template
    // held by the draft style does not carry over to the countdown.
    if (background) {
        look.backgroundTemplateId = background->id();
        look.backgroundTemplateUrl = background->publicUrl();
    }
    appendCustomSlide({.type = LyricsPresentationCustomSlideType::countdown,
                       .countdownDuration = duration,
                       .countdownRemainingDuration = duration,
                       .style = state().draftStyle().copyWith(look)});
}

// The slide gets no group id, so removing it together with its associated slides still removes
// just this one. Its fit stays at the default, fill.
qint64 LyricsPresentationNotifier::addDocumentImageCustomSlide(const QString &fileName,
                                                               const QString &imageBase64,
                                                               const QString &mimeType)
{
    return appendCustomSlide({.type = LyricsPresentationCustomSlideType::document,
                              .documentFileName = fileName,
                              .documentMimeType = mimeType,
                              .documentImageBase64 = imageBase64,
                              .style = documentSlideStyle()});
}

// Adds a placeholder that has no image yet and is marked as rendering. The caller keeps the
// returned id and hands it to replaceDocumentRenderingCustomSlide once the pages exist.
qint64 LyricsPresentationNotifier::addDocumentRenderingCustomSlide(const QString &documentGroupId,
                                                                   const QString &sourceFileName,
                                                                   const QString &fileName)
{
    return appendCustomSlide({.type = LyricsPresentationCustomSlideType::document,
                              .documentFileName = fileName,
                              .documentMimeType = u"application/pdf"_s,
                              .documentGroupId = documentGroupId,
                              .documentSourceFileName = sourceFileName,
                              .documentFit = LyricsPresentationDocumentFit::fitHeight,
                              .isDocumentRendering = true,
                              .style = documentSlideStyle()});
}

// Puts the rendered pages where the placeholder stood and returns their ids in page order. The
// result is empty, and the state untouched, when there are no pages or the placeholder is no
// longer in the draft.
QList<qint64> LyricsPresentationNotifier::replaceDocumentRenderingCustomSlide(
    const QList<PresentationDocumentPage> &pages, qint64 placeholderId)
{
    const CustomSlides &slides = state().draftCustomSlides();
    const int position = customSlideIndexForId(slides, placeholderId, -1);
    // The id at the found position is compared as well, so an index that is merely the lookup's
    // fallback cannot make another slide disappear. The range checks must come before at().
    if (pages.isEmpty() || position < 0 || slides.isEmpty() ||
        slides.at(position).id() != placeholderId)
        return {};
    QList<qint64> ids;
    qint64 nextId = nextCustomSlideId();
    CustomSlides pageSlides;
    for (const PresentationDocumentPage &page : pages) {
        // The first page takes over the placeholder's id, so whoever holds that id still finds a
        // slide. For placeholder 7 and a next free id of 9, three pages get the ids 7, 9 and 10.
        const qint64 id = ids.isEmpty() ? placeholderId : nextId++;
        ids.append(id);
        pageSlides.append(
            LyricsPresentationCustomSlide({.id = id,
                                           .type = LyricsPresentationCustomSlideType::document,
                                           .documentFileName = page.fileName,
                                           .documentMimeType = page.mimeType,
                                           .documentGroupId = page.documentGroupId,
                                           .documentSourceFileName = page.documentSourceFileName,
                                           .documentImageBase64 = page.imageBase64,
                                           .documentFit = page.documentFit,
                                           .style = documentSlideStyle()}));
    }
    CustomSlides replaced = slides;
    // The placeholder goes first, then page i is inserted at position + i. This keeps the page
    // order and pushes later slides back; it also works when the placeholder was last, as
    // inserting at the list's size appends.
    replaced.remove(position);
    for (int i = 0; i < pageSlides.size(); ++i)
        replaced.insert(position + i, pageSlides.at(i));
    showCustomSlidesAt(replaced, position);
    return ids;
}

qint64 LyricsPresentationNotifier::addVideoCustomSlide(const QString &fileName,
                                                       const QString &mimeType, const QString &path)
{
    return appendCustomSlide({.type = LyricsPresentationCustomSlideType::video,
                              .videoFileName = fileName,
                              .videoMimeType = mimeType,
                              .videoPath = path,
                              .style = documentSlideStyle()});
}

// Removes one slide or, on request, every slide of its document group wherever it stands in the
// list. An index out of range is ignored.
void LyricsPresentationNotifier::removeCustomSlide(int index, bool removeAssociatedDocumentSlides)
{
    const CustomSlides &slides = state().draftCustomSlides();
    if (index < 0 || index >= slides.size())
        return;
    const LyricsPresentationCustomSlide &slide = slides.at(index);
    // A missing group id and an empty one both count as no group, so such a slide is removed
    // alone.
    const QString group = slide.documentGroupId().value_or(QString());
    QSet<qint64> ids{slide.id()};
    if (removeAssociatedDocumentSlides && !group.isEmpty()) {
        for (const LyricsPresentationCustomSlide &other : slides) {
            if (other.documentGroupId() == group)
                ids.insert(other.id());
        }
    }
    removeCustomSlidesByIds(ids);
}

void LyricsPresentationNotifier::removeCustomSlideById(qint64 id)
{
    const CustomSlides &slides = state().draftCustomSlides();
    for (int i = 0; i < slides.size(); ++i) {
        if (slides.at(i).id() == id) {
            // Stop after the first match, because the removal replaces the state whose list this
            // loop is walking.
            removeCustomSlide(i);
            return;
        }
    }
}

// Every removal in this file ends here. The selection stays on the selected slide if it survives;
// otherwise it moves to the nearest kept slide before it, or to the first. With slides 1, 2, 3, 4
// and 3 selected, removing 2 and 3 selects 1.
void LyricsPresentationNotifier::removeCustomSlidesByIds(const QSet<qint64> &ids)
{
    const LyricsPresentationState &s = state();
    const CustomSlides &old = s.draftCustomSlides();
    CustomSlides kept;
    for (const LyricsPresentationCustomSlide &slide : old) {
        if (!ids.contains(slide.id()))
            kept.append(slide);
    }
    // The kept list is a filtered copy, so an equal size means that no id matched and the state
    // needs no update.
    if (kept.size() == old.size())
        return;
    const auto selected = s.draftCustomSlide();
    int index = 0;
    if (selected && !ids.contains(selected->id())) {
        index = customSlideIndexForId(kept, selected->id(), 0);
    } else {
        // Walks back through the old list, since the draft index refers to that one, then looks
        // the slide up again in the kept list, where its index can be smaller.
        for (int i = s.draftCustomSlideIndex() - 1; i >= 0; --i) {
            if (!ids.contains(old.at(i).id())) {
                index = customSlideIndexForId(kept, old.at(i).id(), 0);
                break;
            }
        }
    }
    // If a custom slide was showing and none is left, active turns false and cleared turns true.
    // If no custom slide was showing, the cleared flag keeps its value.
    const bool showing = s.isDraftCustomSlideActive() && !s.isDraftSelectionCleared();
    const bool active =
        s.isDraftCustomSlideActive() && !s.isDraftSelectionCleared() && !kept.isEmpty();
    const bool cleared = s.isDraftSelectionCleared() || (showing && kept.isEmpty());
    LyricsPresentationState::Changes changes{.draftCustomSlides = kept,
                                             .draftCustomSlideIndex = index,
                                             .isDraftCustomSlideActive = active,
                                             .isDraftSelectionCleared = cleared};
    // Outside edit mode the live side changes in the same state update as the draft. In edit mode
    // the live list keeps the removed slides.
    if (!s.isEditMode()) {
        changes.liveCustomSlides = kept;
        changes.liveCustomSlideIndex = index;
        changes.isLiveCustomSlideActive = active;
        changes.isLiveSelectionCleared = cleared;
    }
    setState(s.copyWith(changes));
    // Comes after setState because it is given no list and has to judge by the stored state.
    stopCountdownTimerIfIdle();
}

// Accepts only a full permutation of the current ids; anything else leaves the state as it was.
void LyricsPresentationNotifier::reorderCustomSlidesByIds(const QList<qint64> &ids)
{
    const LyricsPresentationState &s = state();
    const CustomSlides &old = s.draftCustomSlides();
    // A repeated id would drop another slide from the list.
    if (ids.size() != old.size() || QSet<qint64>(ids.begin(), ids.end()).size() != ids.size())
        return;
    QHash<qint64, LyricsPresentationCustomSlide> byId;
    QList<qint64> current;
    for (const LyricsPresentationCustomSlide &slide : old) {
        byId.insert(slide.id(), slide);
        current.append(slide.id());
    }
    if (current == ids)
        return;
    CustomSlides reordered;
    for (const qint64 id : ids) {
        // The state is set only after the loop, so an unknown id rejects the whole order and not
        // just that entry.
        if (!byId.contains(id))
            return;
        reordered.append(byId.value(id));
    }
    // The selection follows the slide, not the position: with slides 4, 5, 6 and 5 selected at
    // index 1, the order 5, 6, 4 gives index 0. The old index is passed as the fallback.
    const auto draftSelected = s.draftCustomSlide();
    LyricsPresentationState::Changes changes{
        .draftCustomSlides = reordered,
        .draftCustomSlideIndex = customSlideIndexForId(
            reordered, draftSelected ? std::optional(draftSelected->id()) : std::nullopt,
            s.draftCustomSlideIndex())};
    if (!s.isEditMode()) {
        // The live selection is looked up on its own, since it may be on another slide than the
        // draft's.
        const auto liveSelected = s.liveCustomSlide();
        changes.liveCustomSlides = reordered;
        changes.liveCustomSlideIndex = customSlideIndexForId(
            reordered, liveSelected ? std::optional(liveSelected->id()) : std::nullopt,
            s.liveCustomSlideIndex());
    }
    setState(s.copyWith(changes));
}

} // namespace melodeck
