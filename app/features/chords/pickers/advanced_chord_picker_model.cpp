/*
 * Feeds the picker from a single AdvancedChordChoice. rebuild() derives the status from the
 * catalogue, profile and style and creates, updates or drops m_choice; the calls from QML go
 * through change(), which edits that choice and emits changed(). The getters hold no cache: each
 * read builds its chips anew from m_choice, and gives an empty list while there is none.
 */
#include "features/chords/pickers/advanced_chord_picker_model.h"

#include "features/chords/pickers/catalog_label.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QVariantMap chip(const QString &id, const QString &label, bool selected, bool enabled = true)
{
    return {{u"id"_s, id}, {u"label"_s, label}, {u"selected"_s, selected}, {u"enabled"_s, enabled}};
}

} // namespace

AdvancedChordPickerModel::AdvancedChordPickerModel(QObject *parent) : CatalogBoundObject(parent)
{
    // Inputs set before the container exists are just stored; attached() runs the first rebuild()
    // with them.
    connect(this, &AdvancedChordPickerModel::inputsChanged, this, [this] {
        if (container())
            rebuild();
    });
}

void AdvancedChordPickerModel::rebuild()
{
    const ChordCatalog *current = catalog();
    if (!current) {
        m_status = u"loading"_s;
        // Dropping the choice loses the picks as well, so they survive only a move from one usable
        // catalogue, profile and style to another.
        m_choice.reset();
    } else if (!current->profiles().contains(m_profileId) ||
               !current->styles().contains(m_styleId)) {
        m_status = u"unavailable"_s;
        m_choice.reset();
    } else {
        m_status = u"ready"_s;
        CatalogChordBuilder builder(*rendering().parser(), m_profileId, m_styleId);
        // Replacing just the builder keeps the picked ids. A root or form that the new catalogue
        // lacks stays stored, and chord() returns nothing until another is picked.
        if (m_choice)
            m_choice->setBuilder(std::move(builder));
        else
            m_choice.emplace(std::move(builder));
    }
    // Emitted without comparing old and new state: after a language switch the status is the same,
    // but the family labels may differ.
    emit changed();
}

// The body can live here because its callers are all in this file. changed() follows even a step
// that altered nothing, such as a refused modifier, and a call made without a choice is ignored
// silently.
template <typename F> void AdvancedChordPickerModel::change(F &&step)
{
    if (!m_choice)
        return;
    step(*m_choice);
    emit changed();
}

QVariantList AdvancedChordPickerModel::noteChips(const std::optional<QString> &selected) const
{
    QVariantList chips;
    if (!m_choice)
        return chips;
    // An empty optional equals no note, so without a bass no chip is selected. roots() passes a
    // plain string, which converts to a filled optional.
    for (const QString &note : m_choice->builder().noteIds())
        chips.append(chip(note, m_choice->builder().noteLabel(note), selected == note));
    return chips;
}

QVariantList AdvancedChordPickerModel::roots() const
{
    return m_choice ? noteChips(m_choice->rootId()) : QVariantList();
}

QVariantList AdvancedChordPickerModel::families() const
{
    QVariantList chips;
    if (!m_choice)
        return chips;
    for (const CatalogOrderedEntry *group : m_choice->builder().groups())
        chips.append(chip(group->id, catalogLabel(group->labels, language(), group->id),
                          m_choice->groupId() == group->id));
    return chips;
}

QVariantList AdvancedChordPickerModel::extensions() const
{
    QVariantList chips;
    if (!m_choice)
        return chips;
    const ChordCatalog &current = m_choice->builder().parser().catalog();
    for (const QString &formId : m_choice->formsInGroup()) {
        QString label = m_choice->builder().formLabel(formId);
        // A form with an empty builder label takes its catalogue name, or at worst its id.
        if (label.isEmpty())
            label = catalogLabel(current.forms().find(formId)->labels, language(), formId);
        chips.append(chip(formId, label, m_choice->formId() == formId));
    }
    return chips;
}

QVariantList AdvancedChordPickerModel::alterations() const
{
    QVariantList chips;
    const CatalogForm *form = m_choice ? m_choice->form() : nullptr;
    if (!form)
        return chips;
    for (const QString &modifier : form->allowedModifierIds) {
        // canAddModifier tries the whole chosen set plus this modifier, so each tap can enable or
        // disable other chips.
        const bool chosen = m_choice->modifierIds().contains(modifier);
        chips.append(chip(modifier, m_choice->builder().modifierLabel(modifier), chosen,
                          chosen || m_choice->canAddModifier(modifier)));
    }
    return chips;
}

QVariantList AdvancedChordPickerModel::basses() const
{
    return m_choice ? noteChips(m_choice->bassId()) : QVariantList();
}

bool AdvancedChordPickerModel::showsAlterations() const
{
    const CatalogForm *form = m_choice ? m_choice->form() : nullptr;
    return form && !form->allowedModifierIds.isEmpty();
}

bool AdvancedChordPickerModel::showsBass() const
{
    const CatalogForm *form = m_choice ? m_choice->form() : nullptr;
    return form && form->allowSlashBass;
}

void AdvancedChordPickerModel::chooseRoot(const QString &noteId)
{
    change([&](AdvancedChordChoice &choice) { choice.chooseRoot(noteId); });
}

void AdvancedChordPickerModel::chooseFamily(const QString &groupId)
{
    change([&](AdvancedChordChoice &choice) { choice.chooseGroup(groupId); });
}

void AdvancedChordPickerModel::chooseExtension(const QString &formId)
{
    change([&](AdvancedChordChoice &choice) { choice.chooseForm(formId); });
}

void AdvancedChordPickerModel::toggleAlteration(const QString &modifierId)
{
    change([&](AdvancedChordChoice &choice) { choice.toggleModifier(modifierId); });
}

void AdvancedChordPickerModel::chooseBass(const QString &noteId)
{
    change([&](AdvancedChordChoice &choice) { choice.chooseBass(noteId); });
}

void AdvancedChordPickerModel::reset()
{
    // Clears the picks but leaves the profile, style and status as they are.
    change([](AdvancedChordChoice &choice) { choice.reset(); });
}

QString AdvancedChordPickerModel::token() const
{
    // chordText() falls back to the root's label, so without this test a root with no form would
    // still be put in brackets and look like a finished chord.
    return canInsert() ? u"["_s + chordText() + u"]"_s : QString();
}

} // namespace melodeck
