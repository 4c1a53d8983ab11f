/*
 * Derives chord and section suggestions from the lyrics before the cursor, offers them as lists
 * for the views, and applies the picked one. updateSuggestions() is the hub: it fills
 * m_insideBracket, m_suggestions and m_inlineEntries, which the list builders, the key handler and
 * the accept methods then read. It therefore has to run after a change of text, cursor or section
 * mode before those are used. Accepting an entry either switches m_sectionMode and rebuilds the
 * lists, or turns the content's value into a new one for writeLyrics(). Indexes passed between
 * these methods refer to the current lists and lose their meaning at the next rebuild.
 */
#include "features/editor/create_edit_song_screen_state.h"

#include "features/editor/inline_chord_autocomplete.h"
#include "features/editor/lyrics_edits.h"
#include "features/editor/text_fallback.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

int CreateEditSongMobileScreenState::cursor() const
{
    // With a selection its end counts as the cursor, so the text searched for a bracket includes
    // the selected part.
    return m_content->selectionEnd();
}

bool CreateEditSongMobileScreenState::inlineMode() const
{
    // Without a registry the answer is false, which also makes handleContentKey() leave its keys
    // alone.
    return registry() && registry()->read(inlineChordAutocompleteProvider);
}

QStringList CreateEditSongMobileScreenState::sectionTags() const
{
    return m_builder ? m_builder->sectionNames() : QStringList();
}

QVariantList CreateEditSongMobileScreenState::naturalNotes() const
{
    QVariantList notes;
    if (!m_builder)
        return notes;
    for (const CatalogNote &note : m_builder->parser().catalog().notes()) {
        // Sharps and flats are left out here; the toolbar offers accidentals as separate symbols
        // inside a bracket.
        if (note.accidental)
            continue;
        notes.append(QVariantMap{{u"id"_s, note.id}, {u"label"_s, m_builder->noteLabel(note.id)}});
    }
    return notes;
}

void CreateEditSongMobileScreenState::updateSuggestions()
{
    const QString &text = m_content->text();
    const int at = cursor();
    const int open = findOpenBracketBeforeCursor(text, at);
    // Both conditions are needed: a bracket was found, and the cursor does not lie past the end of
    // the text, so the slice taken below is complete.
    m_insideBracket = open >= 0 && at <= text.size();
    m_suggestions.clear();
    if (m_insideBracket) {
        // Section mode lasts only while sections can be offered at the cursor. It is cleared
        // before the entries are built, so a mode chosen in one bracket does not carry over to
        // text outside it.
        if (!canSuggestSectionsInline(text, at))
            m_sectionMode = false;
        // Takes what is typed between the bracket and the cursor: for "[Am" with the cursor at 3,
        // open is 0 and mid(1, 2) gives "Am". This runs in section mode too, so the bottom toolbar
        // still has chords to show.
        if (m_builder && m_session)
            m_suggestions = m_builder->suggestions(text.mid(open + 1, at - open - 1));
    } else {
        m_sectionMode = false;
    }
    // The old index belonged to the old list, so each rebuild starts again at the first entry.
    m_selectedSuggestionIndex = 0;
    // The entry that leads to the sections is wanted only while chords are shown and the bracket
    // can hold a section.
    const bool showsSectionEntry =
        m_insideBracket && !m_sectionMode && canSuggestSectionsInline(text, at);
    m_inlineEntries = m_session
                          ? inlineSuggestionEntries(m_sectionMode, showsSectionEntry, m_suggestions,
                                                    sectionTags(),
                                                    trFallback(u"editor.sections"_s, u"Sections"_s),
                                                    trFallback(u"editor.chords"_s, u"Chords"_s))
                          : QList<InlineSuggestionEntry>();
    emit suggestionsChanged();
}

QVariantList CreateEditSongMobileScreenState::inlineEntries() const
{
    // Indexed by entry.kind, so the order must follow that enum. EditorMetrics::chipGaps() reads
    // the same words back, and treats an unknown one as a chord.
    static const char *kinds[] = {"sections", "chords", "section", "chord"};
    QVariantList list;
    for (const InlineSuggestionEntry &entry : m_inlineEntries)
        list.append(QVariantMap{{u"id"_s, entry.id},
                                {u"label"_s, entry.label},
                                {u"kind"_s, QString::fromLatin1(kinds[entry.kind])},
                                {u"action"_s, entry.action}});
    return list;
}

QVariantList CreateEditSongMobileScreenState::bottomToolbarItems() const
{
    QVariantList items;
    if (!m_session)
        return items;
    // Inside a bracket with matches the chords replace the whole toolbar. With no match it falls
    // through to the building tools, so the user can still put a chord together.
    if (m_insideBracket && !m_suggestions.isEmpty()) {
        for (qsizetype i = 0; i < m_suggestions.size(); ++i)
            items.append(QVariantMap{{u"id"_s, u"chord:"_s + m_suggestions[i].id()},
                                     {u"kind"_s, u"chord"_s},
                                     {u"label"_s, m_suggestions[i].label},
                                     {u"index"_s, int(i)}});
        return items;
    }
    items.append(QVariantMap{{u"id"_s, u"build"_s}, {u"kind"_s, u"build"_s}});
    items.append(
        QVariantMap{{u"id"_s, u"brackets"_s}, {u"kind"_s, u"brackets"_s}, {u"label"_s, u"[ ]"_s}});
    for (const QVariant &note : naturalNotes()) {
        const QVariantMap map = note.toMap();
        items.append(QVariantMap{{u"id"_s, u"note:"_s + map.value(u"id"_s).toString()},
                                 {u"kind"_s, u"note"_s},
                                 {u"noteId"_s, map.value(u"id"_s)},
                                 {u"label"_s, map.value(u"label"_s)}});
    }
    // These symbols extend a chord already begun, so they are added only inside a bracket.
    if (m_insideBracket) {
        for (const QString &symbol : {u"♭"_s, u"♯"_s, u"/"_s, u"m"_s})
            items.append(QVariantMap{
                {u"id"_s, u"symbol:"_s + symbol}, {u"kind"_s, u"symbol"_s}, {u"label"_s, symbol}});
    }
    return items;
}

bool CreateEditSongMobileScreenState::legacyIsSectionBracket() const
{
    return m_insideBracket && canSuggestSectionsInline(m_content->text(), cursor());
}

QVariantList CreateEditSongMobileScreenState::legacySectionSuggestions() const
{
    // Matches section names by prefix without regard to case: "[ver" gives "ver", which keeps
    // "Verse". Right after the bracket the typed part is empty, and every name starts with an
    // empty string, so the full list is returned.
    QVariantList names;
    if (!legacyIsSectionBracket())
        return names;
    const QString &text = m_content->text();
    const int at = cursor();
    const int open = findOpenBracketBeforeCursor(text, at);
    const QString typed = open >= 0 ? text.mid(open + 1, at - open - 1).toLower() : QString();
    for (const QString &name : sectionTags()) {
        if (name.toLower().startsWith(typed))
            names.append(name);
    }
    return names;
}

void CreateEditSongMobileScreenState::setSuggestionIndex(int index)
{
    // Stores the index unchecked; callers keep it in range, and Enter clamps it again before use.
    m_selectedSuggestionIndex = index;
    emit suggestionsChanged();
}

void CreateEditSongMobileScreenState::selectInlineSuggestion(int index)
{
    if (index >= 0 && index < m_inlineEntries.size())
        setSuggestionIndex(index);
}

bool CreateEditSongMobileScreenState::handleContentKey(int key, int modifiers, bool autoRepeat,
                                                       bool composing)
{
    // Returning false leaves the key unhandled here. Held keys are refused so that one long press
    // does not accept or step repeatedly, and composing text keeps its own Enter and Tab.
    if (!m_session || !inlineMode() || autoRepeat || composing || !m_insideBracket)
        return false;
    const int count = int(m_inlineEntries.size());
    if (count == 0)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        acceptInlineSuggestion(std::clamp(m_selectedSuggestionIndex, 0, count - 1));
        return true;
    }
    // Shift+Tab may arrive as Backtab or as Tab with the shift modifier, so both count as
    // backwards.
    const bool backwards =
        key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    const int old = m_selectedSuggestionIndex;
    // Wraps at both ends. The extra + count is needed because % keeps the sign in C++: with 3
    // entries, back from 0 gives -1, then 2; forward from 2 gives 0.
    const int next = ((backwards ? old - 1 : old + 1) % count + count) % count;
    setSuggestionIndex(next);
    // A normal step centres the chip. A wrap forward lands on the first entry and scrolls to the
    // start, a wrap backwards to the end; with a single entry next equals old and it stays
    // "center".
    QString policy = u"center"_s;
    if (!backwards && next < old)
        policy = u"start"_s;
    else if (backwards && next > old)
        policy = u"end"_s;
    emit scrollSuggestionRequested(next, policy);
    return true;
}

void CreateEditSongMobileScreenState::acceptInlineSuggestion(int index)
{
    if (index < 0 || index >= m_inlineEntries.size())
        return;
    // A copy, because updateSuggestions() replaces m_inlineEntries and a reference into it would
    // dangle, including the section name passed on by reference.
    const InlineSuggestionEntry entry = m_inlineEntries[index];
    switch (entry.kind) {
    case InlineSuggestionEntry::Chords:
        m_sectionMode = false;
        updateSuggestions();
        return;
    case InlineSuggestionEntry::Sections:
        m_sectionMode = true;
        updateSuggestions();
        return;
    case InlineSuggestionEntry::Section:
        insertInlineSectionTag(entry.sectionName);
        return;
    case InlineSuggestionEntry::Chord:
        insertSuggestionAt(entry.suggestionIndex);
        return;
    }
}

void CreateEditSongMobileScreenState::insertSuggestionAt(int index)
{
    if (index < 0 || index >= m_suggestions.size())
        return;
    const CatalogChordSuggestion suggestion = m_suggestions[index];
    // Cleared before either branch, so the next rebuild shows chords. If no edit results, the
    // lyrics stay as they are and updateSuggestions() is called directly to show the changed mode.
    m_sectionMode = false;
    if (const std::optional<ChordEditValue> next =
            writeChordSuggestion(m_content->value(), suggestion))
        writeLyrics(*next);
    else
        updateSuggestions();
}

void CreateEditSongMobileScreenState::insertInlineSectionTag(const QString &name)
{
    m_sectionMode = false;
    // An empty result means there is nothing to write, so only the suggestion lists are refreshed.
    if (const std::optional<ChordEditValue> next = writeSectionTag(m_content->value(), name))
        writeLyrics(*next);
    else
        updateSuggestions();
}

} // namespace melodeck
