#pragma once

#include "features/chords/catalog_records.h"

#include <QString>

namespace melodeck {

// A catalogue entry's name in the interface language, else in English, else its id.
QString catalogLabel(const CatalogLabels &labels, const QString &language, const QString &id);

} // namespace melodeck
