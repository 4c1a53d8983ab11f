/*
 * Turns a chord reading into a key for comparison and into the text written to songs.
 */
#include "features/chords/catalog_chord.h"

#include "features/chords/chord_catalog.h"

using namespace Qt::StringLiterals;

namespace melodeck {

CatalogChord::CatalogChord(QString noteId, QString formId, QStringList modifierIds,
                           std::optional<QString> bass, std::optional<QString> spellingHint)
    : m_noteId(std::move(noteId)), m_formId(std::move(formId)),
      m_modifierIds(std::move(modifierIds)), m_bass(std::move(bass)),
      m_spellingHint(std::move(spellingHint))
{
}

QString CatalogChord::identity() const
{
    // A missing bass is written as "null", so C with form maj gives C|maj||null. Modifier order
    // counts.
    return m_noteId + u'|' + m_formId + u'|' + m_modifierIds.join(u',') + u'|' +
           m_bass.value_or(u"null"_s);
}

QString CatalogChord::storage(const ChordCatalog &catalog) const
{
    QString result = m_noteId;
    // The form and modifier ids must exist in this catalogue, because the lookups are dereferenced
    // unchecked.
    result += catalog.forms().find(m_formId)->storageSuffix;
    for (const QString &id : catalog.orderedModifiers(m_modifierIds))
        result += catalog.modifiers().find(id)->storageToken;
    if (m_bass) {
        result += u'/';
        result += *m_bass;
    }
    return result;
}

} // namespace melodeck
