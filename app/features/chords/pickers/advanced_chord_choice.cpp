/*
 * Keeps the picked ids as loose parts and turns them into a CatalogChord on request. The choose
 * and toggle methods edit the parts, form() looks the chosen form id up in the catalogue on each
 * call, and chord() checks the parts together again. That last check matters because setBuilder
 * can swap the catalogue under ids that were picked earlier.
 */
#include "features/chords/pickers/advanced_chord_choice.h"

using namespace Qt::StringLiterals;

namespace melodeck {

AdvancedChordChoice::AdvancedChordChoice(CatalogChordBuilder builder)
    : m_builder(std::move(builder))
{
}

void AdvancedChordChoice::chooseRoot(const QString &noteId)
{
    m_rootId = noteId;
}

void AdvancedChordChoice::chooseGroup(const QString &groupId)
{
    m_groupId = groupId;
    // formsInGroup reads m_groupId, so the group has to be stored first. A group without forms
    // leaves no form chosen, and the bass then goes too.
    const QStringList forms = formsInGroup();
    m_formId = forms.isEmpty() ? std::nullopt : std::optional<QString>(forms.first());
    m_modifierIds.clear();
    keepBassIfAllowed();
}

void AdvancedChordChoice::chooseForm(const QString &formId)
{
    m_formId = formId;
    m_modifierIds.clear();
    keepBassIfAllowed();
}

// Judges the bass by the current form, so callers set m_formId before calling it.
void AdvancedChordChoice::keepBassIfAllowed()
{
    const CatalogForm *chosen = form();
    if (!chosen || !chosen->allowSlashBass)
        m_bassId.reset();
}

void AdvancedChordChoice::toggleModifier(const QString &modifierId)
{
    const CatalogForm *chosen = form();
    if (!chosen)
        return;
    QStringList next = m_modifierIds;
    // removeOne returns false when the id was absent, so one call decides between removing and
    // adding. The edit is made on a copy, which is dropped if the catalogue refuses it.
    if (!next.removeOne(modifierId))
        next.append(modifierId);
    if (m_builder.parser().catalog().allowsModifiers(*chosen, next))
        m_modifierIds = next;
}

void AdvancedChordChoice::chooseBass(const QString &noteId)
{
    if (m_bassId == noteId)
        m_bassId.reset();
    else
        m_bassId = noteId;
}

void AdvancedChordChoice::reset()
{
    m_rootId = u"C"_s;
    m_groupId.reset();
    m_formId.reset();
    m_modifierIds.clear();
    m_bassId.reset();
}

QStringList AdvancedChordChoice::formsInGroup() const
{
    QStringList ids;
    if (!m_groupId)
        return ids;
    for (const CatalogForm *candidate : m_builder.forms()) {
        if (candidate->groupId == *m_groupId)
            ids.append(candidate->id);
    }
    return ids;
}

const CatalogForm *AdvancedChordChoice::form() const
{
    return m_formId ? m_builder.parser().catalog().forms().find(*m_formId) : nullptr;
}

bool AdvancedChordChoice::canAddModifier(const QString &modifierId) const
{
    const CatalogForm *chosen = form();
    if (!chosen)
        return false;
    // A modifier already chosen counts as addable, since tapping it again takes it off.
    if (m_modifierIds.contains(modifierId))
        return true;
    return m_builder.parser().catalog().allowsModifiers(*chosen,
                                                        m_modifierIds + QStringList{modifierId});
}

std::optional<CatalogChord> AdvancedChordChoice::chord() const
{
    const ChordCatalog &catalog = m_builder.parser().catalog();
    const CatalogForm *chosen = form();
    if (!chosen || !chosen->builder.visible || !catalog.notes().contains(m_rootId) ||
        !catalog.allowsModifiers(*chosen, m_modifierIds))
        return std::nullopt;
    if (m_bassId && (!chosen->allowSlashBass || !catalog.notes().contains(*m_bassId)))
        return std::nullopt;
    // m_modifierIds is in the order of tapping, so the chord takes the catalogue's ordered list
    // instead.
    return CatalogChord(m_rootId, chosen->id, catalog.orderedModifiers(m_modifierIds), m_bassId);
}

QString AdvancedChordChoice::chordText() const
{
    if (const std::optional<CatalogChord> complete = chord())
        return m_builder.display(*complete);
    if (m_builder.parser().catalog().notes().contains(m_rootId))
        return m_builder.noteLabel(m_rootId);
    return m_rootId;
}

} // namespace melodeck
