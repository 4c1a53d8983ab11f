/*
 * Translates section phases and module states into the strings and maps that QML reads.
 */
#include "shell/dashboards/home_section_variants.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString sectionPhaseName(SectionPhase phase)
{
    switch (phase) {
    case SectionPhase::Loading:
        return u"loading"_s;
    case SectionPhase::Error:
        return u"error"_s;
    // Leaves the switch so that the function ends in a return on every path.
    case SectionPhase::Data:
        break;
    }
    return u"data"_s;
}

QVariantMap sectionVariant(const QString &phase, const QString &key, bool offline)
{
    return {{u"phase"_s, phase}, {u"key"_s, key}, {u"offline"_s, offline}};
}

} // namespace melodeck
