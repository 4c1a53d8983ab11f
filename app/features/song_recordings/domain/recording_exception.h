#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace melodeck {

enum class RecordingErrorCode {
    permissionDenied,
    permissionBlocked,
    inputSourceUnavailable,
    unsupportedEncoder,
    dependenciesUnavailable,
    recordingAlreadyActive,
    noActiveRecording,
    emptyRecording,
    unknown,
};

// "RecordingErrorCode." and the member name.
QString recordingErrorCodeText(RecordingErrorCode code);

// A failure of the recording engine: a code, its fixed English message and, when there is one,
// the underlying error or a detail such as a device id.
class RecordingException : public std::exception
{
public:
    RecordingException(RecordingErrorCode code, QString message,
                       std::optional<QString> cause = std::nullopt);

    RecordingErrorCode code() const { return m_code; }
    const QString &message() const { return m_message; }
    const std::optional<QString> &cause() const { return m_cause; }
    // "RecordingException(RecordingErrorCode.x): message[ Cause: cause]".
    QString toString() const { return m_text; }
    const char *what() const noexcept override { return m_what.c_str(); }

    bool operator==(const RecordingException &other) const
    {
        return m_code == other.m_code && m_message == other.m_message && m_cause == other.m_cause;
    }

    // The session's wrapping of any other failure.
    static RecordingException failed(const std::exception &error);

private:
    RecordingErrorCode m_code;
    QString m_message;
    std::optional<QString> m_cause;
    QString m_text;
    std::string m_what;
};

} // namespace melodeck
