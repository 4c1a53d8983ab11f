/*
 * Runs the host's helpers against real Qt objects and compares the results with fixed values.
 * Argument and scaling checks are driven by data rows, while the window check needs a shown window
 * and the scale that main() sets before the application exists. The title bar check replaces the
 * system setting and its effect with two lambdas, so it needs no window.
 */
#include "command_line_arguments.h"
#include "main_window_frame.h"
#include "program_icon.h"
#include "title_bar_theme.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

using namespace melodeck::host;
using namespace Qt::StringLiterals;

// The host program around the application image: the entry's arguments, the main window's
// frame at a scale of 1.5 (set for the whole program below), the title bar's app mode and
// the program's icon.
class HostEntryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Undecodable arguments are expected as empty strings, not dropped, so those after them keep
    // their index. QCOMPARE treats a null and an empty QString as equal here.
    void argumentsArriveAsTextInTheirPlaces_data()
    {
        QTest::addColumn<QByteArrayList>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QByteArrayList() << QStringList();
        QTest::newRow("a link") << QByteArrayList{"melodeckapp://profile"}
                                << QStringList{u"melodeckapp://profile"_s};
        // The literal is split before "e" because e is a hex digit and would otherwise be read as
        // part of the \x9F escape.
        QTest::newRow("non-ASCII in UTF-8") << QByteArrayList{"Gr\xC3\xBC\xC3\x9F"
                                                              "e",
                                                              "\xE2\x99\xAB"}
                                            << QStringList{u"Grüße"_s, u"♫"_s};
        // A lone surrogate written the way such a name reaches a byte command line.
        QTest::newRow("an unpaired surrogate in the middle")
            << QByteArrayList{"first", "\xED\xA0\x80", "third"}
            << QStringList{u"first"_s, QString(), u"third"_s};
        // 0xC3 opens a two-byte sequence, but its second byte is absent.
        QTest::newRow("a cut sequence")
            << QByteArrayList{"\xC3", "ok"} << QStringList{QString(), u"ok"_s};
    }
    void argumentsArriveAsTextInTheirPlaces()
    {
        QFETCH(QByteArrayList, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(entryArgumentsFromBytes(bytes), expected);

        // argv as main() gets it: the program's name first.
        QByteArrayList storage{"/opt/melodeck/melodeck"};
        // All arguments must be in storage before pointers are taken, since storage owns the bytes
        // that argv points to.
        storage.append(bytes);
        std::vector<char *> argv;
        // Iterates by reference: a by-value copy would leave its pointer dangling after each
        // round.
        for (QByteArray &argument : storage)
            argv.push_back(argument.data());
        // The same expected list holds with the program's name in front, so entryArguments() has
        // to skip argv[0].
        QCOMPARE(entryArguments(int(argv.size()), argv.data()), expected);
    }

    // One unpaired half empties the whole argument, including the valid "a" and "b" around it. The
    // note symbol is also two UTF-16 units, but a proper pair, and passes unchanged.
    void textWithAnUnpairedSurrogateBecomesEmpty()
    {
        const QString lone = u"a"_s + QChar(0xD800) + u"b"_s;
        const QString pair = u"\U0001F3B5"_s;
        QCOMPARE(entryArgumentsFromText({lone, pair, QString(QChar(0xDC00))}),
                 (QStringList{QString(), pair, QString()}));
    }

    // Fractions must not be cut off: 640 / 1.5 is 426.67 and becomes 427, because 426 logical
    // pixels would cover only 639 physical ones.
    void theMinimumCoversTheSamePhysicalPixelsAtEveryScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("logical");
        QTest::newRow("1") << 1.0 << QSize(960, 640);
        QTest::newRow("1.25") << 1.25 << QSize(768, 512);
        QTest::newRow("1.5") << 1.5 << QSize(640, 427);
        QTest::newRow("1.75") << 1.75 << QSize(549, 366);
        QTest::newRow("2") << 2.0 << QSize(480, 320);
    }
    void theMinimumCoversTheSamePhysicalPixelsAtEveryScale()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, logical);
        QCOMPARE(MainWindowFrame::logicalSizeCovering({960, 640}, ratio), logical);
    }

    void theMainWindowStandsAtItsPlaceInPhysicalPixels()
    {
        QWindow window;
        window.resize(1280, 720);
        MainWindowFrame frame(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatio(), 1.5);
        // The physical position 15, 15 is 10, 10 in logical pixels at this scale.
        QCOMPARE(window.framePosition() * window.devicePixelRatio(), QPoint(15, 15));
        QCOMPARE(window.size() * window.devicePixelRatio(), QSize(1920, 1080));
        const QSize minimum = window.minimumSize() * window.devicePixelRatio();
        QVERIFY2(minimum.width() >= 960 && minimum.height() >= 640,
                 qPrintable(u"%1 x %2"_s.arg(minimum.width()).arg(minimum.height())));
        // The upper bound leaves room for rounding: 427 logical pixels are 640.5 physical ones,
        // which QSize rounds to 641.
        QVERIFY(minimum.width() < 962 && minimum.height() < 642);
    }

    // A setting of 0 means dark and 1 means light. Both lambdas capture by reference, so changing
    // the local variable is enough to simulate a system change before the next refresh().
    void theTitleBarFollowsTheAppMode()
    {
        std::optional<quint32> setting = 0;
        QList<bool> applied;
        WindowTitleBarTheme theme([&] { return setting; },
                                  [&](bool dark) { applied.append(dark); });
        theme.refresh();
        QCOMPARE(applied, QList<bool>{true});
        // A colourisation change reads the value again.
        setting = 1;
        theme.refresh();
        QCOMPARE(applied, (QList<bool>{true, false}));
        // Unreadable: the title bar stays as it is.
        setting.reset();
        theme.refresh();
        QCOMPARE(applied.size(), 2);
    }

    void theProgramIconHasSixSizes()
    {
        const QIcon icon = programIcon();
        // The list comparison also fixes the order, from smallest to largest.
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {256, 256}}));
        // Asks for a ratio of 1.0 explicitly, so the program's own scale of 1.5 doesn't affect the
        // request.
        QVERIFY(!icon.pixmap(QSize(256, 256), 1.0).toImage().isNull());
    }
};

int main(int argc, char *argv[])
{
    // Has to come before the application is constructed, because Qt reads the variable then. It
    // multiplies the screen's own ratio, so the expected 1.5 assumes a screen at 1.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QGuiApplication application(argc, argv);
    HostEntryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "host_entry_test.moc"
