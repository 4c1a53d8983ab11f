#include "app_runtime.h"
#include "notices/open_source_notices.h"
#include "quick_items.h"
#include "static_qml_modules.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using melodeck::test::findItem;

class AppRuntimeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The root view must load without a single QML warning.
        QTest::failOnWarning(QRegularExpression(u"qml|QML"_qs));
    }

    // Until its first frame the window holds only what the sign-in screen shows: no upload
    // overlay, no error view. Every built-in face is there before the window draws (no face
    // may be added once render threads hold the fonts).
    void normalStartShowsTheSignInScreenAlone()
    {
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("melodeck.env"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("API_BASE_URL=http://127.0.0.1:9\n");
        file.close();
        const QString chordSigns = u"Melodeck Chord Signs"_qs;
        auto runtime =
            AppRuntime::start({}, {config, dir.filePath(QStringLiteral("preferences.json"))});
        QVERIFY(QFontDatabase::families().contains(chordSigns));
        QVERIFY(QFontDatabase::families().contains(u"Montserrat"_qs));
        QCOMPARE(runtime->mode(), AppRuntime::Mode::Main);
        auto *window = qobject_cast<QQuickWindow *>(runtime->engine().rootObjects().value(0));
        QVERIFY(window);
        QCOMPARE(window->title(), u"Melodeck"_qs);
        QVERIFY(window->findChild<QObject *>(u"rootNavigator"_qs));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Nobody is signed in: the start screen leads to the login screen and removes the splash.
        QTRY_VERIFY(findItem(window->contentItem(), u"loginScreen"_qs));
        QTRY_COMPARE(findItem(window->contentItem(), u"splash"_qs)->isVisible(), false);
        QVERIFY(!findItem(window->contentItem(), u"recordingUploadOverlay"_qs));
        QVERIFY(!findItem(window->contentItem(), u"appStartErrorScreen"_qs));
        test::saveScreenshot(window->grabWindow(), u"main_window.png"_qs);
    }

    void outputWindowReadsNoConfiguration()
    {
        QTemporaryDir dir;
        const StartupPaths paths{dir.filePath(QStringLiteral("missing.env")),
                                 dir.filePath(QStringLiteral("preferences.json"))};
        // A payload that does not read ("style" is required) starts no output window.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 AppRuntime::start({u"multi_window"_qs, u"2"_qs, u"{}"_qs}, paths));
        const QString payload =
            uR"({"slide":{"lyrics":"Amazing grace\nhow sweet the sound"},"style":{}})"_qs;
        auto runtime = AppRuntime::start({u"multi_window"_qs, u"2"_qs, payload}, paths);
        QCOMPARE(runtime->mode(), AppRuntime::Mode::OutputWindow);
        QCOMPARE(runtime->engine().rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(runtime->mainWindow());
        QVERIFY(window);
        QCOMPARE(window->title(), u"Melodeck Presentation"_qs);
        QVERIFY(findItem(window->contentItem(), u"lyricsPresentationCanvas"_qs));
        // The chord data's, the chord signs font's and the print faces' licences are among
        // the notices either way, loaded on demand.
        const auto &notices = OpenSourceNotices::entries();
        QCOMPARE(notices.size(), size_t(15));
        QVERIFY(notices[0].loadText().contains(u"chord"_qs, Qt::CaseInsensitive));
        QVERIFY(notices[1].loadText().contains(u"SIL OPEN FONT LICENSE"_qs));
        QCOMPARE(notices[2].package, u"Roboto"_qs);
        QVERIFY(notices[2].loadText().contains(u"Apache"_qs));
        QCOMPARE(notices[3].package, u"Roboto Mono"_qs);
        QVERIFY(notices[3].loadText().contains(u"SIL OPEN FONT LICENSE"_qs));
        QCOMPARE(notices[4].package, u"Noto Sans Math"_qs);
        QVERIFY(notices[4].loadText().contains(u"SIL Open Font License"_qs));
        // The presentation's families follow.
        QCOMPARE(notices[5].package, u"Montserrat"_qs);
        for (size_t i = 5; i < notices.size(); ++i)
            QVERIFY2(notices[i].loadText().contains(u"Open Font License"_qs, Qt::CaseInsensitive),
                     qPrintable(notices[i].package));
    }

    void letterWindowIdStartsNormallyAndNeedsTheConfiguration()
    {
        QTemporaryDir dir;
        const StartupPaths paths{dir.filePath(QStringLiteral("missing.env")),
                                 dir.filePath(QStringLiteral("preferences.json"))};
        QVERIFY_THROWS_EXCEPTION(
            std::exception, AppRuntime::start({u"multi_window"_qs, u"abc"_qs, u"{}"_qs}, paths));
    }

    void failedStartShowsWhatWentWrong()
    {
        QVERIFY(showStartupError(u"The configuration file is missing"_qs));
        const auto windows = QGuiApplication::topLevelWindows();
        auto it = std::find_if(windows.begin(), windows.end(), [](QWindow *w) {
            return w->findChild<QObject *>(u"startupErrorMessage"_qs) ||
                   (qobject_cast<QQuickWindow *>(w) &&
                    findItem(qobject_cast<QQuickWindow *>(w)->contentItem(),
                             u"startupErrorMessage"_qs));
        });
        QVERIFY(it != windows.end());
        auto *message =
            findItem(qobject_cast<QQuickWindow *>(*it)->contentItem(), u"startupErrorMessage"_qs);
        QCOMPARE(message->property("text").toString(), u"The configuration file is missing"_qs);
        (*it)->close();
    }
};

QTEST_MAIN(AppRuntimeTest)
#include "app_runtime_test.moc"
