#pragma once

#include <QString>

namespace melodeck {

// The user's chord display style: a display style id of the catalogue.
class ChordNotationStyle
{
public:
    explicit ChordNotationStyle(QString id = QStringLiteral("shorthand")) : m_id(std::move(id)) {}

    const QString &id() const { return m_id; }
    bool operator==(const ChordNotationStyle &other) const = default;

private:
    QString m_id;
};

} // namespace melodeck
