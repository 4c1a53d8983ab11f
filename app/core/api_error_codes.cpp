/*
 * Chooses the user's message for an API error from its code, params, detail and HTTP status.
 * codeTable() maps each known code to a rule, a function that returns a translation key, a plural
 * or plain text. messageForCode() runs the rule for the code, or falls back to the status and the
 * detail when there is none. The rule factories below build the common kinds of rule, and the
 * params they use are read through paramOf() and jsonTextValue(), which tolerate missing entries.
 */
#include "core/api_error_codes.h"

#include <QHash>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Json = nlohmann::ordered_json;
using CodeRule = std::function<std::optional<ApiErrorMessage>(
    const std::optional<QString> &detail, const Json &params, std::optional<int> status)>;

// Codes whose key is "api_errors." and the code in lower case.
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

// Reads a number sent either as a JSON number or as text, so 2048 and " 2048 " both give 2048.
// Text with anything else in it, such as "50 MB", and all other JSON types give no value.
std::optional<double> jsonNumberValue(const Json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return value->get<double>();
    if (value->is_string()) {
        bool ok = false;
        const double parsed =
            QString::fromStdString(value->get<std::string>()).trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

// The result points into params and is valid only as long as params is. Params that are not an
// object, null included, count as having no entries.
const Json *paramOf(const Json &params, const char *name)
{
    if (!params.is_object())
        return nullptr;
    const auto found = params.find(name);
    return found == params.end() ? nullptr : &*found;
}

// The text value of `params` entry `name`, or the empty text.
QString param(const Json &params, const char *name)
{
    return jsonTextValue(paramOf(params, name)).value_or(QString());
}

ApiErrorMessage key(const char *name)
{
    return ApiErrorMessage::ofKey(QString::fromLatin1(name));
}

// A missing parameter fills the placeholder with empty text, so the entry is always there for the
// translation.
ApiErrorMessage keyWithParam(const char *name, const char *placeholder, const Json &params,
                             const char *paramName)
{
    return ApiErrorMessage::ofKey(QString::fromLatin1(name),
                                  {{QString::fromLatin1(placeholder), param(params, paramName)}});
}

// A limit that counts things ("at most 3 imports"): a plural text when the limit is a
// number, the limit's text as it came otherwise.
ApiErrorMessage keyWithCountParam(const char *name, const Json &params)
{
    const QString text = param(params, "max");
    bool numeric = false;
    const double count = text.toDouble(&numeric);
    if (!numeric || !std::isfinite(count))
        return ApiErrorMessage::ofKey(QString::fromLatin1(name), {{u"max"_s, text}});
    return ApiErrorMessage::ofPlural(QString::fromLatin1(name), count, {{u"max"_s, text}});
}

// A detail of nothing but spaces counts as missing and gives way to the key. A usable one is shown
// as it came, untrimmed.
std::optional<ApiErrorMessage> detailOr(const std::optional<QString> &detail, const char *name)
{
    if (detail && !detail->trimmed().isEmpty())
        return ApiErrorMessage::ofText(*detail);
    return key(name);
}

ApiErrorMessage fileTooLargeMessage(const Json &params, std::optional<qint64> fallbackMegabytes)
{
    // A limit no file can reach is no limit to name; such a max is ignored.
    constexpr double largestMegabytes = 1e12;
    // The fallback stands unless params bring a usable max.
    std::optional<qint64> size = fallbackMegabytes;
    if (const auto bytes = jsonNumberValue(paramOf(params, "max"))) {
        // max comes in bytes and is shown in units of 1048576, rounded up: 10485760 gives 10 and
        // 10000000, about 9.54, also gives 10. Rounding up keeps a small limit from showing as 0.
        const double megabytes = std::ceil(*bytes / 1048576.0);
        // Checked before the cast, because converting a double that does not fit in qint64 is
        // undefined. NaN fails the comparison with 0 and infinity fails the upper limit.
        if (*bytes >= 0 && megabytes <= largestMegabytes)
            size = static_cast<qint64>(megabytes);
    }
    const QString kind = jsonTextValue(paramOf(params, "kind")).value_or(QString());
    if (kind != "media_image"_L1 && kind != "media_video"_L1) {
        // Outside the two media kinds there may be no limit to name, and then the message goes
        // without a number.
        if (!size)
            return key("api_errors.too_large");
        return ApiErrorMessage::ofKey(u"api_errors.file_too_large_with_max"_s, {{u"max"_s, *size}});
    }
    // The media message always names a limit, so without a size an image gets 15 and a video 100.
    const qint64 max = size.value_or(kind == "media_image"_L1 ? 15 : 100);
    return ApiErrorMessage::ofKey(u"presentation.media_file_too_large"_s, {{u"max"_s, max}});
}

QString allowedList(const Json &params)
{
    const Json *allowed = paramOf(params, "allowed");
    // A missing, empty or non-array list gives the fixed list below, so the placeholder is never
    // left blank.
    if (allowed && allowed->is_array() && !allowed->empty()) {
        QStringList names;
        // Numbers and other values are listed as their JSON text, and a null element as "null".
        for (const Json &element : *allowed)
            names.append(jsonTextValue(&element).value_or(u"null"_s));
        return names.join(u", "_s);
    }
    return u"TXT, ChordPro, OnSong, iReal, MusicXML, DOCX, PDF, SBP, ZIP"_s;
}

ApiErrorMessage chatAttachmentForbiddenMessage(const Json &params)
{
    // A missing reason, or one not listed here, ends in the general message at the bottom, so a
    // new reason still gets a sensible text.
    const QString reason = jsonTextValue(paramOf(params, "reason")).value_or(QString());
    if (reason == "SENDER_NO_ACCESS"_L1)
        return key("api_errors.chat_attachment_sender_no_access");
    if (reason == "RECIPIENT_NO_ACCESS"_L1)
        return key("api_errors.chat_attachment_recipient_no_access");
    if (reason == "DIFFERENT_ORGANIZATION"_L1)
        return key("api_errors.chat_attachment_different_organization");
    if (reason == "PERSONAL_ITEM"_L1)
        return key("api_errors.chat_attachment_personal_item");
    return key("api_errors.chat_attachment_forbidden");
}

// The rule keeps only the pointer, and the table lives until the program ends, so name must be a
// string literal. The same holds for the other factories that take names.
CodeRule fixed(const char *name)
{
    return [name](const auto &, const auto &, auto) { return std::optional(key(name)); };
}

// The placeholder is the name used in the translation and paramName the entry in params; the two
// may differ.
CodeRule withParam(const char *name, const char *placeholder, const char *paramName)
{
    return [=](const auto &, const Json &params, auto) {
        return std::optional(keyWithParam(name, placeholder, params, paramName));
    };
}

CodeRule withCountParam(const char *name)
{
    return [=](const auto &, const Json &params, auto) {
        return std::optional(keyWithCountParam(name, params));
    };
}

// Unlike fixed(), this prefers the detail sent with the error and uses the key only when that is
// blank.
CodeRule detailOrKey(const char *name)
{
    return [name](const std::optional<QString> &detail, const auto &, auto) {
        return detailOr(detail, name);
    };
}

// The fallback is in megabytes, while a max in params is in bytes.
CodeRule fileTooLarge(std::optional<qint64> fallbackMegabytes)
{
    return [fallbackMegabytes](const auto &, const Json &params, auto) {
        return std::optional(fileTooLargeMessage(params, fallbackMegabytes));
    };
}

// insert() replaces an existing entry, so a code that appears twice keeps the rule added last.
void addAll(QHash<QString, CodeRule> &table, std::initializer_list<const char *> codes,
            const CodeRule &rule)
{
    for (const char *code : codes)
        table.insert(QString::fromLatin1(code), rule);
}

const QHash<QString, CodeRule> &codeTable()
{
    // Built once, on the first call, and only read afterwards. C++ guarantees that concurrent
    // first calls wait for the one that builds it.
    static const QHash<QString, CodeRule> table = [] {
        QHash<QString, CodeRule> rules;
        // Reads a list that is itself initialised at program start, so codeTable() must not be
        // called from the static initialisers of other source files.
        for (const QString &code : lowerCaseKeyCodes) {
            // ORG_NOT_FOUND becomes "api_errors.org_not_found". A code belongs in the list only if
            // a translation exists under exactly that key; otherwise it needs a rule below.
            const QString name = u"api_errors."_s + code.toLower();
            rules.insert(code, [name](const auto &, const auto &, auto) {
                return std::optional(ApiErrorMessage::ofKey(name));
            });
        }
        addAll(rules, {"CHORD_SCHEMA_UNSUPPORTED", "CHORD_CLIENT_UPDATE_REQUIRED"},
               fixed("api_errors.chord_update_required"));
        addAll(rules, {"SONG_NOTATION_SEGMENT_CHANGED"},
               fixed("api_errors.notation_segment_changed"));
        addAll(rules, {"CHORD_NOTATION_PROFILE_UNKNOWN"},
               fixed("api_errors.notation_profile_unknown"));
        // Different conflicts with one remedy for the user, so they share a key;
        // statusMessageKey() gives the same one for 412.
        addAll(rules,
               {"SONG_NOTATION_SEGMENT_NOT_FOUND", "SONGBOOK_COPY_SONGS_MISMATCH",
                "SONGBOOK_COPY_OVERWRITE_TARGET_DELETED", "SONG_COPY_OVERWRITE_TARGET_DELETED",
                "SESSION_VERSION_MISMATCH", "SESSION_SONG_NOT_FOUND",
                "SESSION_SETLIST_SONG_NOT_FOUND", "PRECONDITION_FAILED"},
               fixed("api_errors.refresh_and_try_again"));
        // These share the text that statusMessageKey() gives for 401.
        addAll(rules,
               {"AUTH_NOT_AUTHENTICATED", "AUTH_INVALID_TOKEN", "AUTH_TOKEN_EXPIRED",
                "AUTH_USER_NOT_FOUND", "AUTH_USER_DELETED", "UNAUTHENTICATED"},
               fixed("api_errors.unauthorized"));
        addAll(rules, {"AUTH_ADMIN_ONLY"}, fixed("api_errors.forbidden"));
        addAll(rules, {"ORG_INSUFFICIENT_PERMISSIONS"},
               withParam("api_errors.org_insufficient_permissions", "permission", "permission"));
        // The general text says little, so the detail is shown when there is one.
        addAll(rules, {"SONGBOOK_COPY_INVALID", "SONG_INVALID_CONTENT", "SONG_COPY_INVALID"},
               detailOrKey("api_errors.generic"));
        // Takes the limit from "max": a max of 3 picks the plural form for 3, while a max that is
        // not a number is inserted as text.
        addAll(rules, {"IMPORT_TOO_MANY_CONCURRENT"},
               withCountParam("api_errors.import_too_many_concurrent"));
        addAll(rules, {"IMPORT_IMAGES_OUT_OF_RANGE"},
               withCountParam("api_errors.import_images_out_of_range"));
        addAll(rules, {"IMPORT_FILE_TOO_LARGE", "FILE_TOO_LARGE"}, fileTooLarge(std::nullopt));
        // Without a usable max the message names 50; the two codes above have no fallback and then
        // use the text without a number.
        addAll(rules, {"ZIP_TOO_LARGE"}, fileTooLarge(50));
        addAll(rules, {"IMPORT_DECODE_FAILED"}, detailOrKey("api_errors.import_decode_failed"));
        // Needs its own lambda, because the value is a joined list and not a single parameter.
        addAll(rules, {"IMPORT_UNSUPPORTED_FILE_TYPE"}, [](const auto &, const Json &params, auto) {
            return std::optional(
                ApiErrorMessage::ofKey(u"api_errors.import_unsupported_file_type"_s,
                                       {{u"allowed"_s, allowedList(params)}}));
        });
        // The limit is inserted as text, without the choice of a plural form that withCountParam()
        // makes.
        addAll(rules, {"ZIP_TOO_MANY_FILES"},
               withParam("api_errors.zip_too_many_files", "max", "max"));
        addAll(rules, {"ZIP_ENTRY_UNSUPPORTED_EXTENSION"},
               withParam("api_errors.zip_entry_unsupported_extension", "extension", "extension"));
        addAll(rules, {"MEDIA_NOT_FOUND"}, fixed("presentation.media_not_found"));
        addAll(rules, {"MEDIA_NAME_REQUIRED"}, fixed("presentation.media_name_required"));
        addAll(rules, {"MEDIA_NAME_TOO_LONG"}, withCountParam("presentation.media_name_too_long"));
        addAll(rules,
               {"MEDIA_FILENAME_NO_EXTENSION", "MEDIA_INVALID_EXTENSION",
                "MEDIA_INVALID_CONTENT_TYPE"},
               fixed("presentation.media_invalid_type"));
        addAll(rules, {"MEDIA_FORMAT_MISMATCH"}, fixed("presentation.media_format_mismatch"));
        addAll(rules, {"MEDIA_EMPTY"}, fixed("presentation.media_empty"));
        addAll(rules, {"MEDIA_UPLOAD_FAILED", "MEDIA_DELETE_FAILED"},
               fixed("presentation.media_request_failed"));
        // Failures the user cannot correct by changing the input, all shown as the general server
        // error.
        addAll(rules,
               {"MEDIA_PERSIST_FAILED", "RECORDING_UPLOAD_FAILED", "RECORDING_DELETE_FAILED",
                "RECORDING_PERSIST_FAILED", "SESSION_START_FAILED", "INTERNAL_SERVER_ERROR",
                "UPSTREAM_FAILED"},
               fixed("api_errors.server"));
        addAll(rules, {"SETLIST_MEDIA_PERSONAL_NOT_ALLOWED"},
               fixed("presentation.media_personal_not_allowed"));
        addAll(rules, {"SETLIST_MEDIA_WRONG_ORG"}, fixed("presentation.media_wrong_org"));
        addAll(rules, {"SETLIST_MEDIA_TOO_MANY"}, fixed("presentation.media_too_many"));
        addAll(rules, {"SETLIST_MEDIA_INVALID_ITEM"}, fixed("presentation.media_not_saved"));
        addAll(rules,
               {"RECORDING_FILENAME_NO_EXTENSION", "RECORDING_INVALID_EXTENSION",
                "RECORDING_INVALID_CONTENT_TYPE"},
               fixed("api_errors.recording_invalid_type"));
        addAll(rules, {"RECORDING_LABEL_TOO_LONG"},
               withCountParam("api_errors.recording_label_too_long"));
        addAll(rules,
               {"RECORDING_DURATION_INVALID", "SONG_SCOPE_ORG_REQUIRED",
                "SONG_COPY_OVERWRITE_ID_REQUIRED", "SONG_BULK_EMPTY", "SONG_BULK_DUPLICATE_IDS"},
               fixed("api_errors.bad_request"));
        addAll(rules, {"SONG_RESTORE_EXPIRED"}, fixed("recently_deleted.restore_expired_error"));
        addAll(rules, {"SONG_COPY_RECORDINGS_FAILED", "SONG_DELETE_RECORDINGS_FAILED"},
               fixed("api_errors.song_recordings_copy_failed"));
        // This rule and the next reuse the keys that VENUE_NOT_FOUND and SONG_NOT_FOUND get from
        // their own names.
        addAll(rules, {"SETLIST_VENUE_NOT_FOUND"}, fixed("api_errors.venue_not_found"));
        addAll(rules, {"SETLIST_SONG_NOT_FOUND"}, fixed("api_errors.song_not_found"));
        addAll(rules, {"SETLIST_CHAT_NOT_AVAILABLE"}, fixed("chat.set_chat_unavailable"));
        addAll(rules, {"SETLIST_CHAT_NOT_PARTICIPANT"}, fixed("chat.set_chat_not_participant"));
        addAll(rules, {"DM_NOT_AVAILABLE"}, fixed("chat.dm_unavailable_generic"));
        // One code covers several causes, which the "reason" parameter tells apart.
        addAll(rules, {"CHAT_ATTACHMENT_FORBIDDEN"}, [](const auto &, const Json &params, auto) {
            return std::optional(chatAttachmentForbiddenMessage(params));
        });
        addAll(
            rules,
            {"VALIDATION_SEARCH_IN_EMPTY", "VALIDATION_SEARCH_FIELD_UNKNOWN", "VALIDATION_ERROR"},
            fixed("api_errors.validation"));
        addAll(rules, {"PAYLOAD_TOO_LARGE"}, fixed("api_errors.too_large"));
        // Like VALIDATION_ERROR, but the detail comes first here.
        addAll(rules, {"UNPROCESSABLE_ENTITY"}, detailOrKey("api_errors.validation"));
        addAll(rules, {"RATE_LIMITED"}, fixed("api_errors.too_many_requests"));
        return rules;
    }();
    return table;
}

} // namespace

// A missing value and a JSON null both give nullopt, while an empty string gives a present but
// empty text. Callers that treat these alike add value_or().
std::optional<QString> jsonTextValue(const Json *value)
{
    if (!value || value->is_null())
        return std::nullopt;
    // Handled apart from dump(), which would leave the quotation marks and escapes in the text.
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>()).trimmed();
    // Other types become their JSON text: 5 gives "5" and true gives "true".
    return QString::fromStdString(value->dump());
}

QStringList knownApiErrorCodes()
{
    QStringList codes = codeTable().keys();
    // QHash keeps no stable order, so sorting makes the result the same on each run.
    codes.sort();
    return codes;
}

// Statuses not listed, and a missing status, give nullopt, which lets messageForCode() go on to
// the detail.
std::optional<QString> statusMessageKey(std::optional<int> status)
{
    if (!status)
        return std::nullopt;
    switch (*status) {
    case 400:
        return u"api_errors.bad_request"_s;
    case 401:
        return u"api_errors.unauthorized"_s;
    case 403:
        return u"api_errors.forbidden"_s;
    case 404:
        return u"api_errors.not_found"_s;
    // A time-out reads the same to the user whether the server (408) or a gateway (504) reported
    // it.
    case 408:
    case 504:
        return u"api_errors.timeout"_s;
    case 409:
        return u"api_errors.conflict"_s;
    case 412:
        return u"api_errors.refresh_and_try_again"_s;
    case 413:
        return u"api_errors.too_large"_s;
    case 415:
        return u"api_errors.unsupported_media"_s;
    case 422:
        return u"api_errors.validation"_s;
    case 429:
        return u"api_errors.too_many_requests"_s;
    case 500:
    case 502:
        return u"api_errors.server"_s;
    case 503:
        return u"api_errors.unavailable"_s;
    default:
        return std::nullopt;
    }
}

std::optional<ApiErrorMessage> messageForCode(const QString &code,
                                              const std::optional<QString> &detail,
                                              const Json &params, std::optional<int> status)
{
    // The lookup is exact and case-sensitive: "org_not_found" does not match ORG_NOT_FOUND.
    const auto rule = codeTable().constFind(code);
    // For a known code the rule decides alone; the status and detail fallbacks below are not
    // tried.
    if (rule != codeTable().constEnd())
        return (*rule)(detail, params, status);
    // A code this client does not know yet.
    const bool hasDetail = detail && !detail->isEmpty();
    // For 422 the detail goes before the status text, since it can say what was wrong with the
    // input. With an unknown code and a detail, 422 shows the detail and 404 shows
    // "api_errors.not_found". An absent status compares unequal to 422.
    if (status == 422 && hasDetail)
        return ApiErrorMessage::ofText(*detail);
    if (const auto statusKey = statusMessageKey(status))
        return ApiErrorMessage::ofKey(*statusKey);
    // Reached when the status has no text of its own, such as 418, or is missing.
    if (hasDetail)
        return ApiErrorMessage::ofText(*detail);
    // Neither the code, the status nor the detail gave a text, so the choice is left to the
    // caller.
    return std::nullopt;
}

} // namespace melodeck
