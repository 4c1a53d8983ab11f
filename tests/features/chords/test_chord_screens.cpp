/*
 * Drives the chord gallery page in a real view with key, mouse and input method events, and reads
 * results back from item properties and the highlight controller. init() builds a gate, a registry
 * whose catalogue provider is replaced by a gated one, and the view, in that order; cleanup()
 * takes them down in reverse and fails the test on collected QML warnings. The gate lets a test
 * hold the catalogue load back or make it fail. Pickers opened through the page's functions report
 * their outcome in its lastResult property.
 */
#include "chord_test_catalog.h"
#include <QScopeGuard>

#include "accessibility_settings.h"
#include "features/chords/chord_catalog_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/editing/chord_highlight_controller.h"
#include "features/chords/editing/chord_syntax_highlighter.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QCoroSignal>
#include <QInputMethodEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtQuickTest/quicktest.h>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// Holds the catalogue back while `held`, as a slow first load would.
class CatalogGate : public QObject
{
    Q_OBJECT
public:
    // Read when a build starts, so it has to be set before the page first asks for the catalogue.
    bool held = false;
    bool fails = false;
    // The flag is cleared before the signal, so a build that starts from now on does not wait for
    // a signal that has already passed. A build already waiting is resumed by the signal.
    void open()
    {
        held = false;
        emit opened();
    }
Q_SIGNALS:
    void opened();
};

// The provider override passes only a Ref, so the notifier finds the gate here. It is borrowed:
// m_gate owns the object, and init() sets the pointer before the registry exists.
CatalogGate *g_gate = nullptr;

// Replaces only the loading step of the real notifier, so the providers that depend on it run as
// usual on the test catalogue.
class GatedCatalog : public ChordCatalogNotifier
{
public:
    explicit GatedCatalog(Ref &ref) : ChordCatalogNotifier(ref) {}

protected:
    QCoro::Task<ChordCatalogSnapshotPtr> build() override
    {
        // Suspends without blocking, so the page goes on handling events while the catalogue is
        // loading.
        if (g_gate->held)
            co_await qCoro(g_gate, &CatalogGate::opened);
        // Checked after the wait. The exception travels through the task, which turns it into a
        // failed load for whoever awaits it.
        if (g_gate->fails)
            throw std::runtime_error("no catalogue");
        co_return std::make_shared<const ChordCatalogSnapshot>(
            ChordCatalogSnapshot{assetCatalog(), std::nullopt});
    }
};

} // namespace

// The chord editing field and the pickers on the gallery page, offscreen, driven by
// real key and mouse events.
class TestChordScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    // The collector stays installed until the last test, because cleanup() reads its list after
    // each one.
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    void init()
    {
        // Cleared first, so warnings raised while the page loads count against this test.
        qmlWarnings().clear();
        m_gate = std::make_unique<CatalogGate>();
        g_gate = m_gate.get();
        // The name of the running test sets the gate: "Loading" in it holds the catalogue back,
        // "Fails" makes the build throw. Renaming a test can therefore change what it runs
        // against; the match is case-sensitive.
        const QByteArray test(QTest::currentTestFunction());
        m_gate->held = test.contains("Loading");
        m_gate->fails = test.contains("Fails");
        // The override hands this container the gated notifier, so the page loads its catalogue
        // through the gate set up above.
        m_registry = std::make_unique<TestRegistry>(
            std::vector<Override>{chordCatalogProvider.overrideWith(
                [](Ref &ref) { return std::make_unique<GatedCatalog>(ref); })},
            [](int, std::exception_ptr) { return std::optional<Milliseconds>(); });
        m_view = showScreen(*m_registry->container,
                            QUrl(u"qrc:/Melodeck/Chords/ChordsGallery.qml"_s), {1000, 760});
        QVERIFY(m_view);
        // Waits until the parser is ready, so tests can use chords at once. With the gate held or
        // failing no value would come and the wait would time out.
        if (!m_gate->held && !m_gate->fails)
            QTRY_VERIFY(m_registry->container->read(catalogChordParserProvider).hasValue());
    }
    void cleanup()
    {
        // The view goes first because its page uses the container, then the registry, whose
        // notifier may still be waiting on the gate. The warnings are compared last, so those
        // raised during teardown count too.
        m_view.reset();
        m_registry.reset();
        m_gate.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void highlightsSectionValidAndBadTokens()
    {
        // Without a session there is no notation to judge tokens by, so the test stops here if
        // attaching fails.
        QVERIFY(controller()->attachCatalogSession(u"standard"_s, u"shorthand"_s));
        const QString text = editorText();
        QCOMPARE(kindAt(text.indexOf(u"[Verse]"_s)), u"section"_s);
        QCOMPARE(kindAt(text.indexOf(u"[D/F#]"_s)), u"valid"_s);
        QCOMPARE(kindAt(text.indexOf(u"[Xq]"_s)), u"bad"_s);
        // H is a note name in the German system only; under the standard names attached above, Hm7
        // is unreadable.
        QCOMPARE(kindAt(text.indexOf(u"[Hm7]"_s)), u"bad"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"chords_gallery.png"_s);
    }

    void highlighterLeavesItsDocumentWhenDestroyed()
    {
        // Leaving the document clears the painted formats, which the document reports as a
        // change; the highlighter's own part is destroyed by then and must not hear it (the
        // sanitizer run's vptr check fails here otherwise).
        QTextDocument document(u"[Am] la [C]"_s);
        document.documentLayout(); // a laid-out document reports its changes, as in a text field
        const ChordSyntaxHighlighter::Classify classify = [](const QString &) {
            return QList<ChordTokenHighlight>{{0, 4, ChordTokenKind::Valid, {}},
                                              {8, 11, ChordTokenKind::Bad, {}}};
        };
        auto highlighter = std::make_unique<ChordSyntaxHighlighter>(&document, classify);
        highlighter->restyle(true);
        // Checked without returning to the event loop, so restyle(true) must have painted before
        // it returned.
        QVERIFY(!document.firstBlock().layout()->formats().isEmpty());
        // The document outlives its highlighter here, which is the order under test: the formats
        // must go and the text must stay.
        highlighter.reset();
        QVERIFY(document.firstBlock().layout()->formats().isEmpty());
        QCOMPARE(document.toPlainText(), u"[Am] la [C]"_s);
    }

    void editorReconcilesKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<QString>("keys"); // "backspace", "delete", "cut" or text to type
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("cursor");

        // The caret at 3 is just after the [, and removing that alone would break the token, so
        // neither text nor caret changes.
        QTest::newRow("backspace on [ of a token with text")
            << u"x [Am] y"_s << 3 << 3 << u"backspace"_s << u"x [Am] y"_s << 3;
        // With nothing between the brackets both go at once, leaving two spaces and the caret at
        // 2.
        QTest::newRow("backspace on [ of an empty pair")
            << u"x [] y"_s << 3 << 3 << u"backspace"_s << u"x  y"_s << 2;
        // The bracket stays and the character before it goes: m is removed, and the caret lands at
        // 2, in front of the ].
        QTest::newRow("backspace on ] of [Am]")
            << u"[Am] y"_s << 4 << 4 << u"backspace"_s << u"[A] y"_s << 2;
        // There is no character inside to remove, so the caret just steps over the ], from 3 to 2.
        QTest::newRow("backspace on ] of []")
            << u"a[]"_s << 3 << 3 << u"backspace"_s << u"a[]"_s << 2;
        QTest::newRow("delete on [ of a token with text")
            << u"[Am] y"_s << 0 << 0 << u"delete"_s << u"[Am] y"_s << 0;
        // The caret at 3 is in front of the ]. Delete spares the bracket and takes the m before
        // it, as backspace does from the other side.
        QTest::newRow("delete on ] of [Am]")
            << u"[Am] y"_s << 3 << 3 << u"delete"_s << u"[A] y"_s << 2;
        // The selection from 2 to 3 holds just the [. The cut is undone and the caret ends behind
        // the bracket.
        QTest::newRow("cut of one [") << u"x [Am]"_s << 2 << 3 << u"cut"_s << u"x [Am]"_s << 3;
        // Positions 1 to 5 hold the space and the whole token, so no half pair is left behind.
        QTest::newRow("deleting several units is never refused")
            << u"x [Am] y"_s << 1 << 6 << u"delete"_s << u"x y"_s << 1;
        // A typed [ brings its ] along and the caret stays between them, at 2.
        QTest::newRow("[ outside brackets") << u"ab"_s << 1 << 1 << u"["_s << u"a[]b"_s << 2;
        // The caret already stands behind an unclosed [, so the new one is not given a partner.
        QTest::newRow("[ inside an open bracket")
            << u"[A b"_s << 2 << 2 << u"["_s << u"[A[ b"_s << 3;
        QTest::newRow("plain typing") << u"[A]"_s << 2 << 2 << u"m"_s << u"[Am]"_s << 3;
    }
    void editorReconcilesKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionEnd);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, cursor);
        QQuickItem *field = editor();
        // The text is replaced before selecting, since the row's positions refer to this text.
        controller()->replaceDocument(text);
        field->forceActiveFocus();
        // Equal start and end select nothing and just place the caret.
        QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(int, selectionStart),
                                          Q_ARG(int, selectionEnd)));
        // The controller must know the selection before the key arrives, as the outcome depends on
        // what was selected.
        QCOMPARE(controller()->selectionStart(), selectionStart);
        QCOMPARE(controller()->selectionEnd(), selectionEnd);
        if (keys == u"backspace"_s)
            QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        else if (keys == u"delete"_s)
            QTest::keyClick(m_view.get(), Qt::Key_Delete);
        else if (keys == u"cut"_s)
            QTest::keySequence(m_view.get(), QKeySequence::Cut);
        else
            typeText(keys);
        QTRY_COMPARE(editorText(), expected);
        QTRY_COMPARE(field->property("cursorPosition").toInt(), cursor);
        // The field and the controller have to agree once the correction is done.
        QCOMPARE(controller()->text(), expected);
    }

    void composingTextPassesUntouched()
    {
        QQuickItem *field = editor();
        controller()->replaceDocument(u"ab"_s);
        field->forceActiveFocus();
        field->setProperty("cursorPosition", 1);
        // Commits a [ while "k" is still being composed. A typed bracket would have given a[]b;
        // here the text stays exactly as the input method wrote it.
        QInputMethodEvent composing(u"k"_s, {});
        composing.setCommitString(u"["_s);
        QCoreApplication::sendEvent(field, &composing);
        QCOMPARE(editorText(), u"a[b"_s);
        // An empty event ends the composition. The bracket must not be completed afterwards
        // either.
        QInputMethodEvent done;
        QCoreApplication::sendEvent(field, &done);
        QCOMPARE(editorText(), u"a[b"_s);
    }

    void movesTheChordAtTheCaret()
    {
        QQuickItem *field = editor();
        controller()->replaceDocument(u"[C][Am] x\n[G]"_s);
        // Position 5 lies inside [Am], between A and m. The chord jumps over [C] and the caret
        // keeps its place within it: 5 - 3 = 2 from the start of the token, now at 0.
        field->setProperty("cursorPosition", 5);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findItem(root(), u"moveChordLeft"_s)));
        QTRY_COMPARE(editorText(), u"[Am][C] x\n[G]"_s);
        QTRY_COMPARE(field->property("cursorPosition").toInt(), 2);
        // At the line's start it stays.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findItem(root(), u"moveChordLeft"_s)));
        QCOMPARE(editorText(), u"[Am][C] x\n[G]"_s);
        // The offset counts in the text before the move: 9 is the line break after x, so the chord
        // lands at the end of its own line.
        controller()->moveChordToOffset(9);
        QTRY_COMPARE(editorText(), u"[C] x[Am]\n[G]"_s);
    }

    void rejectedTokensStayRedUntilTheTextChanges()
    {
        QVERIFY(controller()->attachCatalogSession(u"standard"_s, u"shorthand"_s));
        controller()->replaceDocument(u"[Am] la [C]"_s);
        // 8 is where [C] starts. The catalogue can read the chord, but the reported issue
        // outweighs that.
        controller()->setServerIssueStarts({8});
        QCOMPARE(kindAt(8), u"bad"_s);
        QCOMPARE(kindAt(0), u"valid"_s);
        QQuickItem *field = editor();
        field->forceActiveFocus();
        // Typing at 7 pushes [C] from 8 to 9. The reported starts are dropped altogether and not
        // shifted, so the chord is valid again at its new place.
        field->setProperty("cursorPosition", 7);
        typeText(u"a"_s);
        QCOMPARE(controller()->serverIssueStarts(), QVariantList());
        QCOMPARE(kindAt(9), u"valid"_s);
        // A structure problem marks only what it covers: delete "D]" of the last line and the
        // chords before the unclosed bracket stay as they were.
        controller()->replaceDocument(u"[Am] la [C]\n[D]"_s);
        QCOMPARE(kindAt(0), u"valid"_s);
        QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(int, 13), Q_ARG(int, 15)));
        QTest::keyClick(m_view.get(), Qt::Key_Delete);
        QTRY_COMPARE(editorText(), u"[Am] la [C]\n["_s);
        QCOMPARE(kindAt(0), u"valid"_s);
        // 9 is the C inside the token that starts at 8: the kind is found from a position within a
        // token, too.
        QCOMPARE(kindAt(9), u"valid"_s);
    }

    void advancedPickerBuildsAChord()
    {
        // Window and page both grow, because the clicks below go to scene positions and the picker
        // gains sections as choices are made.
        m_view->resize(1000, 1100);
        root()->setProperty("height", 1100);
        QVERIFY(QMetaObject::invokeMethod(root(), "openAdvancedPicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"chip_family_power"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QQuickItem *insert = findVisibleItem(scene(), u"dialogPrimaryButton"_s);
        QVERIFY(insert);
        // There is nothing to insert until a chord family is chosen.
        QCOMPARE(insert->isEnabled(), false);

        click(u"chip_family_power"_s);
        QCOMPARE(insert->isEnabled(), true);
        // No root was clicked, so the C in the label is the root the picker starts with.
        QCOMPARE(insert->property("label").toString(), u"Insert C5"_s);
        QQuickItem *extension = findItem(scene(), u"extensionSection"_s);
        QCOMPARE(extension->property("shown").toBool(), false);

        click(u"chip_family_dominant"_s);
        click(u"chip_root_Bb"_s);
        // D is a chord tone of Bb7, so its bass chip appears once the root has changed.
        QTRY_VERIFY(findVisibleItem(scene(), u"chip_bass_D"_s));
        // Waits until both sections are fully open, as chips still on the move could be missed by
        // a click.
        QTRY_COMPARE(findItem(scene(), u"alterationSection"_s)->property("t").toDouble(), 1.0);
        QTRY_COMPARE(findItem(scene(), u"bassSection"_s)->property("t").toDouble(), 1.0);
        click(u"chip_alteration_b5"_s);
        click(u"chip_alteration_#5"_s); // conflicts: nothing changes
        click(u"chip_bass_D"_s);
        QCOMPARE(insert->property("label").toString(), u"Insert Bb7b5/D"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"advanced_chord_picker.png"_s);
        click(u"chip_bass_D"_s); // the chosen bass again removes it
        QCOMPARE(insert->property("label").toString(), u"Insert Bb7b5"_s);

        // The caret decides where the chord goes: at 0 it lands in front of the [Verse] that opens
        // the page's text.
        editor()->setProperty("cursorPosition", 0);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(insert));
        QTRY_COMPARE(root()->property("lastResult").toString(), u"[Bb7b5]"_s);
        QTRY_VERIFY(editorText().startsWith(u"[Bb7b5][Verse]"_s));
    }

    void advancedPickerSectionsAppearAtOnceUnderReducedMotion()
    {
        // The setting reaches the page through a provider, so wait for that to change before
        // opening the picker.
        m_registry->desktopAccessibility->set({true, 1.0});
        QTRY_VERIFY(m_registry->container->read(reducedMotionProvider));
        QVERIFY(QMetaObject::invokeMethod(root(), "openAdvancedPicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"chip_family_major"_s));
        // With no family chosen the section must stay shut, even when given time to open.
        proveNothingHappensFor(200);
        QQuickItem *extension = findItem(scene(), u"extensionSection"_s);
        QCOMPARE(extension->property("t").toDouble(), 0.0);
        click(u"chip_family_major"_s);
        // Compared once, with no retry: an animated section would still be on its way here.
        QCOMPARE(extension->property("t").toDouble(), 1.0);
        QQuickItem *reset = findVisibleItem(scene(), u"chordReset"_s);
        QVERIFY(reset);
        QCOMPARE(reset->property("label").toString(), u"Reset"_s);
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        // The translator is shared by the whole process, so English must come back even when a
        // comparison below leaves the test early; other tests compare English labels.
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        QCOMPARE(reset->property("label").toString(), Tr::t(u"common.reset"_s));
        // The literal proves that German text was really loaded. The comparison above would also
        // hold if both sides fell back to the same English word.
        QCOMPARE(reset->property("label").toString(), u"Zurücksetzen"_s);
    }

    void advancedPickerWithAnUnknownProfileShowsOnlyTheNotice()
    {
        // No catalogue entry has this name, so the picker has no note names to offer and shows
        // neither roots nor an insert button.
        root()->setProperty("notationSystem", u"solfege"_s);
        QVERIFY(QMetaObject::invokeMethod(root(), "openAdvancedPicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"notationUnavailable"_s));
        QCOMPARE(findVisibleItem(scene(), u"notationUnavailable"_s)->property("text").toString(),
                 u"This chord notation is not available yet. Please try again later."_s);
        QVERIFY(!findVisibleItem(scene(), u"chip_root_C"_s));
        QVERIFY(!findVisibleItem(scene(), u"dialogPrimaryButton"_s));
    }

    void notationLabelAndPickerWaitForLoading()
    {
        root()->setProperty("notationSystem", u"german"_s);
        QQuickItem *systemButton = findItem(root(), u"systemButton"_s);
        // While the catalogue is loading the button can show only the bare id; the readable name
        // replaces it after the gate opens.
        QCOMPARE(systemButton->property("label").toString(), u"Note names: german"_s);
        QVERIFY(QMetaObject::invokeMethod(root(), "openNotationPicker", Q_ARG(QVariant, false),
                                          Q_ARG(QVariant, QVariant::fromValue(systemButton))));
        // The picker has been asked for but waits for the catalogue, so no options may show yet.
        proveNothingHappensFor(50);
        QVERIFY(!findVisibleItem(scene(), u"checklistOption"_s));

        m_gate->open();
        QTRY_COMPARE(systemButton->property("label").toString(), u"Note names: German names (H)"_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"checklistOption"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"notation_picker.png"_s);
        // The options share one object name, so the wanted one is found by its title.
        QQuickItem *standard = nullptr;
        visitItems(scene(), [&](QQuickItem *item) {
            if (item->objectName() == u"checklistOption"_s &&
                item->property("title").toString() == u"Standard names (B)"_s)
                standard = item;
        });
        QVERIFY(standard);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(standard));
        // The picker returns the id of the system, not the title that was clicked.
        QTRY_COMPARE(root()->property("lastResult").toString(), u"standard"_s);
        QCOMPARE(systemButton->property("label").toString(), u"Note names: Standard names (B)"_s);
    }

    void notationPickerShowsNothingOnceItsViewHasGoneAfterLoading()
    {
        QQuickItem *styleButton = findItem(root(), u"styleButton"_s);
        QVERIFY(QMetaObject::invokeMethod(root(), "openNotationPicker", Q_ARG(QVariant, true),
                                          Q_ARG(QVariant, QVariant::fromValue(styleButton))));
        // The button the picker was opened from disappears during the wait. When the load ends the
        // request is dropped and reported as dismissed.
        styleButton->setVisible(false);
        m_gate->open();
        QTRY_COMPARE(root()->property("lastResult").toString(), u"dismissed"_s);
        proveNothingHappensFor(50);
        QVERIFY(!findVisibleItem(scene(), u"checklistOption"_s));
    }

    void notationPickerShowsAnErrorWhenTheCatalogueFails()
    {
        QQuickItem *styleButton = findItem(root(), u"styleButton"_s);
        QVERIFY(QMetaObject::invokeMethod(root(), "openNotationPicker", Q_ARG(QVariant, true),
                                          Q_ARG(QVariant, QVariant::fromValue(styleButton))));
        // A failed load ends the request like a dismissal, and the toast tells the user why
        // nothing opened.
        QTRY_COMPARE(root()->property("lastResult").toString(), u"dismissed"_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"toastMessage"_s));
        QCOMPARE(findVisibleItem(scene(), u"toastMessage"_s)->property("text").toString(),
                 u"Something went wrong. Please try again."_s);
        QVERIFY(!findVisibleItem(scene(), u"checklistOption"_s));
    }

    void keyPickerAsPanelAndSheet()
    {
        QVERIFY(QMetaObject::invokeMethod(root(), "openKeyPicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicPickerPanel"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"key_picker_panel.png"_s);
        // Saved without a choice, so the result is the key the page opened the picker with.
        click(u"pickerSave"_s);
        QTRY_COMPARE(root()->property("lastResult").toString(), u"Eb"_s);

        // At this width the same call opens a sheet in place of the panel.
        narrow();
        QVERIFY(QMetaObject::invokeMethod(root(), "openKeyPicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicPickerSheet"_s));
        QVERIFY(!findVisibleItem(scene(), u"musicPickerPanel"_s));
        QVERIFY(waitUntilSettled(*m_view)); // the sheet slides in
        click(u"musicChoice_G"_s);
        // Segment 2 of 3 is the sharp and, below, segment 1 of 2 is minor, so G becomes G#m.
        clickSegment(u"keyAccidental"_s, 2, 3);
        clickSegment(u"keyMode"_s, 1, 2);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"key_picker_sheet.png"_s);
        click(u"pickerSave"_s);
        QTRY_COMPARE(root()->property("lastResult").toString(), u"G#m"_s);

        QVERIFY(QMetaObject::invokeMethod(root(), "openKeyPicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicPickerSheetClose"_s));
        QVERIFY(waitUntilSettled(*m_view));
        click(u"musicPickerSheetClose"_s);
        QTRY_COMPARE(root()->property("lastResult").toString(), u"dismissed"_s);
    }

    void dismissingThePanelGivesNoValue()
    {
        QVERIFY(QMetaObject::invokeMethod(root(), "openKeyPicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicPickerPanel"_s));
        QVERIFY(waitUntilSettled(*m_view));
        // A point near the lower right corner of the 1000 by 760 window, outside the panel.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(980, 740));
        QTRY_COMPARE(root()->property("lastResult").toString(), u"dismissed"_s);
    }

    void rangePickerAsPanelAndSheet()
    {
        // Eb3 and D#3 are the same pitch, so this is a range of one tone: valid, and returned in
        // the spelling it came in.
        root()->setProperty("rangeLow", u"Eb3"_s);
        root()->setProperty("rangeHigh", u"D#3"_s);
        QVERIFY(QMetaObject::invokeMethod(root(), "openRangePicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicPickerPanel"_s));
        QVERIFY(!findVisibleItem(scene(), u"rangeInvalid"_s));
        click(u"pickerSave"_s);
        QTRY_COMPARE(root()->property("lastResult").toString(), u"Eb3-D#3"_s);

        // X9 cannot be read and counts as C4, which lies above B3. The range is upside down, so
        // the notice shows and saving is blocked.
        root()->setProperty("rangeLow", u"X9"_s);
        root()->setProperty("rangeHigh", u"B3"_s);
        QVERIFY(QMetaObject::invokeMethod(root(), "openRangePicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"rangeInvalid"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"range_picker_panel.png"_s);
        QCOMPARE(findVisibleItem(scene(), u"pickerSave"_s)->isEnabled(), false);
        // Switching to the high side keeps the low tone (C4 from the unreadable text).
        clickSegment(u"rangeSide"_s, 1, 2);
        // Note and octave are picked separately; with both set the high tone is E5, above C4, and
        // the range becomes valid.
        click(u"musicChoice_E"_s);
        click(u"musicChoice_5"_s);
        QTRY_VERIFY(!findVisibleItem(scene(), u"rangeInvalid"_s));
        click(u"pickerSave"_s);
        QTRY_COMPARE(root()->property("lastResult").toString(), u"C4-E5"_s);

        narrow();
        QVERIFY(QMetaObject::invokeMethod(root(), "openRangePicker"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicPickerSheet"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"range_picker_sheet.png"_s);
    }

    void transposePickerReportsAtOnce()
    {
        click(u"musicChoice_E"_s);
        // The report reads steps, whether flats are used, and key. It changes on the click itself,
        // with no save.
        QTRY_COMPARE(root()->property("transposeReport").toString(), u"2,false,E"_s);
        QQuickItem *picker = findItem(root(), u"transposePicker"_s);
        // From G, B is 4 steps up; the flat segment, 0 of 3, then lowers it to Bb: 3 steps, with
        // flats.
        picker->setProperty("originalKey", u"G"_s);
        root()->setProperty("shownKey", u"G"_s);
        click(u"musicChoice_B"_s);
        clickSegment(u"transposeAccidental"_s, 0, 3);
        QTRY_COMPARE(root()->property("transposeReport").toString(), u"3,true,Bb"_s);

        QVERIFY(QMetaObject::invokeMethod(root(), "openTransposePanel"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicPickerPanel"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"transpose_picker_panel.png"_s);
        // Shown in a flat key, a note still picks the key its label names.
        click(u"musicChoice_D"_s);
        // A count of 0 for D shows that the panel measures from D, while the picker on the page
        // now measures from G.
        QTRY_COMPARE(root()->property("transposeReport").toString(), u"0,false,D"_s);
        // Escape closes the panel as a dismissal, although its choice has already been reported.
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_COMPARE(root()->property("lastResult").toString(), u"dismissed"_s);

        narrow();
        QVERIFY(QMetaObject::invokeMethod(root(), "openTransposePanel"));
        QTRY_VERIFY(findVisibleItem(scene(), u"musicPickerSheet"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"transpose_picker_sheet.png"_s);
    }

    void choiceGridWithoutSelectionStillReportsPresses()
    {
        QQmlComponent component(m_view->engine());
        // pressed starts at -2, a value no press can report and different from the -1 that means
        // no selection.
        component.setData(
            "import QtQuick\nimport Melodeck.Chords\n"
            "MusicChoiceGrid { width: 348; labels: ['1', '2', '3']; selectedIndex: -1;"
            " property int pressed: -2; handler: index => pressed = index }",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *grid = qobject_cast<QQuickItem *>(object.get());
        // The grid must be in the scene to receive the click. This sets the visual parent only;
        // the unique_ptr still owns the object and destroys it before the view goes.
        grid->setParentItem(root());
        QQuickItem *second = findItem(grid, u"musicChoice_2"_s);
        QVERIFY(second);
        visitItems(grid, [](QQuickItem *item) {
            if (item->objectName().startsWith(u"musicChoice_"_s))
                QCOMPARE(item->property("selected").toBool(), false);
        });
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(second));
        // Indices count from 0, so the item labelled 2 reports 1.
        QCOMPARE(grid->property("pressed").toInt(), 1);
    }

private:
    // Sends one key click per character. A line break becomes Return, and the other characters
    // have to be in Latin-1, since toLatin1() gives 0 for the rest.
    void typeText(const QString &text)
    {
        for (QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(m_view.get(), Qt::Key_Return);
            else
                QTest::keyClick(m_view.get(), c.toLatin1());
        }
    }
    // In the open picker panel or sheet when there is one, else anywhere.
    void click(const QString &name)
    {
        // The page's own transpose picker uses names such as musicChoice_E as well, so an open
        // panel or sheet has to be searched first.
        QQuickItem *scope = findVisibleItem(scene(), u"musicPickerPanel"_s);
        if (!scope)
            scope = findVisibleItem(scene(), u"musicPickerSheet"_s);
        // Rebuilt chips are laid out on the next polish: until then they share one place.
        QVERIFY(QQuickTest::qWaitForPolish(m_view.get()));
        QQuickItem *item = findVisibleItem(scope ? scope : scene(), name);
        QVERIFY2(item, qPrintable(name));
        // The click point is worked out from the item's position, so the item must have stopped
        // moving.
        QVERIFY(waitUntilStill(item));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
        // Lets whatever the click rebuilt be laid out before the caller looks at it.
        QVERIFY(QQuickTest::qWaitForPolish(m_view.get()));
    }
    // The segment `index` of `count` of a sliding segmented control.
    void clickSegment(const QString &name, int index, int count)
    {
        QQuickItem *control = findVisibleItem(scene(), name);
        QVERIFY2(control, qPrintable(name));
        // The control has a 4 pixel margin at either side. At a width of 308 with 3 segments each
        // is 100 wide, and index 2 is clicked at 4 + 100 * 2.5 = 254.
        const double segment = (control->width() - 8) / count;
        QTest::mouseClick(
            m_view.get(), Qt::LeftButton, {},
            control->mapToScene(QPointF(4 + segment * (index + 0.5), control->height() / 2))
                .toPoint());
    }
    void narrow()
    {
        // The page's width is set along with the window's, and the wait lets the new layout finish
        // before a picker is opened.
        root()->setProperty("width", 600);
        m_view->resize(600, 760);
        QVERIFY(waitUntilSettled(*m_view));
    }
    QQuickItem *root() const { return m_view->rootObject(); }
    // The window's content item, which contains the page and also what is shown outside it, so
    // pickers, dialogs and toasts are looked up from here.
    QQuickItem *scene() const { return m_view->contentItem(); }
    QQuickItem *editor() const { return findItem(root(), u"chordEditor"_s); }
    // Read from the field at each call and not owned; it is gone once the view is reset.
    ChordHighlightController *controller() const
    {
        return editor()->property("controller").value<ChordHighlightController *>();
    }
    QString editorText() const { return editor()->property("text").toString(); }
    QString kindAt(qsizetype position) const { return controller()->tokenKindAt(int(position)); }

    // Members are destroyed from last to first, which gives the same order as cleanup(): view,
    // registry, gate.
    std::unique_ptr<CatalogGate> m_gate;
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

// The view needs a full GUI application, unlike tests of plain functions. The .moc include covers
// both Q_OBJECT classes declared in this source file.
QTEST_MAIN(TestChordScreens)
#include "test_chord_screens.moc"
