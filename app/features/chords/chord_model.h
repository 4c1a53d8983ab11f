/*
 * Keeps a chord as separate text parts plus a flag for text the reader could not place. The
 * methods derive their answers from these parts without changing them.
 */
#pragma once

#include "features/chords/musical_notation_system.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// A chord read by the fixed-pattern reader, with "♯"/"♭" accidentals.
class ChordModel
{
public:
    ChordModel(QString root, QString quality, QString extension, QString suffix,
               QStringList alterations, std::optional<QString> bass, bool invalid);

    const QString &root() const { return m_root; }
    const QString &quality() const { return m_quality; }
    const QString &extension() const { return m_extension; }
    const QString &suffix() const { return m_suffix; }
    const QStringList &alterations() const { return m_alterations; }
    const std::optional<QString> &bass() const { return m_bass; }
    bool invalid() const { return m_invalid; }

    // False for a flagged chord or an empty root, and otherwise decided by root and bass alone;
    // quality, extension and alterations are not looked at.
    bool isValidInSystem(const MusicalNotationSystem &system) const;
    // The chord written out in long form.
    QString toStyle() const;
    QString toString() const { return toStyle(); }

private:
    QString m_root;
    QString m_quality;
    QString m_extension;
    QString m_suffix;
    QStringList m_alterations;
    // No value means no slash; toStyle adds "/" for a present value even if it is empty.
    std::optional<QString> m_bass;
    bool m_invalid = false;
};

} // namespace melodeck
