/*
 * Drives the export preview screen in a real QQuickView, with the chord catalogue, share sheet,
 * printer and PDF build replaced through provider overrides. Before each test init() builds a
 * fresh container and view, and cleanup() takes them down and fails the test if QML printed a
 * warning. Most tests call open(), which returns once the first preview is built, then click items
 * found by object name and read the outcome from the screen's state object. Builds and animations
 * finish through the event loop, so results that arrive later are polled with the QTRY macros
 * instead of being compared at once.
 */
#include "../chords/asset_catalog_notifier.h"
#include "../chords/chord_test_catalog.h"
#include "await.h"
#include "components/app_toast_notifier.h"
#include "export_fixture.h"
#include "fake_export_outputs.h"
#include "features/auth/presentation/root_navigator.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/song_export/pdf/song_export_pdf.h"
#include "features/song_export/presentation/song_export_preview_screen_state.h"
#include "features/song_export/song_export_overrides.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QCoroSignal>
#include <QJSValue>
#include <QQuickView>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QByteArray hostQml = navigatorHostQml("import Melodeck.SongExport\n", "");

// Each verse brings its own chorus, so 4 verses give eight sections. The adjacent literals are
// joined before arg() runs, which is why %1 in the first piece is filled for the whole text.
QString sampleText(int verses)
{
    QStringList text;
    for (int i = 1; i <= verses; ++i)
        text << u"[Verse %1]\n[C]Amazing [G]grace how [Am]sweet the [F]sound\n"
                "That [C]saved a [G]wretch like [C]me[G]\n\n[Chorus]\n"
                "[F]I once was [C]lost but [G]now am found"_s.arg(i);
    return text.join(u"\n\n"_s);
}

// The songs are identical copies, since the tests depend only on how many there are and how long
// they run. The default of four verses gives the sample page used for the screenshots.
SongExportDocument sampleDocument(int songs = 1, int verses = 4)
{
    SongExportDocument document{u"Amazing Grace"_s, {}};
    for (int i = 0; i < songs; ++i)
        document.items.append(
            {exportSong(u"Amazing Grace"_s, sampleText(verses), u"John Newton"_s, u"G"_s)});
    return document;
}

// A share sheet that holds every share until released.
class HeldShareSheet final : public QObject, public ShareSheet
{
    Q_OBJECT
public:
    QList<QList<SharedFile>> shares;
    // Counts calls as they arrive, while shares grows only after a release. The gap between the
    // two lets a test look at the screen while a share is pending.
    int asked = 0;
    // The files are taken by value, so the coroutine frame keeps them alive while it is suspended.
    QCoro::Task<> share(QList<SharedFile> files, QString, QString) override
    {
        ++asked;
        // Waits for the next release signal. One emitted before this point is lost, so a test must
        // see asked go up before it emits.
        auto released = qCoro(this, &HeldShareSheet::release);
        co_await std::move(released);
        shares.append(files);
    }
Q_SIGNALS:
    void release();
};

} // namespace

class SongExportScreensTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestRegistry> m_registry;
    // The container's navigator is given this view's engine, so replacing the view means calling
    // setEngine again.
    std::unique_ptr<QQuickView> m_view;
    std::shared_ptr<HeldShareSheet> m_share;
    std::shared_ptr<FakePrintService> m_print;
    // Holds the task of the opened screen after open() has returned, so that it lives until the
    // test or cleanup() drops it.
    std::optional<QCoro::Task<>> m_opening;
    // Read at every build and not when the override is installed, so a test can still switch it on
    // after init().
    bool m_failBuilds = false;

    ProviderContainer &container() { return *m_registry->container; }
    QQuickItem *root() { return m_view->contentItem(); }
    // Gives null for a hidden item as well as for a missing one, so tests use it to check that
    // something is shown or gone. Where an item may be collapsed, they call findItem directly.
    QQuickItem *item(const QString &name) { return findVisibleItem(root(), name); }
    // Looked up afresh on every call and null until the screen exists, which lets open() poll it.
    SongExportPreviewScreenState *screenState()
    {
        QQuickItem *screen = findItem(root(), u"songExportPreviewScreen"_s);
        return screen ? screen->property("screenState").value<SongExportPreviewScreenState *>()
                      : nullptr;
    }

    // The window gets its size before the screen opens, because the layout depends on it. The
    // waits then follow the order of events: the screen appears, its first build ends, the build
    // left no error, and the items are laid out. A build that fails or has to be watched while
    // running cannot use this helper.
    void open(QSize size, SongExportDocument document = sampleDocument(),
              SongExportOptions options = SongExportOptions())
    {
        m_view->resize(size);
        QTRY_COMPARE(root()->width(), double(size.width()));
        m_opening = openSongExportPreview(container(), {std::move(document), options});
        QTRY_VERIFY(screenState());
        QTRY_VERIFY(!screenState()->preview()->building());
        QVERIFY(screenState()->preview()->error().isEmpty());
        QQuickTest::qWaitForPolish(m_view.get());
    }

    void click(QQuickItem *target)
    {
        // Turns an item that was not found into a test failure before its centre is computed.
        QVERIFY(target);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(target));
    }

    void shoot(const QString &name)
    {
        // Pending layout work must be done first, or the grabbed image could show items at their
        // old places.
        QQuickTest::qWaitForPolish(m_view.get());
        saveScreenshot(m_view->grabWindow(), name + u".png"_s);
    }

    bool exportActionEnabled()
    {
        // The button takes part in an export only while its handler is a callable function, so
        // that is what counts as enabled. The button must be visible, as the lookup is not checked
        // for null.
        return item(u"export-action"_s)->property("handler").value<QJSValue>().isCallable();
    }

    // Finishes what the screen's animations run, on the real clock they use.
    void settleAnimations() { QVERIFY(waitUntilSettled(*m_view)); }

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    void init()
    {
        // Drops warnings left from before, so that cleanup() blames a test only for its own.
        qmlWarnings().clear();
        m_share = std::make_shared<HeldShareSheet>();
        m_print = std::make_shared<FakePrintService>();
        m_failBuilds = false;
        // Wraps the real build so that one flag can make it fail. The lambda is not a coroutine
        // itself, so the exception leaves the call directly and not through the returned task.
        SongExportPdfBuild build = [this](SongExportDocument document, SongExportOptions options,
                                          std::optional<CatalogChordParser> parser,
                                          SongExportBuildControl control) {
            if (m_failBuilds)
                throw std::runtime_error("the writer failed");
            return buildSongExportPdf(std::move(document), std::move(options), std::move(parser),
                                      std::move(control));
        };
        // The casts give the providers the interface type, while m_share and m_print go on
        // pointing to the same objects as fakes the tests can steer.
        m_registry = std::make_unique<TestRegistry>(std::vector<Override>{
            chordCatalogProvider.overrideWith(
                [](Ref &ref) { return std::make_unique<AssetCatalogNotifier>(ref); }),
            shareSheetProvider.overrideWithValue(std::shared_ptr<ShareSheet>(m_share)),
            printServiceProvider.overrideWithValue(std::shared_ptr<PrintService>(m_print)),
            songExportPdfBuildProvider.overrideWithValue(build)});
        container().notifier(appToastProvider).attachHost();
        m_view = showHostView(container(), hostQml, u"export_test_host.qml"_s);
        QVERIFY(m_view);
        // Has to follow showHostView, since the engine belongs to the view.
        container().read(rootNavigatorProvider)->setEngine(m_view->engine());
    }

    void cleanup()
    {
        // The view goes first because its items use the container, which must outlive them.
        m_view.reset();
        m_opening.reset();
        m_registry.reset();
        // The translator is shared by the whole process, so a test that ended in another language
        // would otherwise change the texts of the next one.
        Translator::instance().setLocale(AppLocale::english());
        // Checked last, so warnings raised during the teardown above count too.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void settingsPresentationFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("form");
        QTest::addColumn<double>("panelWidth");
        QTest::addColumn<QString>("screenshot");
        // A panelWidth of 0 stands for a form without a side panel. The choice depends on shape as
        // well as width: at 800 wide, a height of 1000 gives the bottom sheet and a height of 600
        // the side panel.
        QTest::newRow("wide") << QSize(1280, 720) << u"export-side-surface"_s << 400.0
                              << u"song_export_side_panel"_s;
        QTest::newRow("narrower") << QSize(1050, 700) << u"export-side-surface"_s << 360.0
                                  << QString();
        QTest::newRow("tall tablet") << QSize(800, 1000) << u"export-settings-sheet"_s << 0.0
                                     << u"song_export_bottom_sheet"_s;
        QTest::newRow("phone") << QSize(500, 900) << u"export-settings-dialog"_s << 0.0
                               << u"song_export_dialog"_s;
        QTest::newRow("wide tablet")
            << QSize(800, 600) << u"export-side-surface"_s << 360.0 << QString();
    }
    void settingsPresentationFollowsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QString, form);
        QFETCH(double, panelWidth);
        QFETCH(QString, screenshot);
        open(size);
        // Up to a width of 600 the options button is an icon with an object name of its own.
        click(item(size.width() <= 600 ? u"export-options-icon"_s : u"export-options"_s));
        QTRY_VERIFY(item(form));
        if (panelWidth > 0) {
            // The panel is 16 wider than the surface inside it, so 400 makes 416. It is polled
            // because the width takes time to reach its end.
            QTRY_COMPARE(findItem(root(), u"export-side-panel"_s)->width(), panelWidth + 16);
            QCOMPARE(item(form)->width(), panelWidth);
        } else {
            // The panel item exists in the other forms too, collapsed to no width.
            QCOMPARE(findItem(root(), u"export-side-panel"_s)->width(), 0.0);
        }
        settleAnimations();
        if (!screenshot.isEmpty())
            shoot(screenshot);
        if (size == QSize(1280, 720)) {
            screenState()->setSettingsTab(1);
            QTRY_VERIFY(item(u"export-layout-tab"_s));
            settleAnimations();
            shoot(u"song_export_side_panel_layout"_s);
        }
    }

    // The top bar's title reads whole beside the phone's two icon buttons, on a second line
    // where the language's words are longer ("Попередній перегляд експорту").
    void theTitleReadsWholeOnAPhone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("Romanian") << u"ro"_s;
        QTest::newRow("Ukrainian") << u"uk"_s;
    }
    void theTitleReadsWholeOnAPhone()
    {
        QFETCH(QString, language);
        // Set before the screen opens, so the title is laid out in this language from the start.
        Translator::instance().setLocale(AppLocale::fromTag(language));
        open(QSize(420, 800));
        QQuickItem *title = item(u"export-title"_s);
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(),
                 Translator::instance().text(u"songs.export_preview"_s));
        QVERIFY2(!title->property("truncated").toBool(), qPrintable(language));
        // Uses contentWidth, the extent of the words themselves, because the item may be wider
        // than its text.
        const QRectF shown = title->mapRectToScene(
            QRectF(0, 0, title->property("contentWidth").toReal(), title->height()));
        const QQuickItem *options = item(u"export-options-icon"_s);
        // The words must end before the first icon begins, and both lines of a wrapped title must
        // stay within the top 64 units of the window.
        QVERIFY(shown.right() <= options->mapToScene({0, 0}).x());
        QVERIFY(shown.top() >= 0 && shown.bottom() <= 64);
    }

    void theSidePanelKeepsOrUndoesItsChanges()
    {
        open({1280, 720});
        SongExportPreviewScreenState *state = screenState();
        QCOMPARE(item(u"export-options"_s)->property("label").toString(), u"Options"_s);
        // The label follows a change of language while the screen is open, without being built
        // again.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        QCOMPARE(item(u"export-options"_s)->property("label").toString(), u"Optionen"_s);
        Translator::instance().setLocale(AppLocale::english());
        click(item(u"export-options"_s));
        QVERIFY(state->isSidePanelOpen());
        state->setTwoColumns(true);
        // The preview follows each change while the panel is open.
        QTRY_VERIFY(state->preview()->building());
        // The wait for a running build comes first; without it this check could pass on the
        // preview finished before the change.
        QTRY_VERIFY(!state->preview()->building());
        // The options button closes the panel and keeps the changes, while the panel's close
        // button takes them back.
        click(item(u"export-options"_s));
        QVERIFY(!state->isSidePanelOpen());
        QVERIFY(state->twoColumns());

        click(item(u"export-options"_s));
        QTRY_VERIFY(item(u"export-settings-close"_s));
        settleAnimations();
        state->setShowTitle(false);
        // Leaves the panel on the layout tab, so that finding tab 0 after it opens again means
        // something.
        state->setSettingsTab(1);
        click(item(u"export-settings-close"_s));
        QVERIFY(!state->isSidePanelOpen());
        // Closing goes back to the values from when the panel was opened, not to the defaults: the
        // title returns, but the two columns kept in the earlier round stay.
        QVERIFY(state->showTitle());
        QVERIFY(state->twoColumns());

        // It always opens on the text tab.
        click(item(u"export-options"_s));
        QCOMPARE(state->settingsTab(), 0);
        QTRY_VERIFY(item(u"export-text-tab"_s));
    }

    void aTapOutsideTheDialogRestoresTheFontSize()
    {
        open({500, 900});
        SongExportPreviewScreenState *state = screenState();
        const int before = state->preview()->revision();
        click(item(u"export-options-icon"_s));
        QTRY_VERIFY(item(u"export-font-size-slider"_s));
        auto *slider = item(u"export-font-size-slider"_s);
        // Calls the slider's handler as a drag would, which sets exactly 22 without depending on
        // pixel positions.
        slider->property("changeHandler").value<QJSValue>().call({22});
        QCOMPARE(state->fontSize(), 22.0);
        // Redrawn at once behind the dialog.
        QTRY_VERIFY(state->preview()->revision() > before);
        // This corner lies outside the dialog, so the click dismisses it without an answer to
        // apply.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(!item(u"export-settings-dialog"_s));
        // The dialog's answer reaches the state after the dialog has gone.
        QTRY_COMPARE(state->fontSize(), 18.0);

        // Apply keeps the change.
        click(item(u"export-options-icon"_s));
        QTRY_VERIFY(item(u"export-font-size-slider"_s));
        item(u"export-font-size-slider"_s)->property("changeHandler").value<QJSValue>().call({14});
        QQuickItem *dialog = item(u"export-settings-dialog"_s);
        // Closes with true, the answer that keeps the changes. The argument is wrapped in a
        // QVariant because an untyped QML function parameter has that type.
        QVERIFY(QMetaObject::invokeMethod(dialog, "close", Q_ARG(QVariant, QVariant(true))));
        QTRY_VERIFY(!item(u"export-settings-dialog"_s));
        QCOMPARE(state->fontSize(), 14.0);
    }

    void theNewPageSwitchShowsOnlyForSeveralSongs()
    {
        open({1280, 720});
        click(item(u"export-options"_s));
        screenState()->setSettingsTab(1);
        QTRY_VERIFY(item(u"export-layout-tab"_s));
        QVERIFY(!item(u"export-new-page-switch"_s));
        // A second document needs a new screen, so the view is replaced while the container stays.
        // The navigator must then be pointed at the new engine before anything is opened.
        m_view.reset();
        m_opening.reset();
        m_view = showHostView(container(), hostQml, u"export_test_host.qml"_s);
        container().read(rootNavigatorProvider)->setEngine(m_view->engine());
        open({1280, 720}, sampleDocument(2, 1));
        click(item(u"export-options"_s));
        screenState()->setSettingsTab(1);
        QTRY_VERIFY(item(u"export-new-page-switch"_s));
    }

    void slidersShowTheirValues()
    {
        SongExportOptions options;
        options.chordSizeMultiplier = 1.44;
        options.margins = SongExportMarginPreset::compact;
        open({1280, 720}, sampleDocument(), options);
        click(item(u"export-options"_s));
        QTRY_VERIFY(item(u"export-chord-size-slider"_s));
        QQuickItem *chords = item(u"export-chord-size-slider"_s);
        QCOMPARE(chords->property("shownValue").toDouble(), 1.4);
        QCOMPARE(findItem(chords, u"presentationSliderLabel"_s)->property("text").toString(),
                 u"1.4"_s);
        // The slider shows 1.4, but showing it does not write back: the state keeps 1.44 until the
        // user moves the slider.
        QCOMPARE(screenState()->chordSizeMultiplier(), 1.44);

        screenState()->setSettingsTab(1);
        QTRY_VERIFY(item(u"export-margins-slider"_s));
        QQuickItem *margins = item(u"export-margins-slider"_s);
        // The margins slider works in steps, so a value of 1.2 settles on the normal preset, and
        // its label names the preset instead of a number.
        margins->property("changeHandler").value<QJSValue>().call({1.2});
        QCOMPARE(screenState()->margins(), int(SongExportMarginPreset::normal));
        QTRY_COMPARE(findItem(margins, u"presentationSliderLabel"_s)->property("text").toString(),
                     u"Normal"_s);
    }

    // The line spacing's steps and the margins' are words of their own: German spaces lines
    // "Eng" but keeps margins "Kompakt".
    void lineSpacingAndMarginsNameTheirOwnSteps()
    {
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        SongExportOptions options;
        options.margins = SongExportMarginPreset::compact;
        open({1280, 720}, sampleDocument(), options);
        click(item(u"export-options"_s));
        QTRY_VERIFY(item(u"export-line-height"_s));
        // Both texts are read as plain values while German is active, so the return to English
        // below does not alter them.
        const QVariantList steps = item(u"export-line-height"_s)->property("items").toList();
        screenState()->setSettingsTab(1);
        QTRY_VERIFY(item(u"export-margins-slider"_s));
        QQuickItem *margins = item(u"export-margins-slider"_s);
        const QString margin =
            findItem(margins, u"presentationSliderLabel"_s)->property("text").toString();
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(steps.value(0).toMap().value(u"label"_s).toString(), u"Eng"_s);
        QCOMPARE(margin, u"Kompakt"_s);
    }

    void anExportSharesThePickedFormat()
    {
        open({1280, 720}, sampleDocument(1, 1));
        click(item(u"export-action"_s));
        QTRY_VERIFY(item(u"export-format-picker"_s));
        settleAnimations();
        shoot(u"song_export_format_picker"_s);
        // The options share one object name, so the right one is told apart by its English title.
        // If none matches, png stays null and click() reports it.
        QQuickItem *png = nullptr;
        visitItems(item(u"export-format-picker"_s), [&](QQuickItem *candidate) {
            if (candidate->objectName() == u"checklistOption"_s &&
                candidate->property("title").toString() == u"PNG images"_s)
                png = candidate;
        });
        click(png);
        QTRY_VERIFY(screenState()->isExporting());
        QTRY_VERIFY(!item(u"export-format-picker"_s));
        // The export action waits while the export runs.
        QVERIFY(!exportActionEnabled());
        QVERIFY(item(u"export-action"_s)->property("isLoading").toBool());
        shoot(u"song_export_exporting"_s);
        // Held until the share sheet answers; released only once the files reached it.
        QTRY_COMPARE(m_share->asked, 1);
        QVERIFY(screenState()->isExporting());
        QVERIFY(m_share->shares.isEmpty());
        Q_EMIT m_share->release();
        QTRY_VERIFY(!screenState()->isExporting());
        QCOMPARE(m_share->shares.size(), 1);
        QCOMPARE(m_share->shares.first().first().displayName, u"amazing_grace.png"_s);
        QVERIFY(exportActionEnabled());
    }

    void aFailedPrintSaysSo()
    {
        m_print->failure = u"no printer"_s;
        open({1280, 720}, sampleDocument(1, 1));
        screenState()->exportAs(int(SongExportFormat::print));
        QTRY_VERIFY(!screenState()->isExporting());
        // The job reached the printer before the failure came back, so the message is about
        // printing and not about building the PDF.
        QCOMPARE(m_print->jobs.size(), 1);
        QCOMPARE(container().notifier(appToastProvider).message(),
                 u"The song could not be printed. Please try again."_s);
    }

    void aFailedBuildShowsItsMessage()
    {
        m_failBuilds = true;
        // open() would wait for a preview without an error, so the steps are done by hand here.
        m_view->resize(1280, 720);
        m_opening = openSongExportPreview(container(), {sampleDocument(), SongExportOptions()});
        QTRY_VERIFY(item(u"pdf-preview-error"_s));
        QCOMPARE(screenState()->preview()->error(), u"The preview could not be made."_s);
        // A failed preview does not block exporting.
        QVERIFY(exportActionEnabled());
        shoot(u"song_export_failed_build"_s);
    }

    void aLongBuildShowsItsProgress()
    {
        m_view->resize(1280, 720);
        QTRY_COMPARE(root()->width(), 1280.0);
        m_opening = openSongExportPreview(container(), {sampleDocument(200, 2), {}});
        QTRY_VERIFY(screenState());
        QVERIFY(screenState()->preview()->building());
        // Progress stays hidden for the length of progressDelay, so short builds do not flash a
        // bar. The test moves the registry's clock past the delay instead of waiting for it.
        QVERIFY(!item(u"pdf-preview-progress"_s));
        m_registry->clock.advance(SongExportPreviewBuilder::progressDelay);
        QTRY_VERIFY(item(u"pdf-preview-progress"_s));
        QTRY_VERIFY(screenState()->preview()->progress() > 0.1);
        shoot(u"song_export_long_build"_s);
        // Two hundred songs can take longer than the default timeout of the QTRY macros.
        QTRY_VERIFY_WITH_TIMEOUT(!screenState()->preview()->building(), 20000);
        QVERIFY(!item(u"pdf-preview-progress"_s));
        // Only the pages in view are rendered.
        auto *pages = findItem(root(), u"pdf-preview-pages"_s);
        QTRY_VERIFY(pages->property("renderedPages").toInt() > 0);
        // Fewer than 5 of more than 100 pages are drawn, so memory and time follow the window and
        // not the document.
        QVERIFY(pages->property("renderedPages").toInt() < 5);
        QVERIFY(pages->property("pageCount").toInt() > 100);
    }

    void theSamplePageRendersAsItPrints()
    {
        open({1280, 720});
        auto *pages = findItem(root(), u"pdf-preview-pages"_s);
        QTRY_COMPARE(pages->property("pageWidth").toDouble(), 720.0);
        QTRY_VERIFY(pages->property("renderedPages").toInt() > 0);
        shoot(u"song_export_preview"_s);
        const QByteArray pdf = screenState()->preview()->pdf();
        const auto pngPages = QtPdfRasterizer().open(pdf, 180);
        const QImage first = QImage::fromData(pngPages->renderPng(0), "PNG");
        // An A4 page at 180 dots per inch is 180 / 72 = 2.5 pixels to the point: 595.28 * 2.5
        // gives 1488 and 841.89 * 2.5 gives 2105 after rounding.
        QCOMPARE(first.size(), QSize(1488, 2105));
        saveScreenshot(first, u"song_export_sample_page.png"_s);
    }
};

QTEST_MAIN(SongExportScreensTest)
#include "test_song_export_screens.moc"
