#pragma once

#include "features/chords/catalog_chord.h"
#include "features/chords/catalog_chord_builder.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// A chord being assembled from parts in the user's notation: root, family, form,
// alterations and bass. Every step keeps to what the catalogue allows.
class AdvancedChordChoice
{
public:
    explicit AdvancedChordChoice(CatalogChordBuilder builder);

    const CatalogChordBuilder &builder() const { return m_builder; }
    void setBuilder(CatalogChordBuilder builder) { m_builder = std::move(builder); }
    const QString &rootId() const { return m_rootId; }
    const std::optional<QString> &groupId() const { return m_groupId; }
    const std::optional<QString> &formId() const { return m_formId; }
    const QStringList &modifierIds() const { return m_modifierIds; }
    const std::optional<QString> &bassId() const { return m_bassId; }

    void chooseRoot(const QString &noteId);
    // Also picks the family's first form and drops the alterations.
    void chooseGroup(const QString &groupId);
    void chooseForm(const QString &formId);
    // Adds or removes; a set the catalogue refuses for the form changes nothing.
    void toggleModifier(const QString &modifierId);
    // Tapping the chosen bass again removes it.
    void chooseBass(const QString &noteId);
    void reset();

    // The visible forms of the chosen family, in builder order.
    QStringList formsInGroup() const;
    // The chosen form, when the catalogue has it.
    const CatalogForm *form() const;
    bool canAddModifier(const QString &modifierId) const;
    std::optional<CatalogChord> chord() const;
    // The chord in the user's notation, or the root's label while no chord is complete.
    QString chordText() const;

private:
    void keepBassIfAllowed();

    CatalogChordBuilder m_builder;
    QString m_rootId = QStringLiteral("C");
    std::optional<QString> m_groupId;
    std::optional<QString> m_formId;
    QStringList m_modifierIds;
    std::optional<QString> m_bassId;
};

} // namespace melodeck
