/*
 * Tells which chord bracket the cursor is in and carries out lyric edits. Both range queries go
 * through chordBracketAtCursor, which leaves out section headings, and insertions go through
 * writeLyrics. A chord drag is a sequence of start, moves and end, tied together by
 * m_isDraggingChord.
 */
#include "features/editor/create_edit_song_screen_state.h"

#include "features/editor/lyrics_edits.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// No range becomes an empty map, so the receiver can tell it from a range starting at 0.
QVariantMap rangeValue(const std::optional<ActiveChordRange> &range)
{
    if (!range)
        return {};
    return {{u"start"_s, range->start}, {u"end"_s, range->end}};
}

} // namespace

std::optional<ActiveChordRange> CreateEditSongMobileScreenState::activeChordRange() const
{
    if (!m_insideBracket || !m_session)
        return std::nullopt;
    // An empty "[]" holds no chord, so content is required here.
    return chordBracketAtCursor(true);
}

std::optional<ActiveChordRange> CreateEditSongMobileScreenState::activeBracketRange() const
{
    if (!m_insideBracket || m_suggestions.isEmpty() || !m_session)
        return std::nullopt;
    // An empty "[]" counts here, as the suggestions can fill it.
    return chordBracketAtCursor(false);
}

std::optional<ActiveChordRange>
CreateEditSongMobileScreenState::chordBracketAtCursor(bool requireContent) const
{
    const QString &text = m_content->text();
    const std::optional<ActiveChordRange> range =
        bracketRangeAtCursor(text, cursor(), requireContent);
    if (!range)
        return std::nullopt;
    // end lies just after "]", so two brackets come off the length: for "[Am]" at 10 the range is
    // 10 to 14 and the content is the 2 characters from 11.
    const QString content = text.mid(range->start + 1, range->end - range->start - 2);
    if (m_session->isSectionAt(text, range->start, range->end, content))
        return std::nullopt;
    return range;
}

QVariantMap CreateEditSongMobileScreenState::activeChordRangeValue() const
{
    return rangeValue(activeChordRange());
}

QVariantMap CreateEditSongMobileScreenState::activeBracketRangeValue() const
{
    return rangeValue(activeBracketRange());
}

void CreateEditSongMobileScreenState::writeLyrics(const ChordEditValue &value)
{
    // From here on insertTextAtCursor trusts the field's selection and no longer appends at the
    // end.
    m_lyricsTouched = true;
    m_content->setValue(value);
    emit focusLyricsRequested();
}

void CreateEditSongMobileScreenState::setLyricsFocused(bool focused)
{
    if (focused)
        m_lyricsTouched = true;
}

void CreateEditSongMobileScreenState::insertTextAtCursor(const QString &text, int cursorOffset)
{
    ChordEditValue value = m_content->value();
    // A field that never had a cursor takes the text at its end.
    if (!m_lyricsTouched)
        value.selectionStart = value.selectionEnd = -1;
    // The qualified name reaches the free function; without it the call would find this method.
    writeLyrics(melodeck::insertTextAtCursor(value, text, cursorOffset));
}

void CreateEditSongMobileScreenState::insertNote(const QString &noteId)
{
    // Note names come from the builder, so without one nothing is inserted.
    if (!m_builder)
        return;
    insertTextAtCursor(u"["_s + m_builder->noteLabel(noteId) + u"]"_s);
}

void CreateEditSongMobileScreenState::moveChord(bool towardsStart)
{
    m_content->moveChord(towardsStart);
}

void CreateEditSongMobileScreenState::startChordDrag()
{
    m_isDraggingChord = true;
    emit suggestionsChanged();
    emit focusLyricsRequested();
}

void CreateEditSongMobileScreenState::dragChordToOffset(int offset)
{
    // Moves that arrive outside a drag are ignored, for example after endChordDrag.
    if (!m_isDraggingChord || m_content->text().isEmpty())
        return;
    m_content->moveChordToOffset(offset);
}

void CreateEditSongMobileScreenState::endChordDrag()
{
    // A repeated end sends no second signal.
    if (!m_isDraggingChord)
        return;
    m_isDraggingChord = false;
    emit suggestionsChanged();
}

} // namespace melodeck
