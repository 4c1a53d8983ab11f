/*
 * Gives each parse status its qualified member name; invalid leaves the switch, so a value outside
 * the enumerators reads as invalid too.
 */
#include "features/chords/catalog_parse_status.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString toString(CatalogParseStatus status)
{
    switch (status) {
    case CatalogParseStatus::valid:
        return u"CatalogParseStatus.valid"_s;
    case CatalogParseStatus::ambiguous:
        return u"CatalogParseStatus.ambiguous"_s;
    case CatalogParseStatus::invalid:
        break;
    }
    return u"CatalogParseStatus.invalid"_s;
}

} // namespace melodeck
