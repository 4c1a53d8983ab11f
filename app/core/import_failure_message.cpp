/*
 * Chooses the message for a failed import from one table of worker codes, falling back to the
 * worker's detail and then to a general key. The same table yields the list of known codes, so an
 * entry added there shows up in both.
 */
#include "core/import_failure_message.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Worker codes with a fixed key; IMPORT_DECODE_FAILED prefers the detail.
const QList<std::pair<QString, QString>> &workerCodeKeys()
{
    static const QList<std::pair<QString, QString>> table{
        {u"IMPORT_AI_REJECTED"_s, u"api_errors.worker_import_ai_rejected"_s},
        {u"IMPORT_AI_TRANSIENT"_s, u"api_errors.worker_import_ai_transient"_s},
        {u"IMPORT_NO_SONGS_DETECTED"_s, u"api_errors.worker_import_no_songs_detected"_s},
        {u"IMPORT_DECODE_FAILED"_s, u"api_errors.import_decode_failed"_s},
        {u"IMPORT_IMAGE_INVALID"_s, u"api_errors.worker_import_image_invalid"_s},
        {u"IMPORT_TEXT_PAYLOAD_MISSING"_s, u"api_errors.worker_import_internal"_s},
        {u"INTERNAL_AI_NOT_CONFIGURED"_s, u"api_errors.worker_import_internal"_s},
        {u"INTERNAL_SERVER_ERROR"_s, u"api_errors.worker_import_internal"_s}};
    return table;
}

std::optional<ApiErrorMessage> messageForWorkerImportCode(const QString &code,
                                                          const QString &detail)
{
    for (const auto &[known, key] : workerCodeKeys()) {
        if (code != known)
            continue;
        // The detail "page 2 unreadable" is shown as it is for this code; for another known code
        // it is dropped in favour of the key.
        if (code == "IMPORT_DECODE_FAILED"_L1 && !detail.isEmpty())
            return ApiErrorMessage::ofText(detail);
        return ApiErrorMessage::ofKey(key);
    }
    // An unknown code yields nothing, which lets the caller go on to the detail.
    return std::nullopt;
}

} // namespace

ApiErrorMessage buildImportFailureMessage(const std::optional<QString> &code,
                                          const std::optional<QString> &detail)
{
    // Trimming makes an absent, empty or blank value all count as missing, and lets a code with
    // spaces around it match the table.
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

QStringList knownWorkerImportCodes()
{
    QStringList codes;
    for (const auto &entry : workerCodeKeys())
        codes.append(entry.first);
    return codes;
}

} // namespace melodeck
