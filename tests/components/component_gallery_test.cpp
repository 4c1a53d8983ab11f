/*
 * Loads the shared controls in real QML windows and inspects the result: item properties, mapped
 * positions, grabbed pixels and logged warnings. Before each test function a new registry and a
 * gallery view built on its container are created, and both are torn down afterwards. Other pages
 * get a view of their own on the same container, or are created straight through the gallery's
 * engine. All tests but the plain font check end by requiring an empty warning list, which is
 * cleared before the gallery loads.
 */
#include "idle_frames.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "screen_view.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QDir>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRawFont>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

} // namespace

// The gallery of shared controls, rendered offscreen: it must load without warnings,
// draw every text with the built-in fonts, and follow a language switch.
class ComponentGalleryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, ahead of the first init(), so the common setup is in place before a view loads
    // any QML.
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    // Qt Test calls this before every test function, so scroll offsets, clock time and warnings
    // never carry over from one to the next.
    void init()
    {
        // Emptied before the view is created, so that warnings raised while the gallery loads
        // count against the test as well.
        qmlWarnings().clear();
        m_registry = std::make_unique<TestRegistry>();
        m_view = showScreen(*m_registry->container,
                            QUrl(u"qrc:/Melodeck/Components/ComponentGallery.qml"_s));
        QVERIFY(m_view);
        // The page has to be at rest before the clock jumps, and again afterwards, so that the
        // scene has taken up the 1000 ms before a test reads or grabs it.
        QVERIFY(waitUntilSettled(*m_view));
        // Entry animations on the screen's (fake) clock.
        m_registry->clock.advance(std::chrono::milliseconds(1000));
        QVERIFY(waitUntilSettled(*m_view));
    }
    void cleanup()
    {
        // The view goes first: its screen was built on the registry's container and must not
        // outlive it.
        m_view.reset();
        m_registry.reset();
        // The translator is one instance for the whole process, so a language or table directory
        // set by one test would otherwise leak into the next.
        Translator::instance().setLocale(AppLocale::english());
        Translator::instance().setTableDirectory(Translator::bundledTableDirectory());
    }

    void rendersEveryControlWithoutWarnings()
    {
        // grabWindow() renders a frame, so warnings that only drawing provokes are in the list by
        // the time it is compared.
        const QImage image = m_view->grabWindow();
        QVERIFY(!image.isNull());
        // Saved before the comparison, because a failing QCOMPARE returns at once and the picture
        // would be missing just when it is wanted.
        saveScreenshot(image, u"component_gallery.png"_s);
        // Joined into one string and compared with an empty one, so that a failure prints the
        // warnings themselves.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // The bound is exclusive: at least 51 texts must be checked, so a page that came up nearly
    // empty cannot pass.
    void everyTextIsDrawnByItsOwnFont() { checkFonts(m_view->rootObject(), 50); }

    // The second page: dialogs, menus, toasts, pickers, checklists, numbers and panels.
    void overlaysPageRendersEveryControlWithItsFonts()
    {
        // A second window beside the one from init(). It shares the container, and so the fake
        // clock that is advanced below.
        ScreenView view;
        QVERIFY(showScreen(view, *m_registry->container,
                           QUrl(u"qrc:/Melodeck/Components/ComponentGalleryOverlays.qml"_s)));
        QQuickItem *root = view.rootObject();
        QVERIFY(waitUntilSettled(view)); // the numbers' and lists' first animations
        m_registry->clock.advance(std::chrono::milliseconds(1000)); // those on the screen's clock
        QVERIFY(waitUntilSettled(view));
        saveScreenshot(view.grabWindow(), u"component_gallery_overlays.png"_s);
        // A failed check in the helper returns from the helper only. The failure is recorded, and
        // the warnings are still compared.
        checkFonts(root, 80);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void textsFollowALanguageSwitch()
    {
        // Removed with its files when this function returns; the translator keeps the path until
        // cleanup() sets the bundled directory again.
        QTemporaryDir tables;
        // The replacement directory gets the English table too, since the label is still expected
        // in English after the directory changes.
        QVERIFY(QFile::copy(u":/melodeck/translations/en.json"_s, tables.filePath(u"en.json"_s)));
        QFile german(tables.filePath(u"de.json"_s));
        QVERIFY(german.open(QIODevice::WriteOnly));
        // Only the two keys checked below are translated. The narrow literal goes to disk byte for
        // byte, so this source must stay UTF-8 for the umlaut to match the UTF-16 literal compared
        // later.
        german.write(R"({"common": {"save": "Speichern"},
                         "gallery": {"subtitle": "Alle Bedienelemente in ihren Zuständen"}})");
        // Closing flushes the buffered text; until then the translator could read an empty or
        // partial table.
        german.close();
        Translator::instance().setTableDirectory(tables.path());

        // Looked up before the switch and reused after it, which proves that the existing item
        // changes its text and is not replaced by a new one.
        QQuickItem *save = findItem(m_view->rootObject(), u"saveButton"_s);
        QVERIFY(save);
        QCOMPARE(save->property("label").toString(), u"Save"_s);
        // The new texts are read right after this call with no wait between, so bindings must
        // update synchronously. Only the visual fade takes time.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        QCOMPARE(save->property("label").toString(), u"Speichern"_s);
        QQuickItem *subtitle = findItem(m_view->rootObject(), u"gallerySubtitle"_s);
        QVERIFY(subtitle);
        QCOMPARE(subtitle->property("text").toString(),
                 u"Alle Bedienelemente in ihren Zuständen"_s);
        QVERIFY(waitUntilSettled(*m_view)); // the label's cross-fade
        saveScreenshot(m_view->grabWindow(), u"component_gallery_de.png"_s);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // Content scrolled up out of a pull-to-refresh view leaves what sits above it alone.
    void pullToRefreshDrawsOnlyInsideItself()
    {
        ScreenView view;
        // A known background, so that a pixel the blue content does not cover has an exact colour
        // to compare with.
        view.setColor(Qt::black);
        // The view fills y 100 to 300 of a 300 px page. The content is 1000 px tall, which leaves
        // enough to scroll by 300.
        QVERIFY(showScreenQml(view, *m_registry->container,
                              "import QtQuick\nimport Melodeck.Components\n"
                              "Item { width: 200; height: 300\n"
                              "  property alias scroller: refresh\n"
                              "  AppPullToRefresh { id: refresh; y: 100; width: 200; height: 200\n"
                              "    refreshAction: () => {}\n"
                              "    Rectangle { width: 200; height: 1000; color: 'blue' } } }",
                              u"pull_page.qml"_s, {200, 300}));
        // Scrolled by 300, the blue rectangle spans y -200 to 800 of the page. Without clipping it
        // would cover the sample at y = 50 as well as the one at y = 200.
        view.rootObject()->property("scroller").value<QQuickItem *>()->setProperty("contentY", 300);
        const QImage frame = view.grabWindow();
        QCOMPARE(frame.pixelColor(100, 50), QColor(Qt::black));
        QCOMPARE(frame.pixelColor(100, 200), QColor(Qt::blue));
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // A hint longer than its field is cut at the field's edge.
    void narrowSearchFieldCutsItsHint()
    {
        ScreenView view;
        QVERIFY(showScreenQml(view, *m_registry->container,
                              "import QtQuick\nimport Melodeck.Components\n"
                              "Item { width: 300; height: 100\n"
                              "  AppSearchField { width: 120; hintText: 'Search all songs in every "
                              "library you can reach' } }",
                              u"search_page"_s, QSize(300, 100)));
        QQuickItem *hint = nullptr;
        // Finds the hint by how its text starts. Items without a text property yield an empty
        // string and simply don't match; if several match, the last one visited is kept.
        visitItems(view.rootObject(), [&](QQuickItem *item) {
            if (item->property("text").toString().startsWith(u"Search all songs"_s))
                hint = item;
        });
        QVERIFY(hint);
        QVERIFY(hint->property("truncated").toBool());
        // The field starts at x = 0 and is 120 wide, so the hint's right edge, mapped into page
        // coordinates, may not pass 120.
        QVERIFY(hint->mapToItem(view.rootObject(), QPointF(hint->width(), 0)).x() <= 120);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // The limit is exclusive: 40 still hides the title and 41 shows it. The flag must flip as soon
    // as the offset changes, in both directions; only the fade needs waiting for.
    void screenWrapperShowsItsTitleOnceScrolledPast40px()
    {
        ScreenView view;
        QVERIFY(showScreenWrapperPage(view));
        QQuickItem *screen = view.rootObject();
        auto *flickable = screen->property("flickable").value<QQuickItem *>();
        QVERIFY(flickable);
        QCOMPARE(screen->property("showAppBarTitle").toBool(), false);
        flickable->setProperty("contentY", 40);
        QCOMPARE(screen->property("showAppBarTitle").toBool(), false);
        flickable->setProperty("contentY", 41);
        QCOMPARE(screen->property("showAppBarTitle").toBool(), true);
        QVERIFY(waitUntilSettled(view)); // the title's fade
        saveScreenshot(view.grabWindow(), u"screen_wrapper.png"_s);
        flickable->setProperty("contentY", 0);
        QCOMPARE(screen->property("showAppBarTitle").toBool(), false);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // A subtitle longer than the page wraps within its margins instead of running off its edge.
    void screenWrapperWrapsALongSubtitle()
    {
        ScreenView view;
        QVERIFY(showScreenWrapperPage(view));
        QQuickItem *screen = view.rootObject();
        screen->setProperty("subtitle", u"Les conversations de vos groupes, de vos programmes et "
                                        u"de vos contacts"_s);
        QQuickItem *subtitle = findVisibleItem(screen, u"screenSubtitle"_s);
        QVERIFY(subtitle);
        // Retried, because the text may be laid out again only after control returns to the event
        // loop.
        QTRY_VERIFY(subtitle->property("lineCount").toInt() > 1);
        QVERIFY(subtitle->mapToItem(screen, QPointF(subtitle->width(), 0)).x() <= 400);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // A title longer than the bar ends in an ellipsis clear of the actions.
    void screenWrapperElidesALongAppBarTitle()
    {
        ScreenView view;
        QVERIFY(showScreenWrapperPage(view));
        QQuickItem *screen = view.rootObject();
        // At offset 0 the title would be hidden, and the lookup below accepts visible items only.
        screen->setProperty("alwaysShowAppBarTitle", true);
        screen->setProperty("title", u"Die Sonntagsgottesdienste der Kantorei im Advent und an "
                                     u"Weihnachten"_s);
        QQuickItem *title = findVisibleItem(screen, u"screenAppBarTitle"_s);
        QVERIFY(title);
        QTRY_VERIFY(title->property("truncated").toBool());
        const QQuickItem *actions = findVisibleItem(screen, u"screenActions"_s);
        QVERIFY(actions);
        // Both edges are mapped into the screen's coordinates, since the two items may have
        // different parents. Touching is allowed, overlapping is not.
        QVERIFY(title->mapToItem(screen, QPointF(title->width(), 0)).x() <=
                actions->mapToItem(screen, QPointF(0, 0)).x());
        saveScreenshot(view.grabWindow(), u"screen_wrapper_long_title.png"_s);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // An armed pull shows the spinner turning before the release starts the refresh.
    void armedPullTurnsTheSpinner()
    {
        ScreenView view;
        QVERIFY(showScreenWrapperPage(view));
        QQuickItem *screen = view.rootObject();
        auto *flickable = screen->property("flickable").value<QQuickItem *>();
        // A negative offset stands for content dragged down past its top, here by 130 px, without
        // a release.
        flickable->setProperty("contentY", -130);
        QTRY_VERIFY(flickable->property("armed").toBool());
        QCOMPARE(flickable->property("refreshing").toBool(), false);
        QQuickItem *spinner = findVisibleItem(screen, u"refreshSpinner"_s);
        QVERIFY(spinner);
        // The rotation grows with time, so it is polled until it has left 0.
        QTRY_VERIFY(spinner->rotation() > 0);
        // The page's own counter confirms that arming alone has not run the refresh.
        QCOMPARE(screen->property("refreshes").toInt(), 0);
        flickable->setProperty("contentY", 0);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // A controller the screen keeps follows the view, moves it, and a new one takes over
    // with the title shown by its own offset.
    void screenWrapperFollowsTheScreensScrollController()
    {
        // Uses the gallery's engine but no window. The page is declared after the component and
        // destroyed before it, while the engine lives on in m_view until cleanup().
        QQmlComponent component(m_view->engine());
        // Thirty rows of 60 px make 1800 px in a 640 px page, so both 60 and 120 are offsets the
        // view can really reach.
        component.setData("import QtQuick\nimport Melodeck.Components\n"
                          "Item { width: 420; height: 640\n"
                          "  property alias screen: wrapper\n"
                          "  property var seen: null\n"
                          "  ScrollController { id: first }\n"
                          "  ScrollController { id: second; initialOffset: 120 }\n"
                          "  function useSecond() { wrapper.scrollController = second }\n"
                          "  AppScreenWrapper { id: wrapper; anchors.fill: parent; title: 'Sets'\n"
                          "    scrollController: first; onScrolled: c => seen = c\n"
                          "    Repeater { model: 30; Rectangle { width: 100; height: 60 } } } }",
                          QUrl(u"file:///controller_page.qml"_s));
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        auto *screen = page->property("screen").value<QObject *>();
        auto *flickable = screen->property("flickable").value<QQuickItem *>();
        auto *first = screen->property("scrollController").value<QObject *>();
        QCOMPARE(first->property("view").value<QQuickItem *>(), flickable);

        // An untyped QML function takes its parameters as QVariant, so the argument has to be
        // passed as one for the call to be found.
        QVERIFY(QMetaObject::invokeMethod(first, "jumpTo", Q_ARG(QVariant, 60)));
        QCOMPARE(flickable->property("contentY").toDouble(), 60.0);
        // 60 is past the 40 px limit, so a jump made by the controller has to show the title just
        // as scrolling does.
        QCOMPARE(screen->property("showAppBarTitle").toBool(), true);
        QCOMPARE(page->property("seen").value<QObject *>(), first);

        QVERIFY(QMetaObject::invokeMethod(page.get(), "useSecond"));
        auto *second = screen->property("scrollController").value<QObject *>();
        QCOMPARE(second->property("view").value<QQuickItem *>(), flickable);
        // The old controller must let go of the view; otherwise two controllers would claim the
        // same one.
        QCOMPARE(first->property("view").value<QQuickItem *>(), nullptr);
        // The view takes the new controller's initialOffset of 120 instead of staying at 60.
        QCOMPARE(flickable->property("contentY").toDouble(), 120.0);
        QCOMPARE(screen->property("showAppBarTitle").toBool(), true);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

private:
    // The full-page frame on its sample page, shown.
    bool showScreenWrapperPage(QQuickView &view)
    {
        // Read from the source tree, not from resources, so the tree must exist at run time. The
        // macro has to be a string literal for the path to join at compile time.
        return showScreen(view, *m_registry->container,
                          QUrl::fromLocalFile(QStringLiteral(
                              MELODECK_SOURCE_DIR "/tests/components/ScreenWrapperPage.qml")));
    }

    // Walks the item tree and collects every problem before failing, so that one run lists all
    // missing fonts and glyphs. The count guards against passing because nothing was found to
    // check.
    static void checkFonts(QQuickItem *root, int atLeast)
    {
        QStringList missing;
        int checkedTexts = 0;
        visitItems(root, [&](QQuickItem *item) {
            const QMetaObject *meta = item->metaObject();
            const int textIndex = meta->indexOfProperty("text");
            const int fontIndex = meta->indexOfProperty("font");
            // Skips items that lack either property and those not shown. isVisible() takes the
            // ancestors into account, while opacity() is the item's own, so text under a
            // transparent parent is still checked.
            if (textIndex < 0 || fontIndex < 0 || !item->isVisible() || item->opacity() == 0)
                return;
            const QString text = meta->property(textIndex).read(item).toString();
            const QFont font = meta->property(fontIndex).read(item).value<QFont>();
            if (text.trimmed().isEmpty())
                return;
            ++checkedTexts;
            // The first requested family counts. QFontInfo reports the font really matched, so a
            // different name means the system substituted another.
            const QString family = font.families().value(0, font.family());
            if (QFontInfo(font).family() != family)
                missing.append(u"font %1 for \"%2\""_s.arg(family, text));
            const QRawFont raw = QRawFont::fromFont(font);
            // Whole code points instead of UTF-16 units: a character above U+FFFF would otherwise
            // be looked up as two surrogates, which no font covers.
            for (char32_t codePoint : text.toUcs4()) {
                if (QChar::isSpace(codePoint))
                    continue;
                // Pads the code to four hex digits, so 0x41 reads U+0041. The text is part of the
                // message, which lets repeated labels collapse into one entry later.
                if (!raw.supportsCharacter(codePoint))
                    missing.append(u"U+%1 in %2 (\"%3\")"_s.arg(uint(codePoint), 4, 16, QChar(u'0'))
                                       .arg(family, text));
            }
        });
        QVERIFY(checkedTexts > atLeast);
        missing.removeDuplicates();
        QCOMPARE(missing.join(u'\n'), QString());
    }

    // Declared before the view so that it is destroyed after it, the same order as in cleanup().
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

// Supplies the GUI application that windows and fonts need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ComponentGalleryTest)
#include "component_gallery_test.moc"
