/*
 * Checks how a failed request turns into the message shown to the user. Most tests build a
 * std::exception_ptr from a status, a JSON body and an error kind, pass it to apiErrorMessage, and
 * compare the result as one flat string. The two code tables at the top feed both the completeness
 * check and the check of each code's message, so a code is entered once for both. The remaining
 * tests cover the translated text, the readers of the error body, the offline check with its retry
 * delay, and the messages for failed imports, which start from a code and a detail rather than an
 * exception.
 */
#include "core/api_client_error.h"
#include "core/api_error_codes.h"
#include "core/api_error_message.h"
#include "core/import_failure_message.h"
#include "core/offline_error.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// A failed request as the client reports it, with a reply when `status` is given.
std::exception_ptr clientError(std::optional<int> status, const Json &body,
                               ApiErrorKind kind = ApiErrorKind::BadResponse)
{
    // Stays empty without a status, and `body` is then dropped. This is how the transport failures
    // are built, where no reply ever arrived.
    std::optional<ApiResponse> response;
    if (status) {
        response = ApiResponse();
        response->status = *status;
        response->data = body;
    }
    ApiRequest request;
    request.path = u"/song"_s;
    return std::make_exception_ptr(ApiClientError(kind, request, response));
}

// Builds on a copy of `extra`, so a "code" already in it would be overwritten. `extra` has to be a
// JSON object or null, because writing a string key into any other JSON type throws.
std::exception_ptr withCode(int status, const char *code, const Json &extra = Json::object())
{
    Json body = extra;
    body["code"] = code;
    return clientError(status, body);
}

// "key:<key> <name>=<value>... [count <n>]" or "text:<text>" or "fallback", for comparing.
QString describe(const std::optional<ApiErrorMessage> &message)
{
    // The three kinds of result get different prefixes, so a service text that happens to equal a
    // key can never pass for that key.
    if (!message)
        return u"fallback"_s;
    if (!message->isKey())
        return u"text:"_s + message->text;
    // An argument whose value turns into empty text still prints its name and the equals sign.
    // That is why some expected strings end in "max=" or "permission=": the argument is there, but
    // the reply gave nothing to fill it.
    QString text = u"key:"_s + message->key;
    for (auto it = message->args.cbegin(); it != message->args.cend(); ++it)
        text += u' ' + it.key() + u'=' + it.value().toString();
    // The count is printed apart from the arguments, so a message that carries a limit as an
    // argument but sets no count is told from one that does both.
    if (message->count)
        text += u" count "_s + QString::number(*message->count);
    return text;
}

// Runs the exception through apiErrorMessage first. The import test calls the other overload
// directly, since its message does not come from an exception.
QString describe(std::exception_ptr failure)
{
    return describe(apiErrorMessage(failure));
}

// The lower-case rule: "api_errors." and the code in lower case.
const QStringList lowerCaseKeyCodes{
    u"CHORD_VALIDATION_FAILED"_s,
    u"SONG_VERSION_CONFLICT"_s,
    u"AUTH_INVALID_OTP"_s,
    u"ORG_NOT_FOUND"_s,
    u"ORG_FORBIDDEN"_s,
    u"ORG_OWNER_ONLY"_s,
    u"ORG_USER_NOT_FOUND"_s,
    u"ORG_CANNOT_INVITE_OWNER"_s,
    u"ORG_MEMBER_ALREADY_EXISTS"_s,
    u"ORG_MEMBER_NOT_FOUND"_s,
    u"SONGBOOK_NOT_FOUND"_s,
    u"SONGBOOK_FORBIDDEN"_s,
    u"SONGBOOK_SONG_NOT_FOUND"_s,
    u"SONGBOOK_SONG_WRONG_ORG"_s,
    u"SONGBOOK_SONG_NOT_PERSONAL"_s,
    u"SONGBOOK_SONG_ALREADY_PRESENT"_s,
    u"SONGBOOK_COPY_SAME_ORG"_s,
    u"IMPORT_NOT_FOUND"_s,
    u"IMPORT_RETRY_NOT_FAILED"_s,
    u"IMPORT_FILE_REQUIRED"_s,
    u"IMPORT_TEXT_EMPTY"_s,
    u"IMPORT_FILE_NOT_UTF8"_s,
    u"IMPORT_CONTENT_EMPTY"_s,
    u"IMPORT_PDF_NO_PAGES"_s,
    u"IMPORT_LEGACY_FILE_FORMAT"_s,
    u"IMPORT_MUSICXML_INVALID"_s,
    u"ZIP_NOT_ARCHIVE"_s,
    u"ZIP_UNCOMPRESSED_TOO_LARGE"_s,
    u"ZIP_NO_SUPPORTED_FILES"_s,
    u"ZIP_ALL_ENTRIES_FAILED"_s,
    u"ZIP_INVALID_ARCHIVE"_s,
    u"ZIP_UNSAFE_PATH"_s,
    u"ZIP_ENTRY_READ_FAILED"_s,
    u"ZIP_ENTRY_ENCRYPTED_UNSUPPORTED"_s,
    u"FILE_INVALID_TYPE"_s,
    u"IMAGE_UPLOAD_FAILED"_s,
    u"RECORDING_NOT_FOUND"_s,
    u"RECORDING_LIMIT_REACHED"_s,
    u"RECORDING_FORMAT_MISMATCH"_s,
    u"RECORDING_EMPTY"_s,
    u"RECORDING_INVALID_AUDIO"_s,
    u"RECORDING_TRANSCODE_FAILED"_s,
    u"SONG_NOT_FOUND"_s,
    u"SONG_FORBIDDEN"_s,
    u"SONG_COPY_SAME_ORG"_s,
    u"SONG_COPY_SAME_PERSONAL"_s,
    u"SETLIST_NOT_FOUND"_s,
    u"SETLIST_FORBIDDEN"_s,
    u"SETLIST_VENUE_WRONG_ORG"_s,
    u"SETLIST_SONG_WRONG_ORG"_s,
    u"SETLIST_SONG_NOT_PERSONAL"_s,
    u"SETLIST_ENTRY_NOT_FOUND"_s,
    u"SETLIST_PERSONAL_NO_PARTICIPANTS"_s,
    u"SETLIST_PARTICIPANT_NOT_MEMBER"_s,
    u"SETLIST_PARTICIPANT_ALREADY"_s,
    u"SETLIST_PARTICIPANT_NOT_FOUND"_s,
    u"SETLIST_CHAT_REPLY_INVALID"_s,
    u"SETLIST_CHAT_REACTION_INVALID"_s,
    u"SETLIST_CHAT_DELETED_NO_REACT"_s,
    u"SETLIST_CHAT_MESSAGE_NOT_FOUND"_s,
    u"DM_NOT_ELIGIBLE"_s,
    u"CONVERSATION_NOT_FOUND"_s,
    u"CONVERSATION_FORBIDDEN"_s,
    u"CHAT_ATTACHMENT_INVALID"_s,
    u"CHAT_ATTACHMENT_NOT_FOUND"_s,
    u"SESSION_PERSONAL_NOT_SUPPORTED"_s,
    u"SESSION_EDIT_PERMISSION_REQUIRED"_s,
    u"SESSION_NOT_PARTICIPANT"_s,
    u"SESSION_NOT_ACTIVE"_s,
    u"SESSION_ALREADY_IN_OTHER"_s,
    u"SESSION_INVITE_ALREADY_SENT"_s,
    u"SESSION_LEADER_ONLY"_s,
    u"SESSION_LEADERSHIP_REQUEST_TOO_SOON"_s,
    u"SESSION_LEADERSHIP_REQUEST_SELF"_s,
    u"SESSION_LEADERSHIP_REQUEST_NOT_OWNER"_s,
    u"SESSION_LEADERSHIP_REQUEST_EXPIRED"_s,
    u"SESSION_LEADERSHIP_REQUEST_ALREADY_RESOLVED"_s,
    u"SESSION_LEADER_STILL_ACTIVE"_s,
    u"SESSION_SONG_REQUEST_ALREADY_RESOLVED"_s,
    u"VENUE_NOT_FOUND"_s,
    u"USER_OWNS_ORGANIZATIONS"_s,
    u"BAD_REQUEST"_s,
    u"FORBIDDEN"_s,
    u"NOT_FOUND"_s,
    u"CONFLICT"_s,
};

// The other codes with the message each gives for a 418 without params or detail.
const QList<QPair<QString, QString>> fixedCodes{
    {u"CHORD_SCHEMA_UNSUPPORTED"_s, u"key:api_errors.chord_update_required"_s},
    {u"CHORD_CLIENT_UPDATE_REQUIRED"_s, u"key:api_errors.chord_update_required"_s},
    {u"SONG_NOTATION_SEGMENT_CHANGED"_s, u"key:api_errors.notation_segment_changed"_s},
    {u"CHORD_NOTATION_PROFILE_UNKNOWN"_s, u"key:api_errors.notation_profile_unknown"_s},
    {u"SONG_NOTATION_SEGMENT_NOT_FOUND"_s, u"key:api_errors.refresh_and_try_again"_s},
    {u"SONGBOOK_COPY_SONGS_MISMATCH"_s, u"key:api_errors.refresh_and_try_again"_s},
    {u"SONGBOOK_COPY_OVERWRITE_TARGET_DELETED"_s, u"key:api_errors.refresh_and_try_again"_s},
    {u"SONG_COPY_OVERWRITE_TARGET_DELETED"_s, u"key:api_errors.refresh_and_try_again"_s},
    {u"SESSION_VERSION_MISMATCH"_s, u"key:api_errors.refresh_and_try_again"_s},
    {u"SESSION_SONG_NOT_FOUND"_s, u"key:api_errors.refresh_and_try_again"_s},
    {u"SESSION_SETLIST_SONG_NOT_FOUND"_s, u"key:api_errors.refresh_and_try_again"_s},
    {u"PRECONDITION_FAILED"_s, u"key:api_errors.refresh_and_try_again"_s},
    {u"AUTH_NOT_AUTHENTICATED"_s, u"key:api_errors.unauthorized"_s},
    {u"AUTH_INVALID_TOKEN"_s, u"key:api_errors.unauthorized"_s},
    {u"AUTH_TOKEN_EXPIRED"_s, u"key:api_errors.unauthorized"_s},
    {u"AUTH_USER_NOT_FOUND"_s, u"key:api_errors.unauthorized"_s},
    {u"AUTH_USER_DELETED"_s, u"key:api_errors.unauthorized"_s},
    {u"UNAUTHENTICATED"_s, u"key:api_errors.unauthorized"_s},
    {u"AUTH_ADMIN_ONLY"_s, u"key:api_errors.forbidden"_s},
    {u"ORG_INSUFFICIENT_PERMISSIONS"_s,
     u"key:api_errors.org_insufficient_permissions permission="_s},
    {u"SONGBOOK_COPY_INVALID"_s, u"key:api_errors.generic"_s},
    {u"SONG_INVALID_CONTENT"_s, u"key:api_errors.generic"_s},
    {u"SONG_COPY_INVALID"_s, u"key:api_errors.generic"_s},
    {u"IMPORT_TOO_MANY_CONCURRENT"_s, u"key:api_errors.import_too_many_concurrent max="_s},
    {u"IMPORT_IMAGES_OUT_OF_RANGE"_s, u"key:api_errors.import_images_out_of_range max="_s},
    {u"IMPORT_FILE_TOO_LARGE"_s, u"key:api_errors.too_large"_s},
    {u"FILE_TOO_LARGE"_s, u"key:api_errors.too_large"_s},
    {u"ZIP_TOO_LARGE"_s, u"key:api_errors.file_too_large_with_max max=50"_s},
    {u"IMPORT_DECODE_FAILED"_s, u"key:api_errors.import_decode_failed"_s},
    {u"IMPORT_UNSUPPORTED_FILE_TYPE"_s,
     u"key:api_errors.import_unsupported_file_type allowed=TXT, ChordPro, OnSong, iReal, "
     "MusicXML, DOCX, PDF, SBP, ZIP"_s},
    {u"ZIP_TOO_MANY_FILES"_s, u"key:api_errors.zip_too_many_files max="_s},
    {u"ZIP_ENTRY_UNSUPPORTED_EXTENSION"_s,
     u"key:api_errors.zip_entry_unsupported_extension extension="_s},
    {u"MEDIA_NOT_FOUND"_s, u"key:presentation.media_not_found"_s},
    {u"MEDIA_NAME_REQUIRED"_s, u"key:presentation.media_name_required"_s},
    {u"MEDIA_NAME_TOO_LONG"_s, u"key:presentation.media_name_too_long max="_s},
    {u"MEDIA_FILENAME_NO_EXTENSION"_s, u"key:presentation.media_invalid_type"_s},
    {u"MEDIA_INVALID_EXTENSION"_s, u"key:presentation.media_invalid_type"_s},
    {u"MEDIA_INVALID_CONTENT_TYPE"_s, u"key:presentation.media_invalid_type"_s},
    {u"MEDIA_FORMAT_MISMATCH"_s, u"key:presentation.media_format_mismatch"_s},
    {u"MEDIA_EMPTY"_s, u"key:presentation.media_empty"_s},
    {u"MEDIA_UPLOAD_FAILED"_s, u"key:presentation.media_request_failed"_s},
    {u"MEDIA_DELETE_FAILED"_s, u"key:presentation.media_request_failed"_s},
    {u"MEDIA_PERSIST_FAILED"_s, u"key:api_errors.server"_s},
    {u"RECORDING_UPLOAD_FAILED"_s, u"key:api_errors.server"_s},
    {u"RECORDING_DELETE_FAILED"_s, u"key:api_errors.server"_s},
    {u"RECORDING_PERSIST_FAILED"_s, u"key:api_errors.server"_s},
    {u"SESSION_START_FAILED"_s, u"key:api_errors.server"_s},
    {u"INTERNAL_SERVER_ERROR"_s, u"key:api_errors.server"_s},
    {u"UPSTREAM_FAILED"_s, u"key:api_errors.server"_s},
    {u"SETLIST_MEDIA_PERSONAL_NOT_ALLOWED"_s, u"key:presentation.media_personal_not_allowed"_s},
    {u"SETLIST_MEDIA_WRONG_ORG"_s, u"key:presentation.media_wrong_org"_s},
    {u"SETLIST_MEDIA_TOO_MANY"_s, u"key:presentation.media_too_many"_s},
    {u"SETLIST_MEDIA_INVALID_ITEM"_s, u"key:presentation.media_not_saved"_s},
    {u"RECORDING_FILENAME_NO_EXTENSION"_s, u"key:api_errors.recording_invalid_type"_s},
    {u"RECORDING_INVALID_EXTENSION"_s, u"key:api_errors.recording_invalid_type"_s},
    {u"RECORDING_INVALID_CONTENT_TYPE"_s, u"key:api_errors.recording_invalid_type"_s},
    {u"RECORDING_LABEL_TOO_LONG"_s, u"key:api_errors.recording_label_too_long max="_s},
    {u"RECORDING_DURATION_INVALID"_s, u"key:api_errors.bad_request"_s},
    {u"SONG_SCOPE_ORG_REQUIRED"_s, u"key:api_errors.bad_request"_s},
    {u"SONG_COPY_OVERWRITE_ID_REQUIRED"_s, u"key:api_errors.bad_request"_s},
    {u"SONG_BULK_EMPTY"_s, u"key:api_errors.bad_request"_s},
    {u"SONG_BULK_DUPLICATE_IDS"_s, u"key:api_errors.bad_request"_s},
    {u"SONG_RESTORE_EXPIRED"_s, u"key:recently_deleted.restore_expired_error"_s},
    {u"SONG_COPY_RECORDINGS_FAILED"_s, u"key:api_errors.song_recordings_copy_failed"_s},
    {u"SONG_DELETE_RECORDINGS_FAILED"_s, u"key:api_errors.song_recordings_copy_failed"_s},
    {u"SETLIST_VENUE_NOT_FOUND"_s, u"key:api_errors.venue_not_found"_s},
    {u"SETLIST_SONG_NOT_FOUND"_s, u"key:api_errors.song_not_found"_s},
    {u"SETLIST_CHAT_NOT_AVAILABLE"_s, u"key:chat.set_chat_unavailable"_s},
    {u"SETLIST_CHAT_NOT_PARTICIPANT"_s, u"key:chat.set_chat_not_participant"_s},
    {u"DM_NOT_AVAILABLE"_s, u"key:chat.dm_unavailable_generic"_s},
    {u"CHAT_ATTACHMENT_FORBIDDEN"_s, u"key:api_errors.chat_attachment_forbidden"_s},
    {u"VALIDATION_SEARCH_IN_EMPTY"_s, u"key:api_errors.validation"_s},
    {u"VALIDATION_SEARCH_FIELD_UNKNOWN"_s, u"key:api_errors.validation"_s},
    {u"VALIDATION_ERROR"_s, u"key:api_errors.validation"_s},
    {u"PAYLOAD_TOO_LARGE"_s, u"key:api_errors.too_large"_s},
    {u"UNPROCESSABLE_ENTITY"_s, u"key:api_errors.validation"_s},
    {u"RATE_LIMITED"_s, u"key:api_errors.too_many_requests"_s},
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class ApiErrorMessageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsEveryCode();
    void codeTable_data();
    void codeTable();
    void codeWithParams_data();
    void codeWithParams();
    void statusMessages_data();
    void statusMessages();
    void cascade_data();
    void cascade();
    void translatesOrFallsBack();
    void readersOfTheErrorBody();
    void offlineErrors_data();
    void offlineErrors();
    void importFailureMessage_data();
    void importFailureMessage();
};

// Compares whole lists, so a code added to the product table fails here just as a removed one
// does, until one of the two lists above is changed too. A code entered in both lists would appear
// twice in `expected` and also break the match.
void ApiErrorMessageTest::tableHoldsEveryCode()
{
    QStringList expected = lowerCaseKeyCodes;
    for (const auto &[code, message] : fixedCodes)
        expected.append(code);
    // Only the expected side is sorted, so knownApiErrorCodes() has to return its codes in
    // ascending QString order.
    expected.sort();
    // The sizes are fixed on purpose beside the list comparison: 85 and 77 make 162 codes. Adding
    // or moving a code means changing these numbers as well.
    QCOMPARE(lowerCaseKeyCodes.size(), 85);
    QCOMPARE(fixedCodes.size(), 77);
    QCOMPARE(knownApiErrorCodes(), expected);
}

// Gives one row per code of both lists, named after the code so that a failure names it. For the
// first list the key is worked out here: ORG_NOT_FOUND expects "key:api_errors.org_not_found".
void ApiErrorMessageTest::codeTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    for (const QString &code : lowerCaseKeyCodes)
        QTest::newRow(qPrintable(code)) << code << u"key:api_errors."_s + code.toLower();
    for (const auto &[code, expected] : fixedCodes)
        QTest::newRow(qPrintable(code)) << code << expected;
}

// The body holds nothing but the code, so this also fixes what each message looks like when its
// params are absent: ZIP_TOO_LARGE falls back to max=50, while IMPORT_TOO_MANY_CONCURRENT leaves
// max empty.
void ApiErrorMessageTest::codeTable()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // 418 has no status message, so nothing but the table can give these.
    QCOMPARE(describe(withCode(418, code.toUtf8().constData())), expected);
}

// Covers the codes whose message depends on more than the code itself: on params, on the detail
// text, or on what happens when either is unusable. The body is kept as JSON text and parsed in
// the test.
void ApiErrorMessageTest::codeWithParams_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    QTest::newRow("permission named")
        << 403
        << QByteArray(
               R"({"code":"ORG_INSUFFICIENT_PERMISSIONS","params":{"permission":"edit_songs"}})")
        << u"key:api_errors.org_insufficient_permissions permission=edit_songs"_s;
    // The limit arrives in bytes and is shown in units of 1048576, rounded up. 5242881 is 5 *
    // 1048576 + 1, so one byte over five units already gives 6.
    QTest::newRow("file too large, max in bytes")
        << 413 << QByteArray(R"({"code":"FILE_TOO_LARGE","params":{"max":5242881}})")
        << u"key:api_errors.file_too_large_with_max max=6"_s;
    // A limit sent as a string is read like a number. Here it is exactly one unit, so rounding up
    // must leave it at 1.
    QTest::newRow("file too large, max as text")
        << 413 << QByteArray(R"({"code":"IMPORT_FILE_TOO_LARGE","params":{"max":"1048576"}})")
        << u"key:api_errors.file_too_large_with_max max=1"_s;
    // The kind selects another key and also brings its own default limit, 100 for video and 15 for
    // images, used when the reply names none.
    QTest::newRow("video too large, no max")
        << 413 << QByteArray(R"({"code":"FILE_TOO_LARGE","params":{"kind":"media_video"}})")
        << u"key:presentation.media_file_too_large max=100"_s;
    QTest::newRow("image too large, no max")
        << 413 << QByteArray(R"({"code":"FILE_TOO_LARGE","params":{"kind":"media_image"}})")
        << u"key:presentation.media_file_too_large max=15"_s;
    // A limit in the reply wins over the default of the kind: 20971520 / 1048576 = 20, not 15.
    QTest::newRow("image too large with max")
        << 413
        << QByteArray(R"({"code":"FILE_TOO_LARGE","params":{"kind":"media_image","max":20971520}})")
        << u"key:presentation.media_file_too_large max=20"_s;
    // 1e30 does not fit a 64-bit integer, and converting such a double to an integer is undefined
    // in C++. The value has to be dropped, which leaves the message without a number.
    QTest::newRow("max beyond any size")
        << 413 << QByteArray(R"({"code":"FILE_TOO_LARGE","params":{"max":1e30}})")
        << u"key:api_errors.too_large"_s;
    // The same rule for a limit sent as text. ZIP_TOO_LARGE has a default of its own, so an
    // unusable value leads to 50 and not to the message without a number.
    QTest::newRow("max as text beyond any size")
        << 413 << QByteArray(R"({"code":"ZIP_TOO_LARGE","params":{"max":"1e300"}})")
        << u"key:api_errors.file_too_large_with_max max=50"_s;
    // A negative size counts as no size at all, so the user is not shown a limit below zero.
    QTest::newRow("negative max") << 413
                                  << QByteArray(R"({"code":"FILE_TOO_LARGE","params":{"max":-5}})")
                                  << u"key:api_errors.too_large"_s;
    QTest::newRow("max not a number")
        << 413 << QByteArray(R"({"code":"FILE_TOO_LARGE","params":{"max":"nan"}})")
        << u"key:api_errors.too_large"_s;
    QTest::newRow("zip too large, no params") << 413 << QByteArray(R"({"code":"ZIP_TOO_LARGE"})")
                                              << u"key:api_errors.file_too_large_with_max max=50"_s;
    QTest::newRow("allowed list from params")
        << 415
        << QByteArray(
               R"({"code":"IMPORT_UNSUPPORTED_FILE_TYPE","params":{"allowed":["PDF","TXT"]}})")
        << u"key:api_errors.import_unsupported_file_type allowed=PDF, TXT"_s;
    // An empty list is handled like a missing one. Otherwise the message would name no allowed
    // type at all.
    QTest::newRow("empty allowed list")
        << 415 << QByteArray(R"({"code":"IMPORT_UNSUPPORTED_FILE_TYPE","params":{"allowed":[]}})")
        << u"key:api_errors.import_unsupported_file_type allowed=TXT, ChordPro, OnSong, iReal, "
           "MusicXML, DOCX, PDF, SBP, ZIP"_s;
    // The limit comes back twice, as the argument and as the count. Without params the same code
    // gives an empty max and no count, as its row in the fixed table shows.
    QTest::newRow("max as a number")
        << 429 << QByteArray(R"({"code":"IMPORT_TOO_MANY_CONCURRENT","params":{"max":3}})")
        << u"key:api_errors.import_too_many_concurrent max=3 count 3"_s;
    // Surrounding blanks are removed from the value before it goes into the message.
    QTest::newRow("extension")
        << 400
        << QByteArray(
               R"({"code":"ZIP_ENTRY_UNSUPPORTED_EXTENSION","params":{"extension":" .exe "}})")
        << u"key:api_errors.zip_entry_unsupported_extension extension=.exe"_s;
    // For this code the reason in the params picks the key. Four reasons have a key of their own,
    // and the rows up to "other reason" go through them one by one.
    QTest::newRow("attachment, sender")
        << 403
        << QByteArray(
               R"({"code":"CHAT_ATTACHMENT_FORBIDDEN","params":{"reason":"SENDER_NO_ACCESS"}})")
        << u"key:api_errors.chat_attachment_sender_no_access"_s;
    QTest::newRow("attachment, recipient")
        << 403
        << QByteArray(
               R"({"code":"CHAT_ATTACHMENT_FORBIDDEN","params":{"reason":"RECIPIENT_NO_ACCESS"}})")
        << u"key:api_errors.chat_attachment_recipient_no_access"_s;
    QTest::newRow("attachment, organisation")
        << 403
        << QByteArray(
               R"({"code":"CHAT_ATTACHMENT_FORBIDDEN","params":{"reason":"DIFFERENT_ORGANIZATION"}})")
        << u"key:api_errors.chat_attachment_different_organization"_s;
    QTest::newRow("attachment, personal")
        << 403
        << QByteArray(R"({"code":"CHAT_ATTACHMENT_FORBIDDEN","params":{"reason":"PERSONAL_ITEM"}})")
        << u"key:api_errors.chat_attachment_personal_item"_s;
    // A reason outside the four gives the general key, the same one as with no params, so a new
    // reason from the service still produces a message.
    QTest::newRow("attachment, other reason")
        << 403 << QByteArray(R"({"code":"CHAT_ATTACHMENT_FORBIDDEN","params":{"reason":"X"}})")
        << u"key:api_errors.chat_attachment_forbidden"_s;
    // For some codes a detail from the service replaces the key. It is trimmed and shown as it is;
    // without a detail the same code gives api_errors.generic.
    QTest::newRow("invalid content shows the detail")
        << 400 << QByteArray(R"({"code":"SONG_INVALID_CONTENT","detail":" Line 3 is empty "})")
        << u"text:Line 3 is empty"_s;
    QTest::newRow("decode failed shows the detail")
        << 400 << QByteArray(R"({"code":"IMPORT_DECODE_FAILED","detail":"Bad PDF"})")
        << u"text:Bad PDF"_s;
    QTest::newRow("unprocessable shows the detail")
        << 422 << QByteArray(R"({"code":"UNPROCESSABLE_ENTITY","detail":"Title missing"})")
        << u"text:Title missing"_s;
    // A detail of blanks only counts as missing. Were it taken as text, the user would see an
    // empty message.
    QTest::newRow("blank detail falls to the key")
        << 400 << QByteArray(R"({"code":"SONG_COPY_INVALID","detail":"   "})")
        << u"key:api_errors.generic"_s;
    QTest::newRow("version conflict") << 409 << QByteArray(R"({"code":"SONG_VERSION_CONFLICT"})")
                                      << u"key:api_errors.song_version_conflict"_s;
    // In lower case the code misses the table, so the message of status 409 is used. A match that
    // ignored case would give api_errors.song_version_conflict instead, as in the row above.
    QTest::newRow("codes compare case-sensitively")
        << 409 << QByteArray(R"({"code":"song_version_conflict"})") << u"key:api_errors.conflict"_s;
}

// The error kind stays at its default, BadResponse, since every row here has a reply. Json::parse
// throws on malformed text, so a mistyped row fails rather than passing as an empty body.
void ApiErrorMessageTest::codeWithParams()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QCOMPARE(describe(clientError(status, Json::parse(body.toStdString()))), expected);
}

// Lists the statuses that have a message of their own. Several share one: 408 and 504 both mean a
// time-out, 500 and 502 both a server error.
void ApiErrorMessageTest::statusMessages_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");

    const QList<QPair<int, QString>> rows{
        {400, u"api_errors.bad_request"_s}, {401, u"api_errors.unauthorized"_s},
        {403, u"api_errors.forbidden"_s},   {404, u"api_errors.not_found"_s},
        {408, u"api_errors.timeout"_s},     {504, u"api_errors.timeout"_s},
        {409, u"api_errors.conflict"_s},    {412, u"api_errors.refresh_and_try_again"_s},
        {413, u"api_errors.too_large"_s},   {415, u"api_errors.unsupported_media"_s},
        {422, u"api_errors.validation"_s},  {429, u"api_errors.too_many_requests"_s},
        {500, u"api_errors.server"_s},      {502, u"api_errors.server"_s},
        {503, u"api_errors.unavailable"_s},
    };
    for (const auto &[status, key] : rows)
        QTest::newRow(qPrintable(QString::number(status))) << status << u"key:"_s + key;
    // codeTable relies on this row: as 418 alone gives nothing, a message found there must come
    // from the code.
    QTest::newRow("418 has none") << 418 << u"fallback"_s;
    // The 5xx statuses are matched one by one and not as a range, so 501 gets no message although
    // its neighbours 500 and 502 do.
    QTest::newRow("501 has none") << 501 << u"fallback"_s;
}

// The body is a JSON null with neither code nor detail, which leaves the status as the only thing
// that can decide.
void ApiErrorMessageTest::statusMessages()
{
    QFETCH(int, status);
    QFETCH(QString, expected);
    QCOMPARE(describe(clientError(status, Json())), expected);
}

// Fixes which source wins when a reply has no code from the table. A meta message beats the status
// message (the 400 row), the status message beats the detail (the 404 row), and on 422 the detail
// beats the status message. With none of them the result is empty. Without a reply the error kind
// decides.
void ApiErrorMessageTest::cascade_data()
{
    QTest::addColumn<int>("status"); // 0: no reply
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("body"); // JSON; a text body as a JSON string
    QTest::addColumn<QString>("expected");

    // The kind travels through the table as an int, so each row casts it and the test casts it
    // back.
    const int bad = static_cast<int>(ApiErrorKind::BadResponse);
    QTest::newRow("422 without code shows the detail")
        << 422 << bad << QByteArray(R"({"detail":"Name is too long"})")
        << u"text:Name is too long"_s;
    QTest::newRow("meta message without code")
        << 400 << bad << QByteArray(R"({"meta":{"message":"  Not today  "}})")
        << u"text:Not today"_s;
    // An unknown code does not end the search. The service can add codes, and its own text is
    // still shown.
    QTest::newRow("meta message after a code outside the table")
        << 418 << bad << QByteArray(R"({"code":"NEW_CODE","meta":{"message":"Told you"}})")
        << u"text:Told you"_s;
    QTest::newRow("code outside the table with detail")
        << 418 << bad << QByteArray(R"({"code":"NEW_CODE","detail":"Something new"})")
        << u"text:Something new"_s;
    // Status 404 has a message, and it is preferred to the detail. The row before has the same
    // shape on 418, where no status message exists, and there the detail is shown.
    QTest::newRow("code outside the table, status message first")
        << 404 << bad << QByteArray(R"({"code":"NEW_CODE","detail":"Gone away"})")
        << u"key:api_errors.not_found"_s;
    // 422 is the exception to the row above: its detail is shown although the status has a
    // message, api_errors.validation.
    QTest::newRow("code outside the table on 422 shows the detail")
        << 422 << bad << QByteArray(R"({"code":"NEW_CODE","detail":"Bad field"})")
        << u"text:Bad field"_s;
    // Nothing usable is left, so the result is empty and buildApiErrorMessage will use the
    // caller's fallback text.
    QTest::newRow("code outside the table, nothing else")
        << 418 << bad << QByteArray(R"({"code":"NEW_CODE"})") << u"fallback"_s;
    // The detail may also be a list. Entries with a blank msg or none are skipped, the others are
    // trimmed and joined by line breaks, so four entries give two lines here.
    QTest::newRow("detail list joined")
        << 418 << bad
        << QByteArray(R"({"detail":[{"msg":" first "},{"msg":""},{"loc":1},{"msg":"second"}]})")
        << u"text:first\nsecond"_s;
    // The outer quotes belong to the JSON, so the parsed body is a string and not an object. Such
    // a text is trimmed and shown.
    QTest::newRow("plain text body")
        << 418 << bad << QByteArray(R"("  I am a teapot  ")") << u"text:I am a teapot"_s;
    QTest::newRow("HTML body with a status message")
        << 502 << bad << QByteArray(R"("<!DOCTYPE html><html><body>Bad gateway</body></html>")")
        << u"key:api_errors.server"_s;
    // Markup is never shown as a message. Unlike the plain text above, an HTML page on a status
    // without a message leads to the fallback.
    QTest::newRow("HTML body without a status message")
        << 418 << bad << QByteArray(R"("<html><head></head><body>teapot</body></html>")")
        << u"fallback"_s;
    // The three time-out kinds share the key that statuses 408 and 504 give, so the user reads the
    // same message whether the client or the server gave up waiting.
    QTest::newRow("connection time-out") << 0 << static_cast<int>(ApiErrorKind::ConnectionTimeout)
                                         << QByteArray("null") << u"key:api_errors.timeout"_s;
    QTest::newRow("send time-out") << 0 << static_cast<int>(ApiErrorKind::SendTimeout)
                                   << QByteArray("null") << u"key:api_errors.timeout"_s;
    QTest::newRow("receive time-out") << 0 << static_cast<int>(ApiErrorKind::ReceiveTimeout)
                                      << QByteArray("null") << u"key:api_errors.timeout"_s;
    QTest::newRow("connection error") << 0 << static_cast<int>(ApiErrorKind::ConnectionError)
                                      << QByteArray("null") << u"key:api_errors.network"_s;
    // A failure of no particular kind and without a reply is still reported as a network problem,
    // not left to the fallback.
    QTest::newRow("other transport failure") << 0 << static_cast<int>(ApiErrorKind::Other)
                                             << QByteArray("null") << u"key:api_errors.network"_s;
    QTest::newRow("cancelled") << 0 << static_cast<int>(ApiErrorKind::Cancelled)
                               << QByteArray("null") << u"key:api_errors.cancelled"_s;
}

void ApiErrorMessageTest::cascade()
{
    QFETCH(int, status);
    QFETCH(int, kind);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    // Turns the 0 of the table into "no reply". The second branch names its type because the
    // conditional operator needs both sides to end up as the same optional.
    const std::optional<int> replyStatus = status == 0 ? std::nullopt : std::optional<int>(status);
    QCOMPARE(describe(clientError(replyStatus, Json::parse(body.toStdString()),
                                  static_cast<ApiErrorKind>(kind))),
             expected);
}

// Covers the last step, where a key is translated and an empty result becomes the caller's
// fallback text.
void ApiErrorMessageTest::translatesOrFallsBack()
{
    // Records each key that is looked up. The final check then proves that only the first of the
    // five calls asked for a translation: neither a service text nor the fallback goes through the
    // lookup.
    QStringList asked;
    // Returns the key and the max argument in a form no real text has, so the first check sees
    // that both reach the lookup. `asked` is captured by reference and has to outlive `lookup`.
    const TextLookup lookup{[&](const QString &key, const QVariantMap &args) {
                                asked.append(key);
                                return u"<"_s + key + u":"_s + args.value(u"max"_s).toString() +
                                       u">"_s;
                            },
                            nullptr};

    // No params are sent, so the 50 is the default of this code and shows that defaults are handed
    // to the lookup like values from a reply.
    QCOMPARE(buildApiErrorMessage(withCode(413, "ZIP_TOO_LARGE"), u"Failed"_s, lookup),
             u"<api_errors.file_too_large_with_max:50>"_s);
    // Texts of the service are shown as they are.
    QCOMPARE(
        buildApiErrorMessage(clientError(422, Json{{"detail", "Too long"}}), u"Failed"_s, lookup),
        u"Too long"_s);
    // The three cases from here on are not client errors: another std exception, no exception, and
    // a thrown int. Each has to give the fallback text.
    QCOMPARE(buildApiErrorMessage(std::make_exception_ptr(std::runtime_error("parse")), u"Failed"_s,
                                  lookup),
             u"Failed"_s);
    // Rethrowing a null exception_ptr is undefined, so null has to be recognised before the
    // failure is opened.
    QCOMPARE(buildApiErrorMessage(nullptr, u"Failed"_s, lookup), u"Failed"_s);
    // An int does not derive from std::exception, so a handler for that type alone would let it
    // escape from the message builder.
    QCOMPARE(buildApiErrorMessage(std::make_exception_ptr(42), u"Failed"_s, lookup), u"Failed"_s);
    QCOMPARE(asked, QStringList{u"api_errors.file_too_large_with_max"_s});
}

void ApiErrorMessageTest::readersOfTheErrorBody()
{
    // The code is trimmed before it is returned, so blanks around it do not hide a known code.
    QCOMPARE(apiErrorCode(withCode(409, " SONG_VERSION_CONFLICT ")),
             std::optional<QString>(u"SONG_VERSION_CONFLICT"_s));
    // An empty code is returned as an empty string, which is not the same as no code. Callers that
    // test only has_value() will see it as present.
    QCOMPARE(apiErrorCode(clientError(409, Json{{"code", ""}})), std::optional<QString>(QString()));
    // A body that is not an object has no fields to read. The reader answers with nothing instead
    // of letting the JSON library throw.
    QCOMPARE(apiErrorCode(clientError(409, Json::array())), std::nullopt);
    QCOMPARE(apiErrorCode(std::make_exception_ptr(std::runtime_error("x"))), std::nullopt);

    const auto params =
        apiErrorParams(clientError(403, Json{{"code", "X"}, {"params", {{"permission", "edit"}}}}));
    // Has to come before the next line: QVERIFY leaves the test when it fails, so an empty
    // optional is never dereferenced.
    QVERIFY(params);
    QCOMPARE(QString::fromStdString(params->dump()), uR"({"permission":"edit"})"_s);
    // Params that are not an object are treated as absent, which spares callers from checking the
    // type before looking up a name.
    QCOMPARE(apiErrorParams(clientError(403, Json{{"params", "edit"}})).has_value(), false);
}

// Counts every failure without a reply as offline, including the time-outs and the unspecific
// kind. The exception is a cancelled request, which also has no reply but says nothing about the
// connection.
void ApiErrorMessageTest::offlineErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("offline");

    QTest::newRow("connection error") << static_cast<int>(ApiErrorKind::ConnectionError) << true;
    QTest::newRow("connection time-out")
        << static_cast<int>(ApiErrorKind::ConnectionTimeout) << true;
    QTest::newRow("send time-out") << static_cast<int>(ApiErrorKind::SendTimeout) << true;
    QTest::newRow("receive time-out") << static_cast<int>(ApiErrorKind::ReceiveTimeout) << true;
    QTest::newRow("other") << static_cast<int>(ApiErrorKind::Other) << true;
    QTest::newRow("bad response") << static_cast<int>(ApiErrorKind::BadResponse) << false;
    QTest::newRow("cancelled") << static_cast<int>(ApiErrorKind::Cancelled) << false;
}

void ApiErrorMessageTest::offlineErrors()
{
    QFETCH(int, kind);
    QFETCH(bool, offline);
    // Only a bad response carries a reply, here a 500. The other kinds are built without one, as
    // the cascade rows for them are.
    const auto failure =
        clientError(kind == static_cast<int>(ApiErrorKind::BadResponse) ? std::optional<int>(500)
                                                                        : std::nullopt,
                    Json(), static_cast<ApiErrorKind>(kind));
    QCOMPARE(isOfflineError(failure), offline);
    QCOMPARE(isOfflineError(std::make_exception_ptr(std::runtime_error("x"))), false);
    // The registry gives up at once on an offline failure and backs off on the others.
    QCOMPARE(offlineAwareRetryPolicy(0, failure),
             offline ? std::optional<Milliseconds>()
                     : std::optional<Milliseconds>(Milliseconds(200)));
}

// These messages have a mapping of their own, with codes that overlap those of the replies. The
// detail is used for a decode failure and for unknown codes.
void ApiErrorMessageTest::importFailureMessage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rejected") << u"IMPORT_AI_REJECTED"_s << QString()
                              << u"key:api_errors.worker_import_ai_rejected"_s;
    // Blanks around the code are removed before it is compared. The detail "busy" is ignored,
    // because this code has a fixed message.
    QTest::newRow("transient") << u" IMPORT_AI_TRANSIENT "_s << u"busy"_s
                               << u"key:api_errors.worker_import_ai_transient"_s;
    QTest::newRow("no songs") << u"IMPORT_NO_SONGS_DETECTED"_s << QString()
                              << u"key:api_errors.worker_import_no_songs_detected"_s;
    QTest::newRow("decode with detail")
        << u"IMPORT_DECODE_FAILED"_s << u" Bad scan "_s << u"text:Bad scan"_s;
    // Without a detail the message is the same key that the reply table gives for this code.
    QTest::newRow("decode without detail")
        << u"IMPORT_DECODE_FAILED"_s << QString() << u"key:api_errors.import_decode_failed"_s;
    QTest::newRow("image invalid") << u"IMPORT_IMAGE_INVALID"_s << QString()
                                   << u"key:api_errors.worker_import_image_invalid"_s;
    QTest::newRow("payload missing") << u"IMPORT_TEXT_PAYLOAD_MISSING"_s << QString()
                                     << u"key:api_errors.worker_import_internal"_s;
    QTest::newRow("not configured") << u"INTERNAL_AI_NOT_CONFIGURED"_s << QString()
                                    << u"key:api_errors.worker_import_internal"_s;
    // The same code in a reply gives api_errors.server. During an import it joins the other
    // internal failures under one key, so the two mappings must not be merged.
    QTest::newRow("internal") << u"INTERNAL_SERVER_ERROR"_s << QString()
                              << u"key:api_errors.worker_import_internal"_s;
    QTest::newRow("other code with detail") << u"OTHER"_s << u"It broke"_s << u"text:It broke"_s;
    // The last resort: neither the code nor the detail says anything, and the user still gets a
    // general message about the import.
    QTest::newRow("other code, empty detail")
        << u"OTHER"_s << QString() << u"key:song_import.failed"_s;
}

// The result goes straight to the first describe overload, as there is no exception to open here.
void ApiErrorMessageTest::importFailureMessage()
{
    QFETCH(QString, code);
    QFETCH(QString, detail);
    QFETCH(QString, expected);
    QCOMPARE(describe(buildImportFailureMessage(code, detail)), expected);
}

// Supplies main(). Because the class with Q_OBJECT is defined in a source file, the generated moc
// code has to be included here, after the class it refers to; without it the test would not link.
QTEST_MAIN(ApiErrorMessageTest)
#include "api_error_message_test.moc"
