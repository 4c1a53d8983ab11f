/*
 * Checks the account feature's rules as plain functions and state objects, with no screen and no
 * QML engine. Table-driven tests feed a status, section, colour or width into a rule and compare
 * the result, with translation keys resolved through the real English table so that a missing text
 * fails. The colour dialog and workspace tests instead run a sequence of calls on one object,
 * where each step builds on the state left by the one before. Colours are compared as hue,
 * saturation and value within a small tolerance, except where an exact result is required.
 */
#include "features/account/presentation/about_panel_state.h"
#include "features/account/presentation/accent_color_dialog_state.h"
#include "features/account/presentation/accent_color_geometry.h"
#include "features/account/presentation/account_workspace_state.h"
#include "features/account/presentation/notification_preference_rows.h"
#include "features/account/presentation/permission_tiles.h"
#include "features/account/presentation/settings_sections.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "localization/translator.h"
#include "theme/app_button_theme.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

// These types are used as test data columns, which Qt Test stores in QVariant; the macro has to
// stand outside every namespace.
Q_DECLARE_METATYPE(melodeck::AsyncValue<melodeck::PushPermissionState>)
Q_DECLARE_METATYPE(melodeck::AsyncValue<melodeck::MicrophonePermissionStatus>)

namespace {

namespace Geometry = AccentColorGeometry;

// Builds the error for the "failed" rows without throwing anything.
std::exception_ptr failure()
{
    return std::make_exception_ptr(std::runtime_error("no answer"));
}

// Wraps a state as loaded data. Without an id no input has been chosen; an id without a label is a
// case of its own in the table below.
AsyncValue<MicrophonePermissionStatus> microphone(MicrophonePermissionState state,
                                                  std::optional<QString> id = std::nullopt,
                                                  std::optional<QString> label = std::nullopt)
{
    MicrophonePermissionStatus status;
    status.state = state;
    status.selectedDeviceId = std::move(id);
    status.selectedDeviceLabel = std::move(label);
    return AsyncValue<MicrophonePermissionStatus>::data(status);
}

// The table is loaded once, on the first call. An unknown key gives an empty string, so the
// isEmpty checks in this file really ask whether a key has an English text.
QString english(const QString &key)
{
    static const Translator table(Translator::bundledTableDirectory());
    return table.englishTable().text(key).value_or(QString());
}

// QColor keeps its components as 16-bit integers, so a trip through RGB and back loses a little.
// The default of 0.002 is about half an 8-bit colour step (1/255 is roughly 0.0039).
bool near(double a, double b, double tolerance = 0.002)
{
    return std::abs(a - b) <= tolerance;
}

// Hue is in degrees, saturation and value run from 0 to 1. Tests therefore give hue its own, wider
// tolerance.
struct Hsv
{
    double hue, saturation, value;
};

Hsv hsvOf(const QColor &color)
{
    return {Geometry::hueOf(color), color.hsvSaturationF(), color.valueF()};
}

// Takes degrees while QColor wants a fraction: 210 becomes 210 / 360, about 0.583. The result is
// stored as RGB, not as HSV.
QColor hsv(double hue, double saturation, double value)
{
    return QColor::fromHsvF(float(hue / 360.0), float(saturation), float(value)).toRgb();
}

// The workspace state as a screen makes it, without an engine.
struct Workspace
{
    // With no engine to do it, the inputs are set first and componentComplete is called by hand,
    // the order in which QML creates an object. An id of -1 stands for no target.
    explicit Workspace(const QString &section, int signal, qint64 organization = -1,
                       qint64 invitation = -1, bool members = false)
    {
        state.setProperty("requestedSection", section);
        state.setProperty("organizationId", organization);
        state.setProperty("invitationId", invitation);
        state.setProperty("openOrganizationMembers", members);
        state.setSelectionSignal(signal);
        state.componentComplete();
    }
    // A new request: the inputs change and the counter moves (or not).
    void request(const QString &section, int signal, qint64 organization = -1,
                 qint64 invitation = -1)
    {
        // The counter moves before the other inputs, so the state must not read them at that
        // moment. When a test goes from organisation 9 to 7 with counter 4, the id is still 9 at
        // this line, yet 7 is expected. processEvents lets the postponed work run before the test
        // looks.
        state.setSelectionSignal(signal);
        state.setProperty("requestedSection", section);
        state.setProperty("organizationId", organization);
        state.setProperty("invitationId", invitation);
        QCoreApplication::processEvents();
    }
    AccountWorkspaceState state;
};

} // namespace

// The account's rules that need no screen: tiles, groups, sections, accent geometry, the
// about grid and the workspace's requests.
class AccountRulesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // In this table the border goes with the alert tone: failed, disabled and not determined have
    // both, the other rows neither. Tones are kept as int, so the enum needs no metatype.
    void pushTile_data()
    {
        QTest::addColumn<AsyncValue<PushPermissionState>>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tone");
        QTest::addColumn<bool>("border");
        using S = PushPermissionState;
        using V = AsyncValue<S>;
        const int neutral = int(PermissionTone::neutral), alert = int(PermissionTone::alert);
        QTest::newRow("loading") << V::loading() << u"Checking notifications"_s << neutral << false;
        QTest::newRow("failed") << V::error(failure()) << u"Notification status unknown"_s << alert
                                << true;
        QTest::newRow("enabled") << V::data(S::enabled) << u"Notifications are on"_s
                                 << int(PermissionTone::normal) << false;
        QTest::newRow("quiet") << V::data(S::quiet) << u"Notifications are quiet"_s
                               << int(PermissionTone::quiet) << false;
        QTest::newRow("disabled") << V::data(S::disabled) << u"Notifications are off"_s << alert
                                  << true;
        QTest::newRow("not determined")
            << V::data(S::notDetermined) << u"Notifications not allowed yet"_s << alert << true;
        QTest::newRow("unsupported")
            << V::data(S::unsupported) << u"No push notifications here"_s << neutral << false;
    }
    void pushTile()
    {
        QFETCH(AsyncValue<PushPermissionState>, status);
        QFETCH(QString, title);
        QFETCH(int, tone);
        QFETCH(bool, border);
        const PermissionTileLook look = pushPermissionTile(status);
        QCOMPARE(english(look.titleKey), title);
        // The wording of the description is left open; it only has to exist.
        QVERIFY(!english(look.descriptionKey).isEmpty());
        QCOMPARE(int(look.tone), tone);
        QCOMPARE(look.alertBorder, border);
    }

    // Unlike the push tile, a microphone status that is still loading already counts as an alert.
    // The action depends on whether asking can still help: undecided and disabled ask for
    // permission, while blocked and restricted lead to the settings.
    void microphoneTile_data()
    {
        QTest::addColumn<AsyncValue<MicrophonePermissionStatus>>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("source"); // empty: no input row
        using S = MicrophonePermissionState;
        using V = AsyncValue<MicrophonePermissionStatus>;
        const int none = int(MicrophoneTileAction::none);
        const int request = int(MicrophoneTileAction::requestPermission);
        const int settings = int(MicrophoneTileAction::openSettings);
        QTest::newRow("loading") << V::loading() << u"Checking the microphone"_s << true << none
                                 << QString();
        QTest::newRow("failed") << V::error(failure()) << u"Microphone status unknown"_s << true
                                << none << QString();
        QTest::newRow("not decided") << microphone(S::notDetermined) << u"Microphone not allowed"_s
                                     << true << request << QString();
        QTest::newRow("disabled") << microphone(S::disabled) << u"Microphone not allowed"_s << true
                                  << request << QString();
        QTest::newRow("blocked") << microphone(S::permanentlyDenied) << u"Microphone blocked"_s
                                 << true << settings << QString();
        QTest::newRow("restricted") << microphone(S::restricted) << u"Microphone restricted"_s
                                    << true << settings << QString();
        QTest::newRow("default input") << microphone(S::enabled) << u"Microphone allowed"_s << false
                                       << none << u"System default"_s;
        // The rule sees the status alone and no list of devices, so the remembered label is shown
        // even when the device is unplugged.
        QTest::newRow("chosen input, gone from the list")
            << microphone(S::enabled, u"usb-2"_s, u"Desk USB microphone"_s)
            << u"Microphone allowed"_s << false << none << u"Desk USB microphone"_s;
        // An id without a label still differs from the system default and gets a general name.
        QTest::newRow("chosen input without label")
            << microphone(S::enabled, u"usb-2"_s) << u"Microphone allowed"_s << false << none
            << u"Chosen input"_s;
    }
    void microphoneTile()
    {
        QFETCH(AsyncValue<MicrophonePermissionStatus>, status);
        QFETCH(QString, title);
        QFETCH(bool, alert);
        QFETCH(int, action);
        QFETCH(QString, source);
        const MicrophoneTileLook tile = microphonePermissionTile(status);
        QCOMPARE(english(tile.look.titleKey), title);
        QVERIFY(!english(tile.look.descriptionKey).isEmpty());
        // One flag covers both the tone and the border, which have to agree.
        QCOMPARE(tile.look.tone == PermissionTone::alert, alert);
        QCOMPARE(tile.look.alertBorder, alert);
        QCOMPARE(int(tile.action), action);
        // An empty expected source means the input row is hidden, and its label has to be empty
        // too.
        QCOMPARE(tile.showsSource, !source.isEmpty());
        // Compared directly and not through english(), because the label is finished text, unlike
        // the title key.
        QCOMPARE(tile.sourceLabel, source);
    }

    // The service returned two groups (one twice): five tiles in order, the missing ones on.
    void fiveGroupsFromTwo()
    {
        using G = NotificationPreferenceGroup;
        // The arguments are the group, push and inbox, in that order.
        const auto record = [](G group, bool push, bool inbox) {
            return NotificationPreferenceResponse({group, push, inbox});
        };
        // messages comes twice, first as (false, true) and then as (true, false). Row 3 below
        // expects (true, false), so the later record wins. The order of the answer does not matter
        // either: asyncResults comes second here and is row 0.
        const auto rows = orderedNotificationPreferences({record(G::messages, false, true),
                                                          record(G::asyncResults, true, false),
                                                          record(G::messages, true, false)});
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.at(0), record(G::asyncResults, true, false));
        QCOMPARE(rows.at(1), record(G::orgCollaboration, true, true));
        QCOMPARE(rows.at(2), record(G::setlistAndLive, true, true));
        QCOMPARE(rows.at(3), record(G::messages, true, false));
        QCOMPARE(rows.at(4), record(G::marketing, true, true));
        // Goes through the rows that came back, so each of the five groups needs a title and a
        // description.
        for (const auto &row : rows) {
            QVERIFY(!english(notificationPreferenceTitleKey(row.group())).isEmpty());
            QVERIFY(!english(notificationPreferenceDescriptionKey(row.group())).isEmpty());
        }
        QCOMPARE(english(notificationPreferenceTitleKey(G::setlistAndLive)),
                 u"Set lists and live sessions"_s);
        // Switching the inbox off needs a question, since it is on in this record. The two checks
        // below start with it off, and neither staying off nor switching on asks.
        QVERIFY(asksBeforeInboxChange(record(G::messages, true, true), false));
        QVERIFY(!asksBeforeInboxChange(record(G::messages, true, false), false));
        QVERIFY(!asksBeforeInboxChange(record(G::messages, true, false), true));
    }

    // Each row lists seven flags in the order given below. A gap is expected only between two
    // blocks that are both shown: "notifications" shows the permissions alone and so has none,
    // while "all" has both gaps.
    void sections_data()
    {
        QTest::addColumn<QString>("section");
        // permissions, language, accent, switches, notation, gap after permissions, after general
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("all") << u"all"_s << QList<bool>{true, true, true, true, true, true, true};
        QTest::newRow("preferences")
            << u"preferences"_s << QList<bool>{false, true, true, true, true, false, true};
        QTest::newRow("notifications")
            << u"notifications"_s << QList<bool>{true, false, false, false, false, false, false};
        QTest::newRow("language") << u"language"_s
                                  << QList<bool>{false, true, false, false, false, false, false};
        QTest::newRow("appearance")
            << u"appearance"_s << QList<bool>{false, false, true, false, false, false, false};
        QTest::newRow("notation") << u"notation"_s
                                  << QList<bool>{false, false, false, false, true, false, false};
    }
    void sections()
    {
        QFETCH(QString, section);
        QFETCH(QList<bool>, expected);
        const SettingsSections shown = SettingsSections::of(section);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE((QList<bool>{shown.permissions, shown.languageTile, shown.accentTile,
                              shown.switchTiles, shown.notationTiles, shown.gapAfterPermissions(),
                              shown.gapAfterGeneral()}),
                 expected);
        // The separate function has to agree with the permissions flag, which comes first in the
        // list.
        QCOMPARE(settingsSectionShowsPermissions(section), expected.first());
    }

    // The expected numbers follow from hue + 10, saturation * 0.62 and value + 0.18. 355 + 10
    // wraps round to 5. The pale row would give 0.1 * 0.62 = 0.062 and is raised to 0.18. The
    // bright row would give 0.95 + 0.18 = 1.13 and is capped at 1.
    void linkedSecondary_data()
    {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("linkedHue");
        QTest::addColumn<double>("linkedSaturation");
        QTest::addColumn<double>("linkedValue");
        QTest::newRow("round the circle") << 355.0 << 1.0 << 0.7 << 5.0 << 0.62 << 0.88;
        QTest::newRow("pale") << 100.0 << 0.1 << 0.8 << 110.0 << 0.18 << 0.98;
        QTest::newRow("bright") << 200.0 << 0.5 << 0.95 << 210.0 << 0.31 << 1.0;
    }
    void linkedSecondary()
    {
        QFETCH(double, hue);
        QFETCH(double, saturation);
        QFETCH(double, value);
        QFETCH(double, linkedHue);
        QFETCH(double, linkedSaturation);
        QFETCH(double, linkedValue);
        const Hsv linked =
            hsvOf(Geometry::linkedSecondaryColor(QColor::fromHsvF(hue / 360, saturation, value)));
        // The tolerance is in degrees here, and the message prints the hue that was found.
        QVERIFY2(near(linked.hue, linkedHue, 0.05), qPrintable(QString::number(linked.hue)));
        QVERIFY(near(linked.saturation, linkedSaturation));
        QVERIFY(near(linked.value, linkedValue));
    }

    // Works on a square of 400 by 176 and a hue bar 400 wide. Saturation grows from left to right;
    // value falls from 1 at the top to 0.7 at the bottom, so no colour can be picked darker than
    // 0.7.
    void squareAndHueGeometry()
    {
        // Beyond the square's edges the values stop at its bounds.
        const auto above = Geometry::squarePick(-30, -40, 400, 176);
        QCOMPARE(above.saturation, 0.0);
        QCOMPARE(above.value, 1.0);
        const auto below = Geometry::squarePick(450, 300, 400, 176);
        QCOMPARE(below.saturation, 1.0);
        QCOMPARE(below.value, 0.7);
        // x gives 100 / 400 = 0.25. y is half the height, so the value is 1 - 0.5 * 0.3 = 0.85,
        // compared with a tolerance because the sum is not exact in floating point.
        const auto middle = Geometry::squarePick(100, 88, 400, 176);
        QCOMPARE(middle.saturation, 0.25);
        QVERIFY(near(middle.value, 0.85, 1e-9));
        // The thumb stays inside the square.
        QCOMPARE(Geometry::squareThumb(0, 1, 400, 176), QPointF(0, 0));
        // The results are top left corners. 400 - 376 and 176 - 152 are both 24, the room kept for
        // the thumb, and the middle case is half of 376 and 152.
        QCOMPARE(Geometry::squareThumb(1, 0.7, 400, 176), QPointF(376, 152));
        QCOMPARE(Geometry::squareThumb(0.5, 0.85, 400, 176), QPointF(188, 76));
        // A tap at the bar's right end gives 359.999, never 360; the thumb centres on the hue.
        QCOMPARE(Geometry::huePick(400, 400), 359.999);
        QCOMPARE(Geometry::huePick(500, 400), 359.999);
        QCOMPARE(Geometry::huePick(-5, 400), 0.0);
        // This thumb may stick out by half its width: its left edge is the hue's position minus
        // 13, so hue 0 gives -13.
        QCOMPARE(Geometry::hueThumbLeft(0, 400), -13.0);
        // The highest hue lands on the full width, 400 - 13 = 387, and a hue beyond it is held at
        // the same place.
        QCOMPARE(Geometry::hueThumbLeft(359.999, 400), 387.0);
        QCOMPARE(Geometry::hueThumbLeft(400, 400), 387.0);
    }

    // Opening raises the value of both stops to at least 0.7, here from 0.5 and from 0, and leaves
    // hue and saturation as they were.
    void accentDialogOpensFloored()
    {
        AccentColorDialogState dialog;
        dialog.open(hsv(210, 0.8, 0.5), QColor(Qt::black));
        const Hsv first = hsvOf(dialog.primary());
        QVERIFY(near(first.hue, 210, 0.05));
        QVERIFY(near(first.saturation, 0.8));
        QVERIFY(near(first.value, 0.7));
        // Black opens as a mid grey.
        const Hsv second = hsvOf(dialog.secondary());
        QCOMPARE(second.saturation, 0.0);
        QVERIFY(near(second.value, 0.7));
        // Opening selects the first stop with the link on, yet the second colour given is still
        // kept. A linked one would have hue 220, not the grey seen above; the link takes effect
        // with the next edit.
        QCOMPARE(dialog.selectedStop(), 0);
        QCOMPARE(dialog.linked(), true);
    }

    // The steps share one dialog and depend on their order: the link has to be on at the start, is
    // ended by the first edit of the second stop, and stays off from then on.
    void accentDialogEditsTheSelectedStop()
    {
        AccentColorDialogState dialog;
        dialog.open(hsv(200, 0.5, 0.9), hsv(40, 0.5, 0.9));
        // Linked: the first stop drags the second along.
        dialog.setSelectedColor(QColor::fromHsvF(355 / 360.0, 1.0, 0.7));
        // Same numbers as "round the circle" in linkedSecondary_data, so the dialog has to use
        // that same rule.
        Hsv second = hsvOf(dialog.secondary());
        QVERIFY(near(second.hue, 5, 0.05));
        QVERIFY(near(second.saturation, 0.62));
        QVERIFY(near(second.value, 0.88));
        // A value below the floor is raised for the stop edited.
        dialog.pickSquare(200, 176, 400, 176);
        // The pick was at the bottom edge, 176 of 176, which is the floor itself: 1 - 0.3 = 0.7.
        QVERIFY(near(hsvOf(dialog.primary()).value, 0.7));
        // An edit of the second stop ends the link.
        dialog.selectStop(1);
        dialog.pickHue(0, 400);
        QCOMPARE(dialog.linked(), false);
        // With the link ended, a new hue for the first stop must leave this colour exactly as it
        // is.
        const QColor secondBefore = dialog.secondary();
        dialog.selectStop(0);
        dialog.pickHue(200, 400);
        QCOMPARE(dialog.secondary(), secondBefore);
        // A swap while the second stop is selected keeps the edited colour selected.
        dialog.selectStop(1);
        // This colour is the second one before the swap and the first one after it, so the
        // selection has to move from stop 1 to stop 0 to stay on it.
        const QColor edited = dialog.selectedColor();
        dialog.swapColors();
        QCOMPARE(dialog.selectedStop(), 0);
        QCOMPARE(dialog.selectedColor(), edited);
        QCOMPARE(dialog.linked(), false);
        // A tap at the bar's right end.
        dialog.pickHue(400, 400);
        // Hue 0 and 360 are the same red. The dialog still has to report the right end, or the
        // thumb would jump to the left one.
        QVERIFY(near(dialog.selectedHue(), 359.999, 0.01));
    }

    void accentResetGivesIndigoExactly()
    {
        AccentColorDialogState dialog;
        dialog.open(hsv(100, 0.5, 0.9), hsv(120, 0.5, 0.9));
        // Selecting the second stop and editing it ends the link, so the reset has a selection and
        // a link to restore as well as the colours.
        dialog.selectStop(1);
        dialog.pickHue(10, 400);
        dialog.resetColors();
        const ButtonThemeColors &indigo = appButtonThemeColors(AppButtonTheme::indigo);
        // Compared exactly and not with near(): the theme's own colours must come back without any
        // loss from HSV conversion.
        QCOMPARE(dialog.primary(), indigo.primary);
        QCOMPARE(dialog.secondary(), indigo.secondary);
        QCOMPARE(dialog.selectedStop(), 0);
        QCOMPARE(dialog.linked(), true);
        QCOMPARE(dialog.primaryHex(), u"#"_s + appColorHex(indigo.primary));
        // Only the link and the selected stop are checked after this call, not the colours it
        // yields.
        dialog.generateColors();
        QCOMPARE(dialog.linked(), true);
        QCOMPARE(dialog.selectedStop(), 0);
    }

    // Gaps of 16 lie between the cells: three columns lose 32 and two lose 16. 600 is the first of
    // these widths with three columns, (600 - 32) / 3, about 189.3, while 599 gives two of 291.5.
    void aboutGrid_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("cell");
        QTest::newRow("600") << 600.0 << 3 << (600.0 - 32) / 3;
        QTest::newRow("599") << 599.0 << 2 << (599.0 - 16) / 2;
        QTest::newRow("500") << 500.0 << 2 << (500.0 - 16) / 2;
    }
    void aboutGrid()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(double, cell);
        QCOMPARE(AboutLayout::platformColumns(width), columns);
        QCOMPARE(AboutLayout::platformCellWidth(width), cell);
    }

    // The counter marks a request as new, so that asking for the same organisation twice can be
    // told from inputs that merely stayed the same.
    void workspaceTakesARequestOnlyWithANewCounter()
    {
        Workspace w(u"organizations"_s, 3, 7, -1, true);
        QCOMPARE(w.state.section(), u"organizations"_s);
        QCOMPARE(w.state.organizationTargetId(), 7);
        QCOMPARE(w.state.openMembersTarget(), true);
        QCOMPARE(w.state.paneIndex(), 0);
        // Once the page is gone its target must be cleared, or the organisation would count as
        // still open.
        w.state.organizationPageRemoved();
        QCOMPARE(w.state.organizationTargetId(), -1);
        // The same counter again: nothing is taken, even with other inputs.
        w.request(u"about"_s, 3, 9);
        // Counter 3 has been handled already, so neither "about" nor organisation 9 gets through.
        QCOMPARE(w.state.section(), u"organizations"_s);
        QCOMPARE(w.state.organizationTargetId(), -1);
        // The same organisation with a new counter shows again.
        w.request(u"organizations"_s, 4, 7);
        QCOMPARE(w.state.lastHandledSelectionSignal(), 4);
        QCOMPARE(w.state.organizationTargetId(), 7);
        // A section chosen directly needs no new counter; "about" is pane 4, where "organizations"
        // was pane 0.
        w.state.openSection(u"about"_s);
        QCOMPARE(w.state.paneIndex(), 4);
    }

    // Invitation 32 replaces 31 before 31 has been reported as handled. The late report for 31
    // must not clear the newer target; only a report carrying the id 32 does.
    void anInvitationTargetStaysUntilItsOwnReport()
    {
        Workspace w(u"organizations"_s, 1, -1, 31);
        w.request(u"organizations"_s, 2, -1, 32);
        QCOMPARE(w.state.invitationTargetId(), 32);
        w.state.consumeInvitationTarget(31);
        QCOMPARE(w.state.invitationTargetId(), 32);
        w.state.consumeInvitationTarget(32);
        QCOMPARE(w.state.invitationTargetId(), -1);
    }

    void sectionTitlesHaveEnglishTexts()
    {
        // Looking up titles needs no request, so the state is used without inputs and without
        // componentComplete.
        const AccountWorkspaceState workspace;
        for (const QString &section :
             {u"profile"_s, u"organizations"_s, u"preferences"_s, u"notifications"_s, u"about"_s}) {
            QVERIFY2(!english(workspace.sectionTitleKey(section)).isEmpty(), qPrintable(section));
            // navigationEntry gives a translation key as well, resolved in the same way as the
            // title.
            QVERIFY(!english(workspace.navigationEntry(section)).isEmpty());
        }
    }
};

// No window is opened here, so a core application without GUI is enough; it also serves the
// processEvents call in Workspace.
QTEST_GUILESS_MAIN(AccountRulesTest)
#include "test_account_rules.moc"
