// The import's dialogs on a root navigator like the program's: the destination picker and
// the pasted-text dialog, driven by real clicks and keys.
#include "features/auth/presentation/root_navigator.h"
#include "features/song_import/application/import_dialogs.h"
#include "import_fixture.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QByteArray hostQml = navigatorHostQml("import Melodeck.SongImport\n", "");

// Fills in just the id and the name, the two values the picker tests compare.
OrganizationResponse organization(qint64 id, const QString &name)
{
    return OrganizationResponse({.id = id, .name = name});
}

} // namespace

// Each test gets its own container and window. It opens a dialog through pick() or askForText(),
// works it with mouse and keys, and waits until the answer appears in m_picked or m_entered.
class SongImportDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpScreenTests(); }

    void init()
    {
        // Warnings are collected across tests, so the list is emptied first; what cleanup() finds
        // then belongs to this test.
        qmlWarnings().clear();
        m_fixture = std::make_unique<ImportFixture>();
        m_view = showHostView(m_fixture->container(), hostQml, u"import_dialogs_host.qml"_s);
        QVERIFY(m_view);
        // The navigator needs the engine of the window just made, so this has to follow
        // showHostView() and come before a dialog is opened.
        m_fixture->container().read(rootNavigatorProvider)->setEngine(m_view->engine());
    }

    // The window goes before the container it was shown with. The warnings are compared last, so
    // that those raised while the window closes also fail the test.
    void cleanup()
    {
        m_view.reset();
        m_fixture.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // The tapped number is the place in the list from the top: 0 is "Personal", 2 the second
    // organization given, which has the id 1.
    void thePickerListsPersonalThenTheGivenOrder_data()
    {
        QTest::addColumn<int>("tapped");
        QTest::addColumn<std::optional<qint64>>("organizationId");
        QTest::addColumn<QString>("label");
        QTest::newRow("personal") << 0 << std::optional<qint64>() << u"Personal"_s;
        QTest::newRow("the second given") << 2 << std::optional<qint64>(1) << u"Alder Choir"_s;
    }

    void thePickerListsPersonalThenTheGivenOrder()
    {
        QFETCH(int, tapped);
        QFETCH(std::optional<qint64>, organizationId);
        QFETCH(QString, label);
        // Sorted neither by id nor by name, so a picker that put them in an order of its own would
        // fail.
        const QList<OrganizationResponse> given{organization(2, u"Birch Band"_s),
                                                organization(1, u"Alder Choir"_s)};
        auto task = pick(given);
        auto &picked = m_picked;
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songImportTargetPicker"_s));
        QList<QQuickItem *> options;
        // The options are collected anew on each try until all three are there: "Personal" and the
        // two given.
        QTRY_COMPARE((options = visibleOptions()).size(), 3);
        QStringList titles;
        for (QQuickItem *option : options)
            titles.append(option->property("title").toString());
        QCOMPARE(titles, QStringList({u"Personal"_s, u"Birch Band"_s, u"Alder Choir"_s}));
        for (QQuickItem *option : options)
            QVERIFY(!option->property("selected").toBool());
        if (tapped == 0)
            shoot(options.first(), u"song_import_target_picker"_s);

        // A click goes to a point in the window, so the option must have stopped moving before its
        // centre is worked out.
        QVERIFY(waitUntilStill(options.at(tapped)));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(options.at(tapped)));
        QTRY_VERIFY(picked.has_value());
        // The outer value says that the dialog has ended, the inner one that something was chosen.
        QVERIFY(picked->has_value());
        const SongImportTargetSelection &selection = **picked;
        QCOMPARE(selection.target.organizationId, organizationId);
        QCOMPARE(selection.organization.has_value(), organizationId.has_value());
        QCOMPARE(selection.label(), label);
    }

    void closingThePickerGivesNothing()
    {
        auto task = pick({});
        clickWhenShown(u"dialogCloseButton"_s);
        QTRY_VERIFY(m_picked.has_value());
        QVERIFY(!m_picked->has_value());
    }

    // The text comes back exactly as typed, line breaks and spaces included; closing gives
    // nothing.
    void theTextDialogGivesTheTextAsTyped()
    {
        QVERIFY(NavigatorImportActionView(m_fixture->container()).shown());
        auto task = askForText();
        auto &entered = m_entered;
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importTextDialog"_s));
        QQuickItem *field = findVisibleItem(m_view->contentItem(), u"importTextField"_s);
        QVERIFY(field);
        QVERIFY(waitUntilStill(field));
        // The field has the focus as the dialog opens.
        typeText(u" Amazing\n[G]grace "_s);
        // The spaces at both ends must survive here; trimming is left to the action that sends the
        // text.
        QTRY_COMPARE(field->property("text").toString(), u" Amazing\n[G]grace "_s);
        // Every line has room in the area, not only the first.
        const QList<QQuickItem *> inside = field->findChildren<QQuickItem *>();
        // The editing area inside the field is found by its class name, since the checks below
        // need its own height and line count.
        const auto area = std::find_if(inside.cbegin(), inside.cend(), [](QQuickItem *item) {
            return item->inherits("QQuickTextArea");
        });
        QVERIFY(area != inside.cend());
        // Half a pixel of tolerance takes up rounding in the layout.
        QTRY_VERIFY((*area)->height() + 0.5 >= (*area)->property("contentHeight").toReal());
        QVERIFY((*area)->property("lineCount").toInt() == 2);
        shoot(field, u"song_import_text_dialog"_s);
        clickWhenShown(u"dialogPrimaryButton"_s);
        QTRY_VERIFY(entered.has_value());
        QCOMPARE(*entered, std::optional<QString>(u" Amazing\n[G]grace "_s));

        entered.reset();
        auto again = askForText();
        clickWhenShown(u"dialogCloseButton"_s);
        QTRY_VERIFY(entered.has_value());
        QVERIFY(!entered->has_value());
    }

    // A song pasted into the field leaves "Start import" where it was: the field has the
    // room of its longest form from the start and scrolls beyond it.
    void pastingASongLeavesTheDialogInPlace()
    {
        QVERIFY(NavigatorImportActionView(m_fixture->container()).shown());
        auto task = askForText();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"importTextDialog"_s));
        QQuickItem *field = findVisibleItem(m_view->contentItem(), u"importTextField"_s);
        QVERIFY(field);
        QVERIFY(waitUntilStill(field));
        QQuickItem *start = findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s);
        QVERIFY(start);
        // Taken in scene coordinates, so a move of the dialog or of an item around the button
        // counts as well.
        const QPointF before = start->mapToScene(QPointF(0, 0));
        QStringList lines;
        for (int i = 1; i <= 24; ++i)
            lines.append(u"[G]Line %1 of the song"_s.arg(i));
        // Set in one step, as a paste would, instead of 24 lines of single key presses.
        field->setProperty("text", lines.join(u'\n'));
        QTRY_COMPARE(field->property("text").toString(), lines.join(u'\n'));
        // A layout change may come with an animation, so the position is compared only after the
        // button has come to rest.
        QVERIFY(waitUntilStill(start));
        QCOMPARE(start->mapToScene(QPointF(0, 0)), before);
        // Closes the dialog and waits for its answer, so the coroutine is done before cleanup()
        // takes the window away.
        clickWhenShown(u"dialogCloseButton"_s);
        QTRY_VERIFY(m_entered.has_value());
    }

private:
    // The dialogs' answers live in the test, so a failed check leaves nothing dangling.
    QCoro::Task<> pick(QList<OrganizationResponse> organizations)
    {
        m_picked.reset();
        auto showing = showSongImportTargetPicker(m_fixture->container(), std::move(organizations));
        // Assigning an empty answer still fills the outer optional. That is how a closed dialog
        // differs from one that is still open.
        m_picked = co_await showing;
    }
    QCoro::Task<> askForText()
    {
        m_entered.reset();
        // The view is a local of the coroutine, so it lives until the dialog has given its answer.
        NavigatorImportActionView view(m_fixture->container());
        auto showing = view.showImportTextDialog();
        m_entered = co_await showing;
    }

    // Walks the visual tree from the window's content and sorts the options by their height in the
    // scene. An index into the result is thus the place the user sees.
    QList<QQuickItem *> visibleOptions() const
    {
        QList<QQuickItem *> found;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == "checklistOption"_L1 && item->isVisible())
                found.append(item);
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                walk(child);
        };
        walk(m_view->contentItem());
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return found;
    }

    // Once the dialog has faded in and laid out what it shows.
    void shoot(QQuickItem *inside, const QString &name)
    {
        // An item's own opacity does not include the fade of the items around it, so the values
        // are multiplied up to the root. An opaque field in a dialog at 0.5 gives 0.5.
        const auto opacity = [inside] {
            qreal value = 1;
            for (QQuickItem *item = inside; item; item = item->parentItem())
                value *= item->opacity();
            return value;
        };
        QTRY_VERIFY(opacity() > 0.999);
        // Pending layout work is finished first; otherwise the picture could show items at old
        // places.
        QVERIFY(QQuickTest::qWaitForPolish(m_view.get()));
        saveScreenshot(m_view->grabWindow(), name + u".png"_s);
    }

    // The keys go to the window and so to whatever has the focus. Line breaks are sent as Return;
    // other characters must exist in Latin-1.
    void typeText(const QString &text)
    {
        for (const QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(m_view.get(), Qt::Key_Return);
            else
                QTest::keyClick(m_view.get(), c.toLatin1());
        }
    }

    // A failed check here leaves only this helper. The calling test goes on and then fails at its
    // own wait for the answer.
    void clickWhenShown(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = findVisibleItem(m_view->contentItem(), name)));
        QVERIFY(waitUntilStill(item));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
    }

    std::unique_ptr<ImportFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
    // Empty while the dialog is open, holding an empty value once it was closed, and holding a
    // selection once an option was tapped.
    std::optional<std::optional<SongImportTargetSelection>> m_picked;
    std::optional<std::optional<QString>> m_entered;
};

// Unlike the tests without windows, this one needs a GUI application.
QTEST_MAIN(SongImportDialogsTest)
#include "test_song_import_dialogs.moc"
