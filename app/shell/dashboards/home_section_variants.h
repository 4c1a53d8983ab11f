#pragma once

#include "shell/dashboards/home_sections.h"

#include <QString>
#include <QVariantMap>

namespace melodeck {

// A section phase as QML reads it: "loading", "error" or "data".
QString sectionPhaseName(SectionPhase phase);

// { phase, key, offline } of a module.
QVariantMap sectionVariant(const QString &phase, const QString &key, bool offline);

} // namespace melodeck
