#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace melodeck {

// A text that should have a fixed form does not (a version, a manifest rule, a signature).
class AppUpdateFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A value of the manifest or of a platform reply has the wrong JSON kind.
class AppUpdateTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What this platform cannot do (no update support, an OS too old for the release).
class AppUpdateUnsupportedError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file or a system tool failed while installing ("Cannot make update executable").
class AppUpdateFileSystemError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A check that took longer than its limit.
class AppUpdateTimeoutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An error answer on the update channel ("busy", "configuration", "unavailable", ...).
class PlatformChannelError : public std::runtime_error
{
public:
    PlatformChannelError(QString code, QString message);
    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }

private:
    QString m_code;
    QString m_message;
};

// The channel has no handler on this platform (a not-implemented answer).
class MissingPluginError : public std::runtime_error
{
public:
    explicit MissingPluginError(const QString &method);
};

// How a failure reads in the update log: "PlatformException(code=…, message=…)" for a
// channel error, otherwise the error's kind, ": " and its text.
QString describeAppUpdateError(const std::exception_ptr &error);

} // namespace melodeck
