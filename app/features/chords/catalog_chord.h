#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

class ChordCatalog;

// One reading of a chord token: root, form, modifiers in catalogue order and bass.
class CatalogChord
{
public:
    CatalogChord(QString noteId, QString formId, QStringList modifierIds = {},
                 std::optional<QString> bass = std::nullopt,
                 std::optional<QString> spellingHint = std::nullopt);

    const QString &noteId() const { return m_noteId; }
    const QString &formId() const { return m_formId; }
    const QStringList &modifierIds() const { return m_modifierIds; }
    const std::optional<QString> &bass() const { return m_bass; }
    const std::optional<QString> &spellingHint() const { return m_spellingHint; }

    // Same identity means the same reading, whatever the spelling hint.
    QString identity() const;
    // The one canonical text of this chord in song texts.
    QString storage(const ChordCatalog &catalog) const;

    bool operator==(const CatalogChord &other) const = default;

private:
    QString m_noteId;
    QString m_formId;
    QStringList m_modifierIds;
    std::optional<QString> m_bass;
    std::optional<QString> m_spellingHint;
};

} // namespace melodeck
