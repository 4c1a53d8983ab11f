#pragma once

#include "components/screen_state.h"
#include "features/chords/chord_editor_session.h"
#include "features/chords/editing/chord_edit_value.h"
#include "features/chords/editing/chord_syntax_highlighter.h"
#include "features/chords/editing/document_line_height.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// The song editor field's text controller. It owns the text and the selection: the
// field reports each change (`edit`) and caret move (`select`), and when a change is
// refused or rewritten the controller hands the field its value back (`valueReset`).
// It colours the field's document by token kind, with the editor's session once one
// is attached and with the fixed-pattern reader before that.
class ChordHighlightController : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY valueChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY valueChanged)
    Q_PROPERTY(QString notationSystem READ notationSystem WRITE setNotationSystem NOTIFY
                   notationSystemChanged)
    Q_PROPERTY(QVariantList serverIssueStarts READ serverIssueStarts WRITE setServerIssueStarts
                   NOTIFY serverIssueStartsChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY colorsChanged)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY sessionChanged)
    // The paragraphs' line height in pixels; 0 keeps the font's own.
    // Set before the document.
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
public:
    explicit ChordHighlightController(QObject *parent = nullptr);
    ~ChordHighlightController() override;

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    const ChordEditValue &value() const { return m_value; }
    QString text() const { return m_value.text; }
    int selectionStart() const { return m_value.selectionStart; }
    int selectionEnd() const { return m_value.selectionEnd; }
    QString notationSystem() const { return m_system.id(); }
    void setNotationSystem(const QString &id);
    QVariantList serverIssueStarts() const;
    void setServerIssueStarts(const QVariantList &starts);
    QColor accentColor() const { return m_accent; }
    void setAccentColor(const QColor &color);
    QColor errorColor() const { return m_error; }
    void setErrorColor(const QColor &color);
    bool hasSession() const { return m_session != nullptr; }
    qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal height);

    // Every change of text or selection from code passes here, under the deletion guards.
    void setValue(const ChordEditValue &next);
    // Attached by the editor once the catalogue is there; replaced after every save.
    void setSession(std::shared_ptr<ChordEditorSession> session);

    // The field's text changed by typing, pasting, cutting or deleting.
    Q_INVOKABLE void edit(const QString &text, int selectionStart, int selectionEnd,
                          const QString &preeditText);
    // The caret or selection moved; ignored when the field's text is not the controller's.
    Q_INVOKABLE void select(const QString &text, int selectionStart, int selectionEnd);
    Q_INVOKABLE void moveChord(bool towardsStart);
    Q_INVOKABLE void moveChordToOffset(int target);
    // The whole value, without the guards (the editor's text after a save).
    Q_INVOKABLE void replaceDocument(const QString &text);
    // Reads the stored text through a new session of the current catalogue in the
    // given profile and style and shows its display text; false without a catalogue.
    Q_INVOKABLE bool attachCatalogSession(const QString &profileId, const QString &styleId);
    // "section", "valid" or "bad" for the token covering `position`, else "".
    Q_INVOKABLE QString tokenKindAt(int position);

Q_SIGNALS:
    void documentChanged();
    void valueChanged();
    // The field must show this value instead of what it holds; `afterKey` when the
    // field is still handling the key that made the change.
    void valueReset(const QString &text, int selectionStart, int selectionEnd, bool afterKey);
    void notationSystemChanged();
    void serverIssueStartsChanged();
    void colorsChanged();
    void sessionChanged();
    void lineHeightChanged();

private:
    enum class Reset { None, Now, AfterKey };
    void apply(const ChordEditValue &value, Reset reset);
    void clearServerIssues();
    QList<ChordTokenHighlight> classify(const QString &text);

    QPointer<QQuickTextDocument> m_document;
    std::unique_ptr<ChordSyntaxHighlighter> m_highlighter;
    std::unique_ptr<DocumentLineHeight> m_spacing;
    qreal m_lineHeight = 0;
    ChordEditValue m_value = ChordEditValue::caret(QString(), 0);
    MusicalNotationSystem m_system;
    std::shared_ptr<ChordEditorSession> m_session;
    QSet<int> m_serverIssueStarts;
    QColor m_accent{0x8B, 0x5C, 0xF6};
    QColor m_error{0xEF, 0x44, 0x44};
    bool m_editing = false;
};

} // namespace melodeck
