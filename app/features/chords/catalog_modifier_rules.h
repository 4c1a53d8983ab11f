#pragma once

#include "features/chords/catalog_records.h"
#include "features/chords/catalog_table.h"

#include <QStringList>

namespace melodeck {

// Whether the modifiers may stand together on the form.
bool modifiersAllowed(const CatalogTable<CatalogModifier> &modifiers, const CatalogForm &form,
                      const QStringList &modifierIds);
// The ids sorted by each modifier's order; ties keep their given order.
QStringList modifiersInOrder(const CatalogTable<CatalogModifier> &modifiers,
                             const QStringList &modifierIds);

} // namespace melodeck
