#pragma once

#include <QString>

namespace melodeck {

// One chip of the editor's suggestion bar.
struct CatalogChordSuggestion
{
    QString label;
    QString value;
    bool closesToken = false;
    bool action = false;

    QString id() const
    {
        return value + u'|' + (closesToken ? QStringLiteral("true") : QStringLiteral("false"));
    }
    bool operator==(const CatalogChordSuggestion &other) const = default;
};

} // namespace melodeck
