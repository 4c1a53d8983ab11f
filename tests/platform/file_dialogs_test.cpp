// The program's own Qt Quick file dialogs: where they start and what their accept button says.
#include "await.h"
#include "file_chooser/file_chooser.h"
#include "file_chooser/save_file_dialog.h"
#include "quick_items.h"

#include <QDir>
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

private:
    QTemporaryDir m_home;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
