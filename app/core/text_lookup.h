#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

namespace melodeck {

// The translation lookup as this layer sees it: texts by dotted key with named
// placeholders, and plural texts by count. The localisation layer supplies both.
struct TextLookup
{
    std::function<QString(const QString &key, const QVariantMap &args)> text;
    std::function<QString(const QString &key, double count, const QVariantMap &args)> plural;
};

} // namespace melodeck
