/*
 * Drives the accent colour dialog and the about panel with real mouse clicks in a view, then
 * checks the results in the container, the fake service and the fake link opener. Each test builds
 * its own fixture, so no settings or requests carry over. Appearing items are polled with QTRY
 * checks, while the settings debounce runs only when a test advances the registry's clock. QML
 * warnings are collected for each test and fail it.
 */
#include "account_screen_fixture.h"
#include "features/account/ports/app_update_port.h"
#include "screen_test_case.h"
#include "theme/app_button_theme.h"

#include <QDir>
#include <QFile>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr QSize kLarge{1100, 900};

// Null when the dialog is not on show, so callers check it before use. The form belongs to the
// dialog; fetch it again for each dialog opened.
QObject *accentForm(AccountScreenFixture &f)
{
    QQuickItem *dialog = f.item(u"accentColorDialog"_s);
    return dialog ? dialog->property("form").value<QObject *>() : nullptr;
}

void pressAt(QQuickView &view, QQuickItem *item, QPointF local)
{
    // Maps the item's own coordinates to the window's and rounds them to whole pixels.
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(local).toPoint());
}

} // namespace

// The accent colour dialog and the about panel, headless.
class AccountPanelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests();
        registerAccountQmlHolders();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init() { qmlWarnings().clear(); }
    // Joining the warnings into one string makes a failure print their text rather than just a
    // count.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    // The accent tile opens the dialog; the square edits the first stop and the second
    // follows; Save makes the pair the app's accent and sends it 700 ms later, once.
    void anAccentIsSavedOnce()
    {
        AccountScreenFixture f(kLarge);
        f.push(u"SettingsScreen"_s);
        QTRY_VERIFY(f.item(u"accentTile"_s));
        f.tap(u"accentTile"_s);
        QTRY_VERIFY(f.item(u"accentColorDialog"_s));
        // Clicks go to positions in the window, so the dialog has to stand still before the square
        // is pressed.
        f.letTransitionsRun();
        f.shot(u"account_accent_dialog.png"_s);
        QObject *form = accentForm(f);
        QVERIFY(form);
        // The top-right corner of the square: full saturation, value 1.
        QQuickItem *square = f.item(u"saturationValuePicker"_s);
        // One pixel in from the corner keeps the press inside the square. The colour can then fall
        // just short of the extremes, so saturation is checked against 0.99 and value after
        // rounding to whole per cent.
        pressAt(f.view, square, {square->width() - 1, 1});
        const QColor primary = form->property("primary").value<QColor>();
        QCOMPARE(qRound(primary.valueF() * 100), 100);
        QVERIFY(primary.hsvSaturationF() > 0.99);
        QCOMPARE(form->property("linked").toBool(), true);
        // Both colours are copied out before saving, because they are compared after the dialog
        // and its form have gone.
        const QColor secondary = form->property("secondary").value<QColor>();
        QCOMPARE(qRound(secondary.hsvSaturationF() * 100), 62);
        QMetaObject::invokeMethod(form, "save");
        // The second call comes before the event loop runs again, like a double click on Save; the
        // single PATCH counted below shows that it adds no request.
        QMetaObject::invokeMethod(form, "save");
        QTRY_VERIFY(!f.item(u"accentColorDialog"_s));
        const ButtonThemeColors accent = f.container().read(buttonThemeProvider);
        QCOMPARE(accent.primary, primary);
        QCOMPARE(accent.secondary, secondary);
        f.registry.clock.advance(700ms);
        QTRY_COMPARE(f.service.count(u"PATCH"_s, u"/user/me/app-settings"_s), 1);
        // Compares the whole body, so an extra key would fail too. The theme is sent as a JSON
        // string in its storage form.
        QCOMPARE(dumped(f.service.requests(u"PATCH"_s, u"/user/me/app-settings"_s).first().json()),
                 u"{\"app_theme_index\":\""_s + appButtonThemeStorageValue(accent) + u"\"}"_s);
    }

    void closingTheDialogChangesNothing()
    {
        AccountScreenFixture f(kLarge);
        const ButtonThemeColors before = f.container().read(buttonThemeProvider);
        f.openDialog(u"AccentColorDialog"_s);
        QTRY_VERIFY(f.item(u"accentColorDialog"_s));
        f.letTransitionsRun();
        // Swap and generate alter the colours in the open dialog; closing it must leave the stored
        // theme as it was read above.
        f.tap(u"accentSwapButton"_s);
        f.tap(u"accentGenerateButton"_s);
        f.tap(u"dialogCloseButton"_s);
        QTRY_VERIFY(f.answered());
        QCOMPARE(f.container().read(buttonThemeProvider), before);
        // Two seconds is well past the 700 ms debounce, so a patch left waiting would have been
        // sent by now.
        f.registry.clock.advance(2s);
        f.registry.settle();
        QCOMPARE(f.service.count(u"PATCH"_s, u"/user/me/app-settings"_s), 0);
    }

    // A save that cannot be stored says so and offers Save again.
    void aFailedSaveEnablesSaveAgain()
    {
        AccountScreenFixture f(kLarge);
        f.openDialog(u"AccentColorDialog"_s);
        QTRY_VERIFY(f.item(u"accentColorDialog"_s));
        f.letTransitionsRun();
        const QString path = f.registry.preferences->path();
        QVERIFY(QFile::remove(path));
        // A directory in place of the preferences file makes writing that file fail, which is how
        // the test forces the save to go wrong.
        QVERIFY(QDir().mkpath(path));
        f.pressPrimary();
        QTRY_COMPARE(f.toastText(), u"Something went wrong. Please try again."_s);
        QObject *form = accentForm(f);
        QVERIFY(form);
        // The form must leave its saving state after the failure, or the button would stay
        // disabled and the user could not try again.
        QCOMPARE(form->property("saving").toBool(), false);
        QVERIFY(f.item(u"dialogPrimaryButton"_s)->isEnabled());
        // Takes the directory away again so that it does not outlast the test.
        QVERIFY(QDir(path).removeRecursively());
    }

    void theAboutPanel()
    {
        AccountScreenFixture f({704, 1500});
        // The fake opener now refuses links, which the first two clicks below rely on; it is
        // switched back before the last one.
        f.opener->opens = false;
        f.push(u"AboutSettingsPanel"_s, {{u"scrollable"_s, true}});
        QTRY_VERIFY(f.item(u"aboutSettingsPanel"_s));
        QTRY_VERIFY(f.item(u"versionPill"_s));
        QVERIFY(f.item(u"versionPill"_s)->childItems().constFirst()->property("text").toString() ==
                u"Version 3.1.0 (12)"_s);
        // 600 px left to the grid: three columns of (600 - 32) / 3.
        QQuickItem *grid = f.item(u"platformGrid"_s);
        QCOMPARE(grid->width(), 600.0);
        // At 704 px the grid gets 600 px, the narrowest width with three columns: the test below
        // is one pixel narrower and gets two.
        QCOMPARE(grid->property("columns").toInt(), 3);
        // The 32 px are two gaps of 16 between three columns, which leaves about 189.3 px for each
        // cell.
        QCOMPARE(visibleItems(f.items(), u"platformCell"_s).first()->width(), (600.0 - 32) / 3);
        // No update section yet: three dividers.
        QCOMPARE(visibleItems(f.items(), u"aboutLinkDivider"_s).size(), 3);
        QCOMPARE(texts(f.items(), u"aboutLinkSubtitle"_s).first(), u"melodeck.example"_s);
        // The year comes from the fixture's clock in local time, so the expected footer does not
        // depend on the day the test runs.
        const int year = f.registry.clock.now().toLocalTime().date().year();
        QCOMPARE(texts(f.items(), u"aboutFooter"_s),
                 QStringList{u"© %1 Brightkelp. All rights reserved."_s.arg(year)});
        f.shot(u"account_about_panel.png"_s);

        // A link that does not open says so.
        const auto rows = visibleItems(f.items(), u"aboutLinkRow"_s);
        QCOMPARE(rows.size(), 4);
        QQuickItem *scroll = f.item(u"aboutScroll"_s);
        // Scrolls to the very end by content height minus visible height: 1800 px of content in a
        // 1500 px view would give 300.
        scroll->setProperty("contentY",
                            scroll->property("contentHeight").toReal() - scroll->height());
        // The row's position is read at the moment of the click, so it must have stopped moving
        // first.
        QVERIFY(waitUntilStill(rows.at(1)));
        click(f.view, rows.at(1));
        QTRY_COMPARE(f.toastText(), u"The link could not be opened."_s);
        // The fake records a link even when it refuses to open it, so the address can be checked
        // on the failing path as well.
        QCOMPARE(f.opener->opened.last(), QUrl(u"https://melodeck.example/privacy-policy"_s));
        // Without a mail program the support address is copied.
        click(f.view, rows.at(3));
        QTRY_COMPARE(f.toastText(), u"The support address was copied."_s);
        QCOMPARE(f.opener->opened.last(), QUrl(u"mailto:help@melodeck.example"_s));
        QCOMPARE(f.clipboard->copied, QStringList{u"help@melodeck.example"_s});
        f.opener->opens = true;
        click(f.view, f.item(u"makerCard"_s));
        QTRY_COMPARE(f.opener->opened.last(), QUrl(u"https://brightkelp.example"_s));
    }

    void aNarrowGridAndTheUpdateSection()
    {
        // Any QML component will do for the update section, as the test only checks that the panel
        // loads what the port names; a plain settings card is used.
        AccountScreenFixture f({703, 1500}, {appUpdateSectionPortProvider.overrideWithValue(QUrl(
                                                u"qrc:/Melodeck/Account/SettingsCard.qml"_s))});
        f.push(u"AboutSettingsPanel"_s, {{u"scrollable"_s, true}});
        QTRY_VERIFY(f.item(u"platformGrid"_s));
        QQuickItem *grid = f.item(u"platformGrid"_s);
        QCOMPARE(grid->width(), 599.0);
        QCOMPARE(grid->property("columns").toInt(), 2);
        // Two columns have one gap of 16, so each cell is (599 - 16) / 2 = 291.5 px wide.
        QCOMPARE(visibleItems(f.items(), u"platformCell"_s).first()->width(), (599.0 - 16) / 2);
        QTRY_VERIFY(f.item(u"aboutUpdateSection"_s));
        // One more divider than in the panel without an update section.
        QCOMPARE(visibleItems(f.items(), u"aboutLinkDivider"_s).size(), 4);
    }

    // Not scrollable, the panel is as tall as its content for a host that scrolls it.
    void anEmbeddedPanelTakesItsContentsHeight()
    {
        AccountScreenFixture f({900, 700});
        QObject *page = f.push(u"AboutSettingsPanel"_s, {{u"scrollable"_s, false}});
        QTRY_VERIFY(f.item(u"aboutSettingsPanel"_s));
        auto *panel = qobject_cast<QQuickItem *>(page);
        QQuickItem *scroll = f.item(u"aboutScroll"_s);
        // More than 600 px shows that the height really comes from the content and is not left at
        // zero, which the comparison below alone would not rule out.
        QVERIFY(panel->implicitHeight() > 600);
        QCOMPARE(panel->implicitHeight(), scroll->property("contentHeight").toReal());
        // The inner list must not take drags itself, or it would compete with the host that
        // scrolls the panel.
        QCOMPARE(scroll->property("interactive").toBool(), false);
    }
};

// Unlike the keyring test, this one opens windows, so it needs a GUI application object.
QTEST_MAIN(AccountPanelsTest)
#include "test_account_panels.moc"
