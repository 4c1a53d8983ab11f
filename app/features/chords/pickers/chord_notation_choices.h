#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

class ChordCatalog;

// One display style or notation profile as the notation picker lists it.
struct ChordNotationEntry
{
    QString id;
    QString label;
    bool selected = false;

    bool operator==(const ChordNotationEntry &other) const = default;
};

// The name of a display style (`isStyle`) or notation profile in `language`; the id
// itself while no catalogue is loaded or when the catalogue lacks it.
QString chordNotationLabel(const ChordCatalog *catalog, const QString &id, bool isStyle,
                           const QString &language);

// Styles by their order, profiles in catalogue order.
QList<ChordNotationEntry> chordNotationEntries(const ChordCatalog &catalog, bool isStyle,
                                               const QString &language, const QString &currentId);

} // namespace melodeck
