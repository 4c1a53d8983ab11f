#pragma once

#include <QString>

#include <stdexcept>

namespace melodeck {

// Raised when a chord catalogue document fails validation; the message is the
// rule's fixed text (or "Invalid chord catalog: " and the underlying reason).
class ChordCatalogFormatError : public std::runtime_error
{
public:
    explicit ChordCatalogFormatError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace melodeck
