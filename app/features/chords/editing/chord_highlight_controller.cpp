/*
 * Holds the editor's text and selection and keeps the field, the token colours and the chord
 * session in step with them. Typed changes enter through edit, which runs the input formatter and
 * the deletion guard; changes from code enter through setValue or replaceDocument. These changes
 * end in apply, which stores the value, signals it and then either resets the field or recolours.
 * Colouring calls back into classify, which reads the session, the notation system and the server
 * issue starts, so a change to one of these must be followed by a restyle.
 */
#include "features/chords/editing/chord_highlight_controller.h"

#include "features/chords/chord_catalog_providers.h"
#include "features/chords/editing/chord_edit_guard.h"
#include "features/chords/editing/chord_moves.h"
#include "features/chords/editing/chord_text_input_formatter.h"
#include "registry/provider_container.h"

#include <QScopedValueRollback>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace melodeck {

ChordHighlightController::ChordHighlightController(QObject *parent) : ScreenState(parent) {}

ChordHighlightController::~ChordHighlightController() = default;

void ChordHighlightController::setDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    // Both helpers are tied to the old document, so they go before the new one is stored; a null
    // document gets none.
    m_highlighter.reset();
    m_spacing.reset();
    m_document = document;
    if (document && document->textDocument()) {
        m_highlighter = std::make_unique<ChordSyntaxHighlighter>(
            document->textDocument(), [this](const QString &text) { return classify(text); });
        m_highlighter->setColors(m_accent, m_error);
        if (m_lineHeight > 0)
            m_spacing =
                std::make_unique<DocumentLineHeight>(document->textDocument(), m_lineHeight);
    }
    emit documentChanged();
}

// Only stores the height: the spacing is built in setDocument, so a later change shows with the
// next document.
void ChordHighlightController::setLineHeight(qreal height)
{
    if (qFuzzyCompare(height, m_lineHeight))
        return;
    m_lineHeight = height;
    emit lineHeightChanged();
}

void ChordHighlightController::setNotationSystem(const QString &id)
{
    if (id == m_system.id())
        return;
    m_system = MusicalNotationSystem(id);
    if (m_highlighter)
        m_highlighter->restyle(true);
    emit notationSystemChanged();
}

QVariantList ChordHighlightController::serverIssueStarts() const
{
    // A set has no fixed order; sorting gives equal sets the same list.
    QList<int> sorted(m_serverIssueStarts.begin(), m_serverIssueStarts.end());
    std::sort(sorted.begin(), sorted.end());
    QVariantList starts;
    for (int start : sorted)
        starts.append(start);
    return starts;
}

void ChordHighlightController::setServerIssueStarts(const QVariantList &starts)
{
    // In a set, duplicates and order do not count, so the same starts sent again cause no repaint
    // or signal.
    QSet<int> next;
    for (const QVariant &start : starts)
        next.insert(start.toInt());
    if (next == m_serverIssueStarts)
        return;
    m_serverIssueStarts = next;
    if (m_highlighter)
        m_highlighter->restyle(true);
    emit serverIssueStartsChanged();
}

void ChordHighlightController::setAccentColor(const QColor &color)
{
    m_accent = color;
    if (m_highlighter)
        m_highlighter->setColors(m_accent, m_error);
    emit colorsChanged();
}

void ChordHighlightController::setErrorColor(const QColor &color)
{
    m_error = color;
    if (m_highlighter)
        m_highlighter->setColors(m_accent, m_error);
    emit colorsChanged();
}

void ChordHighlightController::clearServerIssues()
{
    // Typing calls this on each text change, so the empty case leaves without a repaint or signal.
    if (m_serverIssueStarts.isEmpty())
        return;
    m_serverIssueStarts.clear();
    if (m_highlighter)
        m_highlighter->restyle(true);
    emit serverIssueStartsChanged();
}

void ChordHighlightController::apply(const ChordEditValue &value, Reset reset)
{
    // Stored before any signal, so that listeners, and the field reporting the reset text back,
    // find the new value in place.
    m_value = value;
    emit valueChanged();
    if (reset != Reset::None) {
        // The field's new text repaints it as a whole.
        emit valueReset(m_value.text, m_value.selectionStart, m_value.selectionEnd,
                        reset == Reset::AfterKey);
        return;
    }
    // One keystroke may change tokens on other lines (an unclosed bracket).
    if (m_highlighter)
        m_highlighter->restyle(false);
}

void ChordHighlightController::setValue(const ChordEditValue &next)
{
    // The starts are offsets into the old text and do not fit a changed one; a pure caret move
    // keeps them.
    if (next.text != m_value.text)
        clearServerIssues();
    apply(guardChordEdit(m_value, next), Reset::Now);
}

void ChordHighlightController::edit(const QString &text, int selectionStart, int selectionEnd,
                                    const QString &preeditText)
{
    // Repainting reports the unchanged text again; a pending reset is on its way.
    if (m_editing)
        return;
    if (text == m_value.text) {
        select(text, selectionStart, selectionEnd);
        return;
    }
    // Stays set while apply emits its signals, so a report from the field in between returns at
    // the top; restored on every way out.
    const QScopedValueRollback editing(m_editing, true);
    ChordEditValue next{text, selectionStart, selectionEnd};
    if (!preeditText.isEmpty()) {
        // The preedit text is placed at the selection's end: end 4 with three units gives a
        // composing range of 4 to 7.
        next.composingStart = selectionEnd;
        next.composingEnd = selectionEnd + int(preeditText.size());
    }
    clearServerIssues();
    const ChordEditValue formatted = ChordTextInputFormatter::formatEditUpdate(m_value, next);
    const ChordEditValue guarded = guardChordEdit(m_value, formatted);
    // Equality covers text, selection and composing range: if nothing was rewritten, the field
    // already shows the value and needs no reset.
    apply(guarded, guarded == next ? Reset::None : Reset::AfterKey);
}

void ChordHighlightController::select(const QString &text, int selectionStart, int selectionEnd)
{
    if (text != m_value.text ||
        (selectionStart == m_value.selectionStart && selectionEnd == m_value.selectionEnd))
        return;
    // The field moves its caret before it reports the text of the same keystroke: a
    // caret for a document that is no longer the controller's text belongs to that edit.
    if (m_document && m_document->textDocument() &&
        m_document->textDocument()->toPlainText() != m_value.text)
        return;
    // Written directly and not through apply: the text is the same, so neither a reset nor new
    // colours are needed.
    m_value.selectionStart = selectionStart;
    m_value.selectionEnd = selectionEnd;
    emit valueChanged();
}

void ChordHighlightController::moveChord(bool towardsStart)
{
    if (const std::optional<ChordEditValue> moved = moveChordStep(m_value, towardsStart))
        setValue(*moved);
}

void ChordHighlightController::moveChordToOffset(int target)
{
    // The namespace is needed: the member of the same name hides the free function.
    if (const std::optional<ChordEditValue> moved = melodeck::moveChordToOffset(m_value, target))
        setValue(*moved);
}

void ChordHighlightController::replaceDocument(const QString &text)
{
    clearServerIssues();
    apply(ChordEditValue::caret(text, 0), Reset::Now);
}

void ChordHighlightController::setSession(std::shared_ptr<ChordEditorSession> session)
{
    m_session = std::move(session);
    if (m_highlighter)
        m_highlighter->restyle(true);
    emit sessionChanged();
}

bool ChordHighlightController::attachCatalogSession(const QString &profileId,
                                                    const QString &styleId)
{
    if (!registry())
        return false;
    const AsyncValue<CatalogChordParser> parser = registry()->read(catalogChordParserProvider);
    if (!parser.hasValue() || !parser.value().catalog().profiles().contains(profileId) ||
        !parser.value().catalog().styles().contains(styleId))
        return false;
    // With a session the field shows display text, so the stored form must come from the session;
    // without one the field's text is taken as the stored form.
    const QString stored = m_session ? m_session->storageContent() : m_value.text;
    auto session = std::make_shared<ChordEditorSession>(parser.value(), profileId, styleId, stored);
    // Copied out before setSession takes the pointer. The session goes in first so that the new
    // text is coloured through it.
    const QString display = session->text();
    setSession(std::move(session));
    setValue(ChordEditValue::caret(display, 0));
    return true;
}

QList<ChordTokenHighlight> ChordHighlightController::classify(const QString &text)
{
    return chordTokenHighlights(text, m_session.get(), m_system, m_serverIssueStarts);
}

QString ChordHighlightController::tokenKindAt(int position)
{
    const QList<ChordTokenHighlight> tokens =
        m_highlighter ? m_highlighter->highlights() : classify(m_value.text);
    for (const ChordTokenHighlight &token : tokens) {
        // The end is exclusive: a token from 0 to 4 covers position 3 but not 4.
        if (position < token.start || position >= token.end)
            continue;
        switch (token.kind) {
        case ChordTokenKind::Section:
            return u"section"_s;
        case ChordTokenKind::Valid:
            return u"valid"_s;
        case ChordTokenKind::Bad:
            return u"bad"_s;
        }
    }
    return QString();
}

} // namespace melodeck
