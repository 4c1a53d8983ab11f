#include "core/api_client_error.h"
#include "core/api_error_codes.h"
#include "core/api_error_message.h"
#include "core/date_formatting.h"
#include "core/import_failure_message.h"
#include "localization/translator.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Every key the error, import and date tables can hand to the translator, gathered by
// running them: each service code with the parameters that steer it, each status and
// each kind of transport failure, each worker code, each relative day.
QStringList keysOfTheMessageTables()
{
    QStringList keys;
    const auto add = [&](const std::optional<ApiErrorMessage> &message) {
        if (message && message->isKey())
            keys.append(message->key);
    };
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
    for (const ApiErrorKind kind :
         {ApiErrorKind::ConnectionTimeout, ApiErrorKind::SendTimeout, ApiErrorKind::ReceiveTimeout,
          ApiErrorKind::ConnectionError, ApiErrorKind::Other, ApiErrorKind::Cancelled}) {
        add(apiErrorMessage(
            std::make_exception_ptr(ApiClientError(kind, ApiRequest{}, std::nullopt))));
    }
    for (const QString &code : knownWorkerImportCodes())
        add(buildImportFailureMessage(code, std::nullopt));
    add(buildImportFailureMessage(std::nullopt, std::nullopt));

    const TextLookup recording{[&](const QString &key, const QVariantMap &) {
                                   keys.append(key);
                                   return key;
                               },
                               [&](const QString &key, double, const QVariantMap &) {
                                   keys.append(key);
                                   return key;
                               }};
    const QDateTime monday(QDate(2024, 9, 2), QTime(12, 0));
    for (int weekday = 0; weekday < 7; ++weekday) {
        const QDateTime now = monday.addDays(weekday);
        for (int days = -8; days <= 8; ++days)
            toHumanReadableDate(now.addDays(days), now, u"en"_s, recording);
    }
    keys.removeDuplicates();
    return keys;
}

} // namespace

// Every key that code or screens look up must have an English text, since English is
// what every other language falls back to.
class TranslationKeysTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyLookedUpKeyHasAnEnglishText()
    {
        // Tr.t("a.b"), Tr.plural("a.b", n) in QML; Tr::t(u"a.b"_s) in C++.
        static const QRegularExpression lookup(
            u"\\bTr(?:\\.|::)(?:t|plural)\\(\\s*u?\"([A-Za-z0-9_]+(?:\\.[A-Za-z0-9_]+)+)\""_s);
        const Translator english(Translator::bundledTableDirectory());
        QStringList missing;
        int found = 0;
        QDirIterator files(QStringLiteral(MELODECK_SOURCE_DIR "/app"),
                           {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Comments show examples of the lookup; only real calls count.
            static const QRegularExpression comment(u"(^|\\s)//[^\\n]*"_s);
            const QString source = QString::fromUtf8(file.readAll()).replace(comment, u"\\1"_s);
            auto matches = lookup.globalMatch(source);
            while (matches.hasNext()) {
                const QString key = matches.next().captured(1);
                ++found;
                if (!english.englishTable().contains(key))
                    missing.append(key + u" ("_s + file.fileName() + u')');
            }
        }
        QVERIFY(found > 0);
        missing.removeDuplicates();
        QCOMPARE(missing.join(u'\n'), QString());
    }

    void everyMessageOfTheTablesHasAnEnglishText()
    {
        const Translator english(Translator::bundledTableDirectory());
        const QStringList keys = keysOfTheMessageTables();
        QVERIFY(keys.contains(u"api_errors.auth_invalid_otp"_s));
        QVERIFY(keys.contains(u"api_errors.timeout"_s));
        QVERIFY(keys.contains(u"time_in.sunday"_s));
        QVERIFY(keys.contains(u"chat.set_chat_unavailable"_s));
        QStringList missing;
        for (const QString &key : keys) {
            if (!english.englishTable().contains(key))
                missing.append(key);
        }
        QCOMPARE(missing.join(u'\n'), QString());
    }

    // Messages with placeholders name them as the code fills them.
    void placeholdersAreFilled_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file size")
            << u"api_errors.file_too_large_with_max"_s << QVariantMap{{u"max"_s, 6}}
            << u"This file is too large. The limit is 6 MB."_s;
        QTest::newRow("permission")
            << u"api_errors.org_insufficient_permissions"_s
            << QVariantMap{{u"permission"_s, u"edit_songs"_s}}
            << u"You need the edit_songs permission in this group to do that."_s;
        QTest::newRow("wrong code") << u"api_errors.auth_invalid_otp"_s << QVariantMap()
                                    << u"That code is wrong or has expired."_s;
    }

    void placeholdersAreFilled()
    {
        QFETCH(QString, key);
        QFETCH(QVariantMap, args);
        QFETCH(QString, expected);
        const Translator english(Translator::bundledTableDirectory());
        QCOMPARE(english.text(key, args), expected);
    }

    void daysAgoHasBothForms()
    {
        const Translator english(Translator::bundledTableDirectory());
        QCOMPARE(english.plural(u"time_ago.days_ago"_s, 1), u"1 day ago"_s);
        QCOMPARE(english.plural(u"time_ago.days_ago"_s, 3), u"3 days ago"_s);
    }

    void englishTableHasNoEmptyTexts()
    {
        const Translator english(Translator::bundledTableDirectory());
        for (const QString &key : english.englishTable().keys())
            QVERIFY2(!english.englishTable().text(key).value_or(QString()).trimmed().isEmpty(),
                     qPrintable(key));
    }
};

QTEST_GUILESS_MAIN(TranslationKeysTest)
#include "translation_keys_test.moc"
