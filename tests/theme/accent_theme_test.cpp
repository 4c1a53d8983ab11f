/*
 * Tests how the accent colours are read, stored and sent on. The first tests call the colour
 * functions directly; the later ones drive the notifier through an AccentRegistry, whose fake
 * clock, temporary preferences and recording sender show what was stored and what would have been
 * sent. Time moves only through the clock, so a test changes the accent, advances past the 700 ms
 * delay, settles the registry and then looks at the recorded patches.
 */
#include "localization/translator.h"
#include "test_registry.h"
#include "theme/app_button_theme.h"
#include "theme/app_settings_patch_sender.h"
#include "theme/button_theme_notifier.h"
#include "theme/session_email_provider.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Records every patch; fails when told to.
class RecordingPatchSender : public AppSettingsPatchSender
{
public:
    // The patch is recorded before the failure is thrown, so a test can tell a failed attempt from
    // one that was never made.
    QCoro::Task<> send(nlohmann::ordered_json patch) override
    {
        patches.append(QString::fromStdString(patch.dump()));
        if (fail)
            throw std::runtime_error("offline");
        co_return;
    }
    QStringList patches;
    bool fail = false;
};

// A base class and not a member of AccentRegistry: bases are constructed in the order they are
// listed and before members, so `sender` already exists when it is passed to TestRegistry's
// constructor.
struct PatchSenderHolder
{
    std::shared_ptr<RecordingPatchSender> sender = std::make_shared<RecordingPatchSender>();
};

// The sender is made before the registry that is given it.
struct AccentRegistry : PatchSenderHolder, TestRegistry
{
    explicit AccentRegistry(std::optional<QString> sessionEmail = std::nullopt)
        : TestRegistry(overrides(sender, sessionEmail))
    {
    }
    // Static because it runs while the base classes are still being constructed, before there is a
    // complete AccentRegistry to call it on.
    static std::vector<Override> overrides(const std::shared_ptr<RecordingPatchSender> &sender,
                                           std::optional<QString> sessionEmail)
    {
        return {appSettingsPatchSenderProvider.overrideWithValue(sender),
                sessionEmailProvider.overrideWithValue(sessionEmail)};
    }
    ButtonThemeNotifier &accent() { return container->notifier(buttonThemeProvider); }
};

// The key in use when there is neither a session email nor a remembered "auth_email" in the
// preferences.
const QString kSignedOutKey = u"settings:signed-out:account:app_theme_index"_s;

} // namespace

class AccentThemeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedFormsAreRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<uint>("primary");
        QTest::addColumn<uint>("secondary");
        QTest::addColumn<uint>("specular");
        QTest::addColumn<QString>("labelKey");
        QTest::newRow("nothing") << u""_s << 0xFF303CFBu << 0xFFA950FBu << 0xFFE9E7FFu
                                 << u"profile.themes.indigo"_s;
        // A preset's own pair becomes custom: the lighter colour mixed 78 % to white.
        QTest::newRow("indigo pair") << u"303CFB-A950FB"_s << 0xFF303CFBu << 0xFFA950FBu
                                     << 0xFFECD8FEu << u"profile.theme"_s;
        // Spaces around the pair and the case of its digits do not matter. The expected specular
        // drops fractions: red is 0x6D = 109, and 109 + 0.78 × (255 - 109) = 222.88 becomes 222 =
        // 0xDE.
        QTest::newRow("lower case with spaces") << u"  2193b0-6dd5ed "_s << 0xFF2193B0u
                                                << 0xFF6DD5EDu << 0xFFDEF5FBu << u"profile.theme"_s;
        // The same two colours as the row above, but a name keeps the preset's own specular and
        // label, while a pair gets a computed specular and the general label.
        QTest::newRow("preset name") << u"oceanBlue"_s << 0xFF2193B0u << 0xFF6DD5EDu << 0xFFE0F2FEu
                                     << u"profile.themes.ocean_blue"_s;
        // Names are matched with their case, unlike hex digits, so this one is unknown and falls
        // back to indigo.
        QTest::newRow("name with capital") << u"OceanBlue"_s << 0xFF303CFBu << 0xFFA950FBu
                                           << 0xFFE9E7FFu << u"profile.themes.indigo"_s;
        // One malformed half rejects the whole value: the valid second colour is not kept by
        // itself, and specular and label are those of the indigo preset too.
        QTest::newRow("five digits") << u"303CF-A950FB"_s << 0xFF303CFBu << 0xFFA950FBu
                                     << 0xFFE9E7FFu << u"profile.themes.indigo"_s;
        QTest::newRow("hash") << u"#303CFB-A950FB"_s << 0xFF303CFBu << 0xFFA950FBu << 0xFFE9E7FFu
                              << u"profile.themes.indigo"_s;
        QTest::newRow("underscore") << u"303CFB_A950FB"_s << 0xFF303CFBu << 0xFFA950FBu
                                    << 0xFFE9E7FFu << u"profile.themes.indigo"_s;
    }
    void storedFormsAreRead()
    {
        QFETCH(QString, stored);
        QFETCH(uint, primary);
        QFETCH(uint, secondary);
        QFETCH(uint, specular);
        QFETCH(QString, labelKey);
        const ButtonThemeColors colors = appButtonThemeFromStorageValue(stored);
        QCOMPARE(colors.primary.rgba(), primary);
        QCOMPARE(colors.secondary.rgba(), secondary);
        QCOMPARE(colors.specular.rgba(), specular);
        QCOMPARE(colors.labelKey, labelKey);
    }

    void everyPresetHasItsStorageForm()
    {
        QCOMPARE(appButtonThemes().size(), kAppButtonThemeCount);
        QCOMPARE(appButtonThemeStorageValue(appButtonThemeColors(AppButtonTheme::burntAmber)),
                 u"FF5F6D-FFC371"_s);
        QCOMPARE(appButtonThemeStorageValue(appButtonThemeColors(AppButtonTheme::softStone)),
                 u"92A0AA-BCC8D0"_s);
        // The leading zeros must stay, since a stored colour with fewer than six digits is not
        // read back.
        QCOMPARE(appColorHex(QColor(0x0061FF)), u"0061FF"_s);
        QCOMPARE(appButtonThemeName(AppButtonTheme::oceanBlue), u"oceanBlue"_s);
        for (int i = 0; i < kAppButtonThemeCount; ++i) {
            const auto theme = static_cast<AppButtonTheme>(i);
            // Reading a preset's name must give back the complete preset, label and specular
            // included, which its colour pair could not do.
            QCOMPARE(appButtonThemeFromStorageValue(appButtonThemeName(theme)),
                     appButtonThemeColors(theme));
        }
    }

    void everyAccentNameHasAnEnglishText()
    {
        // The missing keys are collected and compared at the end, so that one failure names them
        // all.
        const Translator english(Translator::bundledTableDirectory());
        QStringList missing;
        for (const ButtonThemeColors &colors : appButtonThemes())
            if (!english.englishTable().contains(colors.labelKey))
                missing.append(colors.labelKey);
        if (!english.englishTable().contains(u"profile.theme"_s))
            missing.append(u"profile.theme"_s);
        QCOMPARE(missing, QStringList());
    }

    void constrainRaisesDarkValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        // The rows lie just below the floor of 0.7, on it and well above it: only the first value
        // is changed.
        QTest::newRow("0.69") << 0.69 << 0.7;
        QTest::newRow("0.7") << 0.7 << 0.7;
        QTest::newRow("0.95") << 0.95 << 0.95;
    }
    void constrainRaisesDarkValues()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        const QColor constrained = constrainCustomAppAccentValue(QColor::fromHsvF(0.5, 0.6, value));
        // Compared in thousandths, because QColor keeps its channels as integers and 0.7 does not
        // come back exactly.
        QCOMPARE(qRound(constrained.valueF() * 1000), qRound(expected * 1000));
        // Raising the value must leave the hue at 0.5.
        QCOMPARE(qRound(constrained.hsvHueF() * 1000), 500);
    }

    void suggestionsStayInTheirRanges()
    {
        // The fixed seed gives the same 500 suggestions on each run, so a failure can be repeated.
        QRandomGenerator random(42);
        for (int i = 0; i < 500; ++i) {
            const ButtonThemeColors colors = generateAppButtonThemeSuggestion(random);
            const QColor p = colors.primary.toHsv();
            const QColor s = colors.secondary.toHsv();
            // Channels are 8-bit after conversion: allow one step of rounding.
            QVERIFY(p.hsvSaturationF() > 0.57 && p.hsvSaturationF() < 0.79);
            QVERIFY(p.valueF() > 0.71 && p.valueF() < 0.89);
            QVERIFY(s.hsvSaturationF() > 0.47 && s.hsvSaturationF() < 0.73);
            QVERIFY(s.valueF() > 0.81 && s.valueF() < 0.99);
            // Hue is a circle, so the shorter way round counts: 350 and 10 degrees differ by 340,
            // which becomes 360 - 340 = 20.
            double gap = std::abs(p.hsvHueF() - s.hsvHueF()) * 360;
            gap = std::min(gap, 360 - gap);
            QVERIFY2(gap > 16 && gap < 32, qPrintable(QString::number(gap)));
            QCOMPARE(colors.labelKey, u"profile.theme"_s);
        }
    }

    void noStoredValueGivesIndigo()
    {
        AccentRegistry r;
        QCOMPARE(r.accent().state(), appButtonThemeColors(AppButtonTheme::indigo));
        QCOMPARE(r.accent().themeCacheKey(), kSignedOutKey);
    }

    void legacyIndexIsRewrittenAsText()
    {
        AccentRegistry r;
        // Written before the first accent() call, so the old form is already there when the
        // notifier reads its state.
        r.preferences->setInt(kSignedOutKey, 5);
        QCOMPARE(r.accent().state(), appButtonThemeColors(AppButtonTheme::oceanBlue));
        // Reading the state was enough to replace the number with the text form; no colour was
        // set.
        QCOMPARE(r.preferences->getString(kSignedOutKey), std::optional(u"2193B0-6DD5ED"_s));
    }

    void legacyIndexOutsideThePresetsIsLeftInPlace_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::newRow("40") << qint64(40);
        QTest::newRow("-1") << qint64(-1);
    }
    void legacyIndexOutsideThePresetsIsLeftInPlace()
    {
        QFETCH(qint64, stored);
        AccentRegistry r;
        r.preferences->setInt(kSignedOutKey, stored);
        QCOMPARE(r.accent().state(), appButtonThemeColors(AppButtonTheme::indigo));
        // An index that fits no preset shows indigo but is not overwritten, so the stored number
        // can still be read.
        QCOMPARE(r.preferences->getInt(kSignedOutKey), std::optional(stored));
    }

    void accentIsKeptPerAccount()
    {
        // The key holds the email trimmed, in lower case and percent-encoded, so "+" becomes %2B
        // and "@" becomes %40. The session's email wins over the remembered one set below.
        AccentRegistry r(u"  Ana.Kos+band@Example.org "_s);
        r.preferences->setString(u"auth_email"_s, u"other@example.org"_s);
        QCOMPARE(r.accent().themeCacheKey(),
                 u"settings:ana.kos%2Bband%40example.org:account:app_theme_index"_s);

        // Without a session email the remembered address names the account, normalised in the same
        // way.
        AccentRegistry remembered;
        remembered.preferences->setString(u"auth_email"_s, u"Me@Example.org"_s);
        QCOMPARE(remembered.accent().themeCacheKey(),
                 u"settings:me%40example.org:account:app_theme_index"_s);
    }

    void threeChangesWithin700msSendOnePatch()
    {
        AccentRegistry r;
        auto &accent = r.accent();
        await(accent.setColors({QColor(0x111111), QColor(0x222222), {}, {}}));
        r.clock.advance(300ms);
        await(accent.setColors({QColor(0x333333), QColor(0x444444), {}, {}}));
        r.clock.advance(300ms);
        await(accent.setColors({QColor(0xAABBCC), QColor(0xDDEEFF), {}, {}}));
        // This is 1299 ms after the first change and 999 ms after the second, and still nothing is
        // sent: each change starts the 700 ms again.
        r.clock.advance(699ms);
        QCOMPARE(r.sender->patches, QStringList());
        r.clock.advance(1ms);
        r.settle();
        QCOMPARE(r.sender->patches, QStringList{uR"({"app_theme_index":"AABBCC-DDEEFF"})"_s});
        QCOMPARE(accent.state().labelKey, u"profile.theme"_s);
        QCOMPARE(r.preferences->getString(kSignedOutKey), std::optional(u"AABBCC-DDEEFF"_s));
        // Well past another delay, to show that the patch is sent once and not repeated.
        r.clock.advance(5s);
        QCOMPARE(r.sender->patches.size(), 1);
    }

    void presetPassedToSetColorsBecomesCustom()
    {
        AccentRegistry r;
        // The label and specular passed in are not kept: the preset's specular E0F2FE gives way to
        // the computed DEF5FB, although the two colours are the same.
        await(r.accent().setColors(appButtonThemeColors(AppButtonTheme::oceanBlue)));
        QCOMPARE(r.accent().state().labelKey, u"profile.theme"_s);
        QCOMPARE(r.accent().state().specular.rgba(), 0xFFDEF5FBu);
    }

    void remoteThemeCancelsAPendingPatch()
    {
        AccentRegistry r;
        await(r.accent().setColors({QColor(0x111111), QColor(0x222222), {}, {}}));
        r.clock.advance(400ms);
        // Arrives 400 ms into the delay, while the local change is still unsent. The remote theme
        // replaces it, and the 2 s that follow would reveal either the old patch or one echoing
        // the remote value.
        await(r.accent().applyRemoteTheme(u"oceanBlue"_s));
        r.clock.advance(2s);
        r.settle();
        QCOMPARE(r.sender->patches, QStringList());
        QCOMPARE(r.accent().state(), appButtonThemeColors(AppButtonTheme::oceanBlue));
        QCOMPARE(r.preferences->getString(kSignedOutKey), std::optional(u"2193B0-6DD5ED"_s));
        // The flag must be down again once the call has finished.
        QVERIFY(!r.accent().applyingRemoteTheme());
    }

    void failedPatchIsIgnored()
    {
        AccentRegistry r;
        r.sender->fail = true;
        await(r.accent().setColors({QColor(0x111111), QColor(0x222222), {}, {}}));
        r.clock.advance(700ms);
        r.settle();
        QCOMPARE(r.sender->patches.size(), 1);
        // The local choice stays stored although the service never got it.
        QCOMPARE(r.preferences->getString(kSignedOutKey), std::optional(u"111111-222222"_s));
        // No timer is left, so the failed patch is not waiting to be tried again.
        QCOMPARE(r.clock.pendingTimers(), 0);
    }

    void failedWriteQueuesNoPatch()
    {
        AccentRegistry r;
        auto &accent = r.accent();
        // A folder where the store's file should be makes every write fail.
        QFile::remove(r.preferences->path());
        QVERIFY(QDir().mkpath(r.preferences->path()));
        // Turns the expected exception into a result the test can check. The lambda captures by
        // reference and must outlive its coroutine, so it is a named local and not a temporary.
        auto writeColors = [&]() -> QCoro::Task<bool> {
            try {
                co_await accent.setColors({QColor(0x111111), QColor(0x222222), {}, {}});
            } catch (const PreferencesError &) {
                co_return true;
            }
            co_return false;
        };
        const bool failed = await(writeColors());
        QVERIFY(failed);
        // The new colour shows even though it could not be stored; only the patch depends on the
        // write.
        QCOMPARE(accent.state().primary, QColor(0x111111));
        r.clock.advance(1s);
        r.settle();
        QCOMPARE(r.sender->patches, QStringList());
    }

    void rebuildDropsThePendingPatch()
    {
        AccentRegistry r;
        // Held in a local to the end of the test, so the provider still has a listener when it is
        // invalidated.
        auto subscription = r.container->subscribe(buttonThemeProvider, [] {});
        await(r.accent().setColors({QColor(0x111111), QColor(0x222222), {}, {}}));
        r.container->invalidate(buttonThemeProvider);
        r.settle();
        // Longer than the 700 ms delay, so a timer left over from the old notifier would have
        // fired by now.
        r.clock.advance(1s);
        r.settle();
        QCOMPARE(r.sender->patches, QStringList());
        // The new holder reads what the old one stored.
        QCOMPARE(r.accent().state().primary, QColor(0x111111));
    }
};

QTEST_GUILESS_MAIN(AccentThemeTest)
#include "accent_theme_test.moc"
