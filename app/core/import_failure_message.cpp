#include "core/import_failure_message.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<ApiErrorMessage> messageForWorkerImportCode(const QString &code,
                                                          const QString &detail)
{
    if (code == "IMPORT_AI_REJECTED"_L1)
        return ApiErrorMessage::ofKey(u"api_errors.worker_import_ai_rejected"_s);
    if (code == "IMPORT_AI_TRANSIENT"_L1)
        return ApiErrorMessage::ofKey(u"api_errors.worker_import_ai_transient"_s);
    if (code == "IMPORT_NO_SONGS_DETECTED"_L1)
        return ApiErrorMessage::ofKey(u"api_errors.worker_import_no_songs_detected"_s);
    if (code == "IMPORT_DECODE_FAILED"_L1) {
        if (!detail.isEmpty())
            return ApiErrorMessage::ofText(detail);
        return ApiErrorMessage::ofKey(u"api_errors.import_decode_failed"_s);
    }
    if (code == "IMPORT_IMAGE_INVALID"_L1)
        return ApiErrorMessage::ofKey(u"api_errors.worker_import_image_invalid"_s);
    if (code == "IMPORT_TEXT_PAYLOAD_MISSING"_L1 || code == "INTERNAL_AI_NOT_CONFIGURED"_L1 ||
        code == "INTERNAL_SERVER_ERROR"_L1)
        return ApiErrorMessage::ofKey(u"api_errors.worker_import_internal"_s);
    return std::nullopt;
}

} // namespace

ApiErrorMessage buildImportFailureMessage(const std::optional<QString> &code,
                                          const std::optional<QString> &detail)
{
    const QString trimmedCode = code.value_or(QString()).trimmed();
    const QString trimmedDetail = detail.value_or(QString()).trimmed();
    if (!trimmedCode.isEmpty()) {
        if (const auto message = messageForWorkerImportCode(trimmedCode, trimmedDetail))
            return *message;
    }
    if (!trimmedDetail.isEmpty())
        return ApiErrorMessage::ofText(trimmedDetail);
    return ApiErrorMessage::ofKey(u"song_import.failed"_s);
}

} // namespace melodeck
