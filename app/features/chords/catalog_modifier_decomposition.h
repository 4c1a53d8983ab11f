#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace melodeck {

// One way to spell one modifier.
struct ModifierSpelling
{
    qsizetype modifier; // index among the catalogue's modifiers
    QString text;
};

// The ways a remainder splits into modifier spellings. Only splits that use each
// modifier once can stand on a form, so only those are listed; the others are counted,
// which keeps the work linear in the remainder even when spellings overlap.
struct ModifierDecompositions
{
    // Modifier indexes of each split, depth first in the order of the spellings given.
    QList<QList<qsizetype>> distinct;
    // Some complete split uses one modifier twice.
    bool repeatsModifier = false;
};

// `spellings` in search order: by modifier, then by spelling. Empty spellings are ignored.
ModifierDecompositions decomposeModifiers(QStringView remainder,
                                          const QList<ModifierSpelling> &spellings);

} // namespace melodeck
