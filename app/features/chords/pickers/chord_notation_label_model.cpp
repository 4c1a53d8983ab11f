/*
 * Recomputes the label when an input, the catalogue or the language changes, and emits
 * textChanged() only if the text really differs, which spares QML bindings needless updates.
 */
#include "features/chords/pickers/chord_notation_label_model.h"

#include "features/chords/pickers/chord_notation_choices.h"

namespace melodeck {

ChordNotationLabel::ChordNotationLabel(QObject *parent) : CatalogBoundObject(parent)
{
    connect(this, &ChordNotationLabel::inputsChanged, this, [this] {
        if (container())
            rebuild();
        else if (m_text != m_id) {
            // There is no catalogue to ask before attachment, so the id is shown.
            m_text = m_id;
            emit textChanged();
        }
    });
}

void ChordNotationLabel::rebuild()
{
    const QString text = chordNotationLabel(catalog(), m_id, m_isStyle, language());
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

} // namespace melodeck
