/*
 * Collects translation keys in two independent ways: by searching the source text for literal
 * lookups, and by calling the message and date functions with a spread of inputs and noting which
 * keys come back. The first keeps each use with its place, repeats included; the second returns
 * distinct keys only. Keys put together at run time escape the text search, so they show up only
 * if the second way reaches them.
 */
#include "produced_keys.h"

#include "core/api_client_error.h"
#include "core/api_error_codes.h"
#include "core/api_error_message.h"
#include "core/date_formatting.h"
#include "core/import_failure_message.h"
#include "localization/toolkit_catalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck::test {

QList<KeyUse> keysLookedUpInSources()
{
    // Group 1 tells t from plural and group 2 is the key, which needs at least one dot: "a.b"
    // matches, "title" does not.
    static const QRegularExpression lookup(
        u"\\bTr(?:\\.|::)(t|plural)\\(\\s*u?\"([A-Za-z0-9_]+(?:\\.[A-Za-z0-9_]+)+)\""_s);
    static const QRegularExpression comment(u"(^|\\s)//[^\\n]*"_s);
    QList<KeyUse> uses;
    QDirIterator files(QStringLiteral(MELODECK_SOURCE_DIR "/app"),
                       {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll()).replace(comment, u"\\1"_s);
        auto matches = lookup.globalMatch(source);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const int line = int(source.first(match.capturedStart()).count(u'\n')) + 1;
            uses.append({match.captured(2), file.fileName(), line, match.captured(1) == u"plural"});
        }
    }
    return uses;
}

QStringList keysOfTheMessageTables()
{
    using Json = nlohmann::ordered_json;
    QStringList keys;
    // Drops empty results and messages that carry something other than a key.
    const auto add = [&](const std::optional<ApiErrorMessage> &message) {
        if (message && message->isKey())
            keys.append(message->key);
    };
    // Each code is tried with all nine variants, since parameters can change which key it gives. A
    // new parameter value that selects its own key has to be added here, or that key goes
    // unnoticed.
    const QList<Json> paramVariants{Json(),
                                    Json{{"max", 5242881}},
                                    Json{{"kind", "media_image"}},
                                    Json{{"kind", "media_video"}, {"max", 1048576}},
                                    Json{{"reason", "SENDER_NO_ACCESS"}},
                                    Json{{"reason", "RECIPIENT_NO_ACCESS"}},
                                    Json{{"reason", "DIFFERENT_ORGANIZATION"}},
                                    Json{{"reason", "PERSONAL_ITEM"}},
                                    Json{{"reason", "SOMETHING_ELSE"}}};
    for (const QString &code : knownApiErrorCodes()) {
        for (const Json &params : paramVariants)
            add(messageForCode(code, std::nullopt, params, 400));
    }
    for (int status = 100; status < 600; ++status) {
        if (const auto key = statusMessageKey(status))
            keys.append(*key);
    }
    // This list is written by hand, so a new kind of error must be added to it.
    for (const ApiErrorKind kind :
         {ApiErrorKind::ConnectionTimeout, ApiErrorKind::SendTimeout, ApiErrorKind::ReceiveTimeout,
          ApiErrorKind::ConnectionError, ApiErrorKind::Other, ApiErrorKind::Cancelled}) {
        add(apiErrorMessage(
            std::make_exception_ptr(ApiClientError(kind, ApiRequest{}, std::nullopt))));
    }
    for (const QString &code : knownWorkerImportCodes())
        add(buildImportFailureMessage(code, std::nullopt));
    add(buildImportFailureMessage(std::nullopt, std::nullopt));

    // Stands in for the translator: both callbacks, plain and counted, record the key they are
    // asked for and return it as the text.
    const TextLookup recording{[&](const QString &key, const QVariantMap &) {
                                   keys.append(key);
                                   return key;
                               },
                               [&](const QString &key, double, const QVariantMap &) {
                                   keys.append(key);
                                   return key;
                               }};
    // 2 September 2024 is a Monday, so the loop takes each weekday as today once. With 17 offsets
    // from -8 to 8 days, that makes 119 calls and goes past a full week in both directions.
    const QDateTime monday(QDate(2024, 9, 2), QTime(12, 0));
    for (int weekday = 0; weekday < 7; ++weekday) {
        const QDateTime now = monday.addDays(weekday);
        for (int days = -8; days <= 8; ++days)
            toHumanReadableDate(now.addDays(days), now, u"en"_s, recording);
    }
    for (const ToolkitText &text : toolkitTexts())
        keys.append(QString::fromLatin1(text.key));
    // Many inputs lead to the same key; the first occurrence stays, so the order of collection is
    // kept.
    keys.removeDuplicates();
    return keys;
}

} // namespace melodeck::test
