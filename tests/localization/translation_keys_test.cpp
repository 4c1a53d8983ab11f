#include "localization/translator.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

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
