#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace melodeck {

using CatalogJson = nlohmann::ordered_json;

// Readers shared by everything that walks catalogue JSON. Each raises
// CatalogTypeError when the value is not of the expected kind.
QList<const CatalogJson *> records(const CatalogJson &value);
QStringList strings(const CatalogJson &value);

// A key of an object; the object must be one and the key must be present.
const CatalogJson &member(const CatalogJson &object, const char *key);
QString text(const CatalogJson &value);
QString jsonValueText(const CatalogJson &value);

} // namespace melodeck
