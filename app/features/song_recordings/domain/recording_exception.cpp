/*
 * Builds every text of a recording failure once, in the constructor, so that the accessors only
 * hand out stored values.
 */
#include "features/song_recordings/domain/recording_exception.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString recordingErrorCodeText(RecordingErrorCode code)
{
    // There is no default case, so compilers that check switches can point out a new code without
    // a text. unknown leaves the switch and shares the final return with any value outside the
    // enum.
    switch (code) {
    case RecordingErrorCode::permissionDenied:
        return u"RecordingErrorCode.permissionDenied"_s;
    case RecordingErrorCode::permissionBlocked:
        return u"RecordingErrorCode.permissionBlocked"_s;
    case RecordingErrorCode::inputSourceUnavailable:
        return u"RecordingErrorCode.inputSourceUnavailable"_s;
    case RecordingErrorCode::unsupportedEncoder:
        return u"RecordingErrorCode.unsupportedEncoder"_s;
    case RecordingErrorCode::dependenciesUnavailable:
        return u"RecordingErrorCode.dependenciesUnavailable"_s;
    case RecordingErrorCode::recordingAlreadyActive:
        return u"RecordingErrorCode.recordingAlreadyActive"_s;
    case RecordingErrorCode::noActiveRecording:
        return u"RecordingErrorCode.noActiveRecording"_s;
    case RecordingErrorCode::emptyRecording:
        return u"RecordingErrorCode.emptyRecording"_s;
    case RecordingErrorCode::unknown:
        break;
    }
    return u"RecordingErrorCode.unknown"_s;
}

RecordingException::RecordingException(RecordingErrorCode code, QString message,
                                       std::optional<QString> cause)
    : m_code(code), m_message(std::move(message)), m_cause(std::move(cause))
{
    // Reads the members, since the parameters have already been moved from.
    m_text = u"RecordingException("_s + recordingErrorCodeText(m_code) + u"): "_s + m_message;
    if (m_cause)
        m_text += u" Cause: "_s + *m_cause;
    // what() returns a pointer into this string, so it has to be a member that lives as long as
    // the exception.
    m_what = m_text.toStdString();
}

RecordingException RecordingException::failed(const std::exception &error)
{
    return {RecordingErrorCode::unknown, u"Recording failed."_s, QString::fromUtf8(error.what())};
}

} // namespace melodeck
