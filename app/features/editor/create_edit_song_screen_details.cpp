/*
 * Handles the editor's time signature, key, tone range and tags. Edits store the value, emit
 * fieldsChanged and then start follow-up work such as recomputeHasChanges. Tag suggestions are
 * loaded after a delay, through timers and a request counter: a newer load or the loss of focus
 * raises the counter, which makes an earlier answer stale.
 */
#include "features/editor/create_edit_song_screen_state.h"

#include "async/clock_timer.h"
#include "components/chord_spans.h"
#include "features/editor/song_tag_rules.h"
#include "features/editor/text_fallback.h"
#include "features/library/song_repository.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

// Builds a key that ignores order, case and outer spaces: "Rock" and " pop" give "pop|rock". Blank
// tags are left out, repeated ones are not.
QString CreateEditSongMobileScreenState::selectedTagsKey() const
{
    QStringList keys;
    for (const QString &tag : m_tags) {
        const QString trimmed = tag.trimmed().toLower();
        if (!trimmed.isEmpty())
            keys.append(trimmed);
    }
    keys.sort();
    return keys.join(u'|');
}

void CreateEditSongMobileScreenState::setFreeTimeSignature(bool freeTime)
{
    if (m_timeSignature.freeTime == freeTime)
        return;
    m_timeSignature.freeTime = freeTime;
    // Switching free time in either direction counts as replacing a custom signature; the early
    // return above keeps a call without a change from doing so.
    if (m_timeSignature.custom)
        m_timeSignature.customReplaced = true;
    emit fieldsChanged();
    recomputeHasChanges();
}

void CreateEditSongMobileScreenState::replaceCustomTimeSignature()
{
    m_timeSignature.customReplaced = true;
    m_timeSignature.freeTime = false;
    emit fieldsChanged();
    recomputeHasChanges();
}

void CreateEditSongMobileScreenState::applyPickedKey(const QString &storageKey)
{
    if (!isAttached())
        return;
    m_keyPickedByUser = true;
    // The picked key arrives in storage notation and is converted to the session's display
    // notation; without a session it is shown as stored.
    m_keyText = m_session ? m_session->displayStorage(storageKey) : storageKey;
    emit fieldsChanged();
    onChanged();
}

QString CreateEditSongMobileScreenState::shownKeyText() const
{
    // Only the returned text gets the accidentals; m_keyText keeps its own spelling.
    return chordWithAccidentals(m_keyText.trimmed());
}

void CreateEditSongMobileScreenState::applyPickedRange(const QString &low, const QString &high)
{
    if (!isAttached())
        return;
    m_toneRangeLow = low;
    m_toneRangeHigh = high;
    emit fieldsChanged();
    // Choosing a range counts as a change even when it is the same one.
    if (!m_hasChanges) {
        m_hasChanges = true;
        emit stateChanged();
    }
    refreshPreview();
}

void CreateEditSongMobileScreenState::setTagInput(const QString &text)
{
    if (text == m_tagInput)
        return;
    m_tagInput = text;
    emit fieldsChanged();
    // Text set while the field has no focus does not start a lookup.
    if (m_tagInputFocused)
        scheduleTagSuggestions();
}

void CreateEditSongMobileScreenState::addTag(const QString &text)
{
    // The normalized form is both checked and stored, so the limits apply to what the song will
    // really hold.
    const QString tag = normalizeTagInput(text);
    switch (checkTagAddition(m_tags, tag)) {
    case TagAddOutcome::Empty:
        return;
    case TagAddOutcome::TooLong:
        showError(
            trFallback(u"editor.tag_too_long"_s, u"Tag is too long. Use up to 50 characters."_s));
        return;
    case TagAddOutcome::TooMany:
        showError(trFallback(u"editor.too_many_tags"_s, u"A song can have up to 50 tags."_s));
        return;
    case TagAddOutcome::Duplicate:
        showError(trFallback(u"editor.tag_duplicate"_s, u"Tag already added."_s));
        // A duplicate clears the input because the tag is already there; the refusals for length
        // and count leave the typed text to be edited.
        m_tagInput.clear();
        emit fieldsChanged();
        return;
    case TagAddOutcome::Added:
        break;
    }
    m_tags.append(tag);
    m_tagInput.clear();
    // The old suggestions belong to the text just cleared. As that text is not cleared through
    // setTagInput, the lookup for the empty input has to be scheduled below.
    m_tagSuggestions.clear();
    m_tagSuggestionsVisible = true;
    emit fieldsChanged();
    emit tagSuggestionsChanged();
    recomputeHasChanges();
    emit focusTagInputRequested();
    scheduleTagSuggestions();
}

void CreateEditSongMobileScreenState::removeTag(const QString &tag)
{
    // Comparing normalized keys removes each stored spelling of the same tag, possibly more than
    // one.
    const QString key = normalizedTagKey(tag);
    const qsizetype removed = m_tags.removeIf(
        [&key](const QString &present) { return normalizedTagKey(present) == key; });
    if (removed == 0)
        return;
    emit fieldsChanged();
    recomputeHasChanges();
}

void CreateEditSongMobileScreenState::setTagInputFocused(bool focused)
{
    if (!isAttached() || focused == m_tagInputFocused)
        return;
    m_tagInputFocused = focused;
    // A return of focus within the delay must cancel the pending hide, or the list would close
    // under the user.
    m_tagSuggestionHideTimer->stop();
    if (focused) {
        m_tagSuggestionsVisible = true;
        emit tagSuggestionsChanged();
        scheduleTagSuggestions();
        return;
    }
    m_tagSuggestionTimer->stop();
    // Stopping the timer does not stop a request already sent; raising the id makes
    // loadTagSuggestions ignore its answer.
    ++m_tagSuggestionRequestId;
    QPointer<CreateEditSongMobileScreenState> self(this);
    // The list stays up for 140 ms after focus leaves. The callback looks again at that point, as
    // the screen may be gone or focused once more.
    m_tagSuggestionHideTimer->start(140ms, [self] {
        if (!self || self->m_tagInputFocused)
            return;
        self->m_tagSuggestionsVisible = false;
        emit self->tagSuggestionsChanged();
    });
}

void CreateEditSongMobileScreenState::scheduleTagSuggestions()
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    m_tagSuggestionTimer->start(220ms, [self] {
        if (self)
            self->loadTagSuggestions();
    });
}

QCoro::Task<> CreateEditSongMobileScreenState::loadTagSuggestions()
{
    // Each load takes a new id, so when request 5 answers after request 6 has begun, its result is
    // dropped.
    const int requestId = ++m_tagSuggestionRequestId;
    m_tagSuggestionsLoading = true;
    emit tagSuggestionsChanged();
    QPointer<CreateEditSongMobileScreenState> self(this);
    const auto repository = registry()->read(songRepositoryProvider);
    QStringList answer;
    try {
        // Every awaited task is a named value: g++ 12 destroys the temporaries of a
        // co_await expression twice, which breaks shared texts and lists.
        auto request = repository->suggestSongTags(m_tagInput.trimmed(), m_organizationId);
        answer = co_await std::move(request);
    } catch (...) {
        // A failed lookup counts as no suggestions and shows no error.
        answer.clear();
    }
    // The screen may have been destroyed during the wait, so self is tested before any member is
    // read.
    if (!self || requestId != self->m_tagSuggestionRequestId)
        co_return;
    self->m_tagSuggestions = answer;
    self->m_tagSuggestionsLoading = false;
    emit self->tagSuggestionsChanged();
}

QStringList CreateEditSongMobileScreenState::tagSuggestions() const
{
    // Filtering on each read, not on arrival, lets a tag added or removed meanwhile count without
    // a new request.
    return filterTagSuggestions(m_tagSuggestions, m_tags);
}

bool CreateEditSongMobileScreenState::showsTagSuggestionArea() const
{
    if (!m_tagSuggestionsVisible)
        return false;
    // Loading alone shows the area only while there are no earlier suggestions; with focus it
    // shows even when empty.
    return (m_tagSuggestionsLoading && m_tagSuggestions.isEmpty()) || !tagSuggestions().isEmpty() ||
           m_tagInputFocused;
}

} // namespace melodeck
