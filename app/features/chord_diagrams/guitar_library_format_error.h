#pragma once

#include <QString>

#include <stdexcept>

namespace melodeck {

// A voicing file that the library cannot read. The shipped files are data of this
// program, so a failed load is not retried: it stays failed until reloaded on purpose.
class GuitarLibraryFormatError : public std::logic_error
{
public:
    explicit GuitarLibraryFormatError(const QString &message)
        : std::logic_error(message.toStdString()), m_message(message)
    {
    }

    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace melodeck
