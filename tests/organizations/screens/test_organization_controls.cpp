/*
 * Opens the organisation controls of the gallery page and checks what they hand back to their
 * caller. init() builds a fresh registry and view before every test function and data row. A
 * control is opened by a function of the page's root object or by a click, and the page records
 * the outcome in its properties answered, lastResult and typeChanges. Because the controls react
 * over several event loop turns, the tests poll with the QTRY macros before they compare.
 * cleanup() destroys the view before the registry and then fails the test if a QML warning was
 * collected.
 */
#include "idle_frames.h"
#include "model_testers.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "screen_test_support.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// An option without a title adds an empty string instead of being skipped, so the list keeps one
// entry per visible option and the expected lists can hold QString() for the unnamed organisation.
QStringList optionTitles(QQuickItem *root)
{
    QStringList titles;
    for (QQuickItem *item : visibleItems(root, u"checklistOption"_s))
        titles.append(item->property("title").toString());
    return titles;
}

} // namespace

// The organisation filter, the destination selector and the type picker on the gallery
// page, offscreen, driven by mouse clicks.
class TestOrganizationControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    void init()
    {
        // Cleared before the view exists, so that warnings from loading the page count against the
        // test about to run.
        qmlWarnings().clear();
        m_registry = std::make_unique<TestRegistry>();
        m_view =
            showScreen(*m_registry->container,
                       QUrl(u"qrc:/Melodeck/Organizations/OrganizationsGallery.qml"_s), {900, 700});
        // If this fails, Qt Test skips the test function, so the tests can use m_view without
        // checking it.
        QVERIFY(m_view);
    }
    void cleanup()
    {
        // The view was built on the registry's container, so it goes first. Both go before the
        // comparison, which therefore also sees warnings raised during destruction.
        m_view.reset();
        m_registry.reset();
        // Comparing the joined text with an empty string, rather than checking a count, prints the
        // warnings themselves when it fails.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void filterDialogEntries_data()
    {
        QTest::addColumn<QVariant>("scope");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("screenshot");
        // Without All the list begins at Personal, whose id is -1. The trailing QString() is the
        // organisation that has no name.
        QTest::newRow("without all") << QVariant(-1) << QVariantMap{{u"includeAll"_s, false}}
                                     << QStringList{u"Personal"_s, u"St. Mary Choir"_s, QString()}
                                     << u"organization_filter_dialog_without_all.png"_s;
        // includeAll is left out here and All is still expected, so the entry is present by
        // default and falls back to the title "All".
        QTest::newRow("all without a label")
            << QVariant() << QVariantMap{{u"description"_s, u"Where the songbook is kept."_s}}
            << QStringList{u"All"_s, u"Personal"_s, u"St. Mary Choir"_s, QString()}
            << u"organization_filter_dialog.png"_s;
    }
    void filterDialogEntries()
    {
        QFETCH(QVariant, scope);
        QFETCH(QVariantMap, options);
        QFETCH(QStringList, titles);
        QFETCH(QString, screenshot);
        open("openFilterDialog", scope, options);
        QTRY_COMPARE(optionTitles(items()), titles);
        letTransitionsRun();
        saveScreenshot(m_view->grabWindow(), screenshot);
        // Closing answers nothing, not All.
        click(*m_view, findVisibleItem(items(), u"dialogCloseButton"_s));
        // Closing still counts as an answer. What tells it from picking All is lastResult: null or
        // invalid here, but a map holding a null organizationId when All is tapped.
        QTRY_VERIFY(scene()->property("answered").toBool());
        QVERIFY(!scene()->property("lastResult").isValid() ||
                scene()->property("lastResult").isNull());
        // The answer comes as the dialog starts to fade; it is gone once the fade ends.
        QTRY_VERIFY(!findVisibleItem(items(), u"organizationFilterDialog"_s));
    }

    void filterDialogAnswersTheTappedEntry_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariant>("organizationId");
        QTest::newRow("personal") << u"Personal"_s << QVariant(-1);
        QTest::newRow("organisation") << u"St. Mary Choir"_s << QVariant(7);
        QTest::newRow("all") << u"All"_s << QVariant::fromValue(nullptr);
    }
    void filterDialogAnswersTheTappedEntry()
    {
        QFETCH(QString, title);
        QFETCH(QVariant, organizationId);
        // The starting scope 9 is none of the ids the rows expect, so a dialog that merely echoed
        // its scope would fail every row.
        open("openFilterDialog", QVariant(9), {});
        QTRY_VERIFY(findVisibleWith(items(), "title", title));
        // A click is aimed at the place an item has at that moment, so the dialog must have
        // stopped moving first.
        letTransitionsRun();
        click(*m_view, findVisibleWith(items(), "title", title));
        QTRY_VERIFY(scene()->property("answered").toBool());
        const QVariantMap result = scene()->property("lastResult").toMap();
        // Reading a missing key of a const QVariantMap gives an invalid variant, which is null as
        // well. Without this check an answer lacking the key would pass for All.
        QVERIFY(result.contains(u"organizationId"_s));
        QCOMPARE(result[u"organizationId"_s].isNull(), organizationId.isNull());
        // toLongLong() evens out the number type, as JavaScript may hand an id back as an int or a
        // double. Null is kept out because it would convert to 0.
        if (!organizationId.isNull())
            QCOMPARE(result[u"organizationId"_s].toLongLong(), organizationId.toLongLong());
    }

    // The menu starts on the caller's scope and answers the pressed entry at once.
    void filterMenu()
    {
        click(*m_view, findVisibleItem(items(), u"menuAnchor"_s));
        QTRY_VERIFY(findVisibleWith(items(), "labelText", u"All libraries"_s));
        letTransitionsRun();
        saveScreenshot(m_view->grabWindow(), u"organization_filter_menu.png"_s);
        QVERIFY(findVisibleWith(items(), "labelText", u"St. Mary Choir"_s)
                    ->property("selected")
                    .toBool());
        click(*m_view, findVisibleWith(items(), "labelText", u"Personal"_s));
        QTRY_VERIFY(scene()->property("answered").toBool());
        QCOMPARE(scene()->property("lastResult").toMap()[u"organizationId"_s].toLongLong(), -1);
    }

    // Picking the type already chosen changes nothing; another one reaches the handler.
    void typeSelector()
    {
        saveScreenshot(m_view->grabWindow(), u"organization_selectors.png"_s);
        QQuickItem *selector = findVisibleItem(items(), u"gallerySelector"_s);
        // The picker opens over the page, so the selector item outlives it and the same pointer
        // serves for the second round below.
        click(*m_view, selector);
        QTRY_COMPARE(optionTitles(items()).size(), 7);
        letTransitionsRun();
        saveScreenshot(m_view->grabWindow(), u"organization_type_picker.png"_s);
        click(*m_view, findVisibleWith(items(), "title", u"Band"_s));
        QTRY_VERIFY(!findVisibleItem(items(), u"organizationTypePicker"_s));
        // The list is empty from the start, so a polling check would pass at once. Only waiting
        // first can catch a change that is reported late.
        proveNothingHappensFor(50);
        QCOMPARE(scene()->property("typeChanges").toList().size(), 0);

        click(*m_view, selector);
        QTRY_VERIFY(findVisibleWith(items(), "title", u"Choir"_s));
        letTransitionsRun();
        click(*m_view, findVisibleWith(items(), "title", u"Choir"_s));
        QTRY_COMPARE(scene()->property("typeChanges").toList().size(), 1);
        // The handler receives the type's value, CHOIR, while the label checked next shows its
        // readable name, Choir.
        QCOMPARE(scene()->property("typeChanges").toList().first().toString(), u"CHOIR"_s);
        QTRY_COMPARE(
            findVisibleItem(items(), u"organizationTypeLabel"_s)->property("text").toString(),
            u"Choir"_s);
    }

    // The home block: the placeholder while loading, then the cards in their order, then
    // the caller's empty state once there are none.
    void homeOrganizations()
    {
        QQuickItem *home = findVisibleItem(items(), u"galleryHomeOrganizations"_s);
        // The block's model keeps its invariants through the loads and empties below.
        const ModelTesters testers = testModelsUnder(home);
        // With no model found there would be nothing to watch, and the invariant checks would pass
        // without testing anything.
        QVERIFY(!testers.empty());
        QVERIFY(findVisibleItem(home, u"home-organizations-loading"_s));
        // The organisations are set before loading ends. The other way round, the block would
        // briefly be done loading with no organisations, which is the state that shows the empty
        // block.
        home->setProperty("organizations", scene()->property("sampleOrganizations"));
        home->setProperty("loading", false);
        QTRY_VERIFY(!findVisibleItem(home, u"home-organizations-loading"_s));
        QStringList names;
        for (QQuickItem *card : visibleItems(home, u"homeOrganizationName"_s))
            names.append(card->property("text").toString());
        QCOMPARE(names, (QStringList{u"St. Mary Choir"_s, QString()}));
        // Shown and hidden by fading, so it is its opacity on the way to the block that counts.
        const auto emptyShown = [home] {
            // Multiplies the opacities from the item up to, but not including, the home block: an
            // item at 1 inside a parent at 0 gives 0. An invisible step counts as 0 too, and
            // findItem is used because the block must also be found while hidden.
            qreal opacity = 1;
            for (QQuickItem *item = findItem(home, u"galleryHomeEmpty"_s); item && item != home;
                 item = item->parentItem())
                opacity *= item->isVisible() ? item->opacity() : 0;
            return opacity > 0;
        };
        QTRY_VERIFY(!emptyShown());
        letTransitionsRun();
        saveScreenshot(m_view->grabWindow(), u"home_organizations_list.png"_s);
        home->setProperty("organizations", QVariantList());
        QTRY_VERIFY(emptyShown());
    }

private:
    QQuickItem *scene() { return m_view->rootObject(); }
    // Searches start at the window's content item, which covers more than the page's root, so
    // dialogs and menus placed beside that root are found too.
    QQuickItem *items() { return m_view->contentItem(); }
    // Untyped QML functions take QVariant arguments, hence the map wrapped in one. Nothing is
    // returned here: the answer turns up later in the scene's properties.
    void open(const char *function, const QVariant &scope, const QVariantMap &options)
    {
        QMetaObject::invokeMethod(scene(), function, Q_ARG(QVariant, scope),
                                  Q_ARG(QVariant, QVariant(options)));
    }

    // Members are destroyed in reverse order, so declaring the registry first keeps it alive
    // longer than the view, as in cleanup().
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

// Q_OBJECT sits in a .cpp file, so the generated .moc has to be included at the end, after the
// class it describes.
QTEST_MAIN(TestOrganizationControls)
#include "test_organization_controls.moc"
