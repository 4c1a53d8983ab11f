// The program's own Qt Quick file dialogs: where they start, what their accept button says, and
// that they read the interface language.
#include "await.h"
#include "file_chooser/file_chooser.h"
#include "file_chooser/save_file_dialog.h"
#include "localization/qt_translations.h"
#include "localization/translator.h"
#include "quick_items.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

QObject *openDialog(QQuickWindow *window)
{
    for (QObject *candidate : window->findChildren<QObject *>()) {
        if (candidate->inherits("QQuickFileDialogImpl") && candidate->property("opened").toBool())
            return candidate;
    }
    return nullptr;
}

// The texts of the visible buttons in the window.
QStringList buttonTexts(QQuickWindow *window)
{
    QStringList texts;
    visitItems(window->contentItem(), [&](QQuickItem *item) {
        if (item->inherits("QQuickAbstractButton") && item->isVisible() &&
            !item->property("text").toString().isEmpty())
            texts.append(item->property("text").toString());
    });
    return texts;
}

// The texts the window shows: labels, buttons, fields.
QStringList shownTexts(QQuickWindow *window)
{
    QStringList texts;
    visitItems(window->contentItem(), [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() == 0.0)
            return;
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
            const QString text = item->property("text").toString().trimmed();
            if (!text.isEmpty())
                texts.append(text);
        }
    });
    return texts;
}

// The texts of a dialog opened with `open` over the window, once they are all laid out (its
// list shows the file's size), before it is closed again.
template <typename Open>
QStringList dialogTexts(QQuickWindow *window, Open open, const QString &size)
{
    auto choosing = open();
    QStringList texts;
    const bool shown = QTest::qWaitFor([&] {
        texts = shownTexts(window);
        return openDialog(window) && texts.contains(size);
    });
    if (QObject *dialog = openDialog(window))
        QMetaObject::invokeMethod(dialog, "reject");
    await(std::move(choosing));
    return shown ? texts : QStringList();
}

} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + u"/.config"_s).toLocal8Bit());
        QVERIFY(QDir(m_home.path()).mkdir(u"Documents"_s));
        m_engine.loadData("import QtQuick\nWindow { width: 900; height: 700; visible: true }");
        QCOMPARE(m_engine.rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void theSaveDialogSaysSave()
    {
        QtSaveFileDialog dialog;
        auto choosing = dialog.chooseSavePath(u"Amazing Grace.pdf"_s, u"pdf"_s);
        QTRY_VERIFY(openDialog(m_window));
        QObject *open = openDialog(m_window);
        QCOMPARE(open->property("currentFolder").toUrl(),
                 QUrl::fromLocalFile(QDir(m_home.path()).filePath(u"Documents"_s)));
        QTRY_VERIFY2(buttonTexts(m_window).contains(u"Save"_s),
                     qPrintable(buttonTexts(m_window).join(u", "_s)));
        QVERIFY(!buttonTexts(m_window).contains(u"Open"_s));
        QMetaObject::invokeMethod(open, "reject");
        QCOMPARE(await(std::move(choosing)), std::nullopt);
    }

    void theOpenDialogStartsInTheDocuments()
    {
        QuickFileChooser chooser;
        auto choosing = chooser.chooseFile({u"Import"_s, u"Text"_s, {u"txt"_s}});
        QTRY_VERIFY(openDialog(m_window));
        QObject *open = openDialog(m_window);
        QCOMPARE(open->property("currentFolder").toUrl(),
                 QUrl::fromLocalFile(QDir(m_home.path()).filePath(u"Documents"_s)));
        QTRY_VERIFY(buttonTexts(m_window).contains(u"Open"_s));
        QMetaObject::invokeMethod(open, "reject");
        QCOMPARE(await(std::move(choosing)), std::nullopt);
    }

    void theDialogsReadTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("date");
        QTest::newRow("German save")
            << u"de"_s << true
            << QStringList{u"Dateiname"_s, u"Dateityp"_s, u"Speichern"_s, u"Abbrechen"_s}
            << u"158,63 KiB"_s << u"28.12.26 15:01"_s;
        QTest::newRow("German open")
            << u"de"_s << false << QStringList{u"Dateityp"_s, u"Öffnen"_s, u"Abbrechen"_s}
            << u"158,63 KiB"_s << u"28.12.26 15:01"_s;
        QTest::newRow("Korean save")
            << u"ko"_s << true << QStringList{u"파일 이름"_s, u"파일 형식"_s, u"취소"_s}
            << QLocale(u"ko"_s).formattedDataSize(162437)
            << QLocale(u"ko"_s).toString(QDateTime(QDate(2026, 12, 28), QTime(15, 1, 16)),
                                         QLocale::ShortFormat);
    }

    // In another language the dialog reads that language throughout: its labels (ours, as Qt
    // has none), its buttons, and a file's size and date as the language writes them. The only
    // texts that read as in English are the names of the files and folders, the dialog's title
    // and the filter of file extensions, which the program gives.
    void theDialogsReadTheInterfaceLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(bool, save);
        QFETCH(QStringList, own);
        QFETCH(QString, size);
        QFETCH(QString, date);
        const QString documents = QDir(m_home.path()).filePath(u"Documents"_s);
        QFile song(QDir(documents).filePath(u"Lied.txt"_s));
        QVERIFY(song.open(QIODevice::WriteOnly));
        QCOMPARE(song.write(QByteArray(162437, 'a')), 162437);
        const QDateTime modified(QDate(2026, 12, 28), QTime(15, 1, 16));
        QVERIFY(song.setFileTime(modified, QFileDevice::FileModificationTime));
        song.close();
        QtSaveFileDialog saver;
        QuickFileChooser chooser;
        const auto open = [&] {
            return save ? saver.chooseSavePath(u"Amazing Grace.txt"_s, u"txt"_s)
                        : chooser.chooseFile({u"Import"_s, u"Text"_s, {u"txt"_s}});
        };
        const auto names = [&](const QString &text) {
            return text.contains(u"(*."_s) || text == u"/"_s || text == u"Import"_s ||
                   text == u"Amazing Grace.txt"_s || documents.split(u'/').contains(text) ||
                   text == song.fileName().section(u'/', -1);
        };

        const QtTranslations toolkit(Translator::instance());
        const QStringList inEnglish =
            dialogTexts(m_window, open, QLocale(u"en"_s).formattedDataSize(song.size()));
        QVERIFY(!inEnglish.isEmpty());
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        // The switch's retranslation reaches the window before a dialog opens, as in use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList shown = dialogTexts(m_window, open, size);
        Translator::instance().setLocale(AppLocale::english());
        QVERIFY2(!shown.isEmpty(), qPrintable(shownTexts(m_window).join(u" | "_s)));
        // A size may read as in English (Korean writes "158.63 KiB" too).
        for (const QString &text : shown)
            QVERIFY2(names(text) || text == size || !inEnglish.contains(text), qPrintable(text));
        for (const QString &text : own)
            QVERIFY2(shown.contains(text), qPrintable(text + u" in "_s + shown.join(u" | "_s)));
        QVERIFY2(shown.contains(date), qPrintable(date + u" in "_s + shown.join(u" | "_s)));
        QVERIFY(song.remove());
    }

private:
    QTemporaryDir m_home;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
