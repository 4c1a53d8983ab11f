#pragma once

#include <QString>

namespace melodeck {

// The user's notation profile: a notation profile id of the catalogue.
class MusicalNotationSystem
{
public:
    explicit MusicalNotationSystem(QString id = QStringLiteral("standard")) : m_id(std::move(id)) {}

    const QString &id() const { return m_id; }
    bool operator==(const MusicalNotationSystem &other) const = default;

private:
    QString m_id;
};

} // namespace melodeck
