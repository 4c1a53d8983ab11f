/*
 * Checks how reduced motion and the text scale are worked out and passed on. Reduced motion is on
 * when the desktop or the stored preference asks for it, while the text scale follows the desktop.
 * The tests change a fake desktop or the preference, let the registry settle and read the
 * providers, or read the same values through QML bindings. On Linux the parsing of the GNOME and
 * portal answers is tested as well, along with a desktop that gives no answer.
 */
#include "accessibility_settings.h"
#include "idle_frames.h"
#include "registry/qml_holder.h"
#include "test_registry.h"

#ifdef Q_OS_LINUX
#include "accessibility/gnome_desktop_accessibility.h"
#include <QDBusVariant>
#endif

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

class AccessibilitySettingsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reducedMotionCombinesDesktopAndPreference_data()
    {
        QTest::addColumn<bool>("desktopDisables");
        // An invalid QVariant stands for a preference that was never stored, which a plain bool
        // column could not tell from false.
        QTest::addColumn<QVariant>("storedForce");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("nothing asks") << false << QVariant() << false;
        QTest::newRow("desktop asks") << true << QVariant() << true;
        QTest::newRow("user forces") << false << QVariant(true) << true;
        // A stored false does not overrule the desktop: it only means that the user forces
        // nothing.
        QTest::newRow("user leaves it to the desktop") << true << QVariant(false) << true;
    }
    void reducedMotionCombinesDesktopAndPreference()
    {
        QFETCH(bool, desktopDisables);
        QFETCH(QVariant, storedForce);
        QFETCH(bool, reduced);
        TestRegistry r;
        r.desktopAccessibility->set({desktopDisables, 1.0});
        // Without a valid value the key is left absent, so the first two rows test the missing
        // preference and not a false one.
        if (storedForce.isValid())
            r.preferences->setBool(u"force_reduced_motion"_s, storedForce.toBool());
        QCOMPARE(r.container->read(reducedMotionProvider), reduced);
    }

    // Listeners hear of changes and not of the value they start with: after the first change
    // motion holds the single entry true, without a false ahead of it.
    void followsTheDesktopWhileListened()
    {
        TestRegistry r;
        std::vector<bool> motion;
        std::vector<double> scales;
        auto a = r.container->listen(reducedMotionProvider,
                                     [&](const auto &, bool next) { motion.push_back(next); });
        auto b = r.container->listen(textScaleFactorProvider,
                                     [&](const auto &, double next) { scales.push_back(next); });
        QCOMPARE(r.container->read(textScaleFactorProvider), 1.0);

        r.desktopAccessibility->set({true, 1.25});
        r.settle();
        QCOMPARE(motion, std::vector<bool>{true});
        QCOMPARE(scales, std::vector<double>{1.25});

        // Only the motion setting changes here. The scale stays 1.25, so its listener must not be
        // called a second time.
        r.desktopAccessibility->set({false, 1.25});
        r.settle();
        QCOMPARE(motion, (std::vector<bool>{true, false}));
        QCOMPARE(scales.size(), size_t(1));
    }

    // Forcing must reach the preferences and not just the running container, because the next
    // start has nothing else to read it from.
    void forcingIsStoredAndOutlivesTheRun()
    {
        TestRegistry r;
        r.container->notifier(forceReducedMotionProvider).setForced(true);
        r.settle();
        QVERIFY(r.container->read(reducedMotionProvider));
        QCOMPARE(r.preferences->getBool(u"force_reduced_motion"_s), std::optional<bool>(true));

        // The second container shares the preferences alone and gets a new fake desktop, so the
        // true it reads comes from the stored key.
        ProviderContainer next(ProviderContainer::Options{
            {sharedPreferencesProvider.overrideWithValue(r.preferences.get()),
             desktopAccessibilityProvider.overrideWithValue(
                 std::make_shared<FakeDesktopAccessibility>())}});
        QVERIFY(next.read(reducedMotionProvider));
    }

    void qmlSingletonFollowsTheRegistry()
    {
        TestRegistry r;
        QQmlEngine engine;
        // The container is tied to the engine before any QML is created, so the singleton can find
        // it when the bindings are first evaluated.
        setContainerForEngine(engine, *r.container);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Melodeck.Platform\nQtObject {\n"
                          "  property bool reduced: AccessibilitySettings.reducedMotion\n"
                          "  property real scale: AccessibilitySettings.textScaleFactor\n}",
                          {});
        std::unique_ptr<QObject> object(component.create());
        // create() returns null when the QML has errors, such as an import that cannot be found;
        // the message then tells which.
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("reduced").toBool(), false);
        QCOMPARE(object->property("scale").toDouble(), 1.0);

        // The object already exists, so the new values can arrive only through change
        // notifications that make the bindings run again.
        r.desktopAccessibility->set({true, 1.5});
        r.settle();
        QCOMPARE(object->property("reduced").toBool(), true);
        QCOMPARE(object->property("scale").toDouble(), 1.5);
    }

    // An engine to which no container was tied must still load the QML, with motion on and a scale
    // of 1.0.
    void qmlSingletonWithoutRegistryKeepsTheDefaults()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Melodeck.Platform\nQtObject {\n"
                          "  property bool reduced: AccessibilitySettings.reducedMotion\n"
                          "  property real scale: AccessibilitySettings.textScaleFactor\n}",
                          {});
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("reduced").toBool(), false);
        QCOMPARE(object->property("scale").toDouble(), 1.0);
    }

#ifdef Q_OS_LINUX
    // The parser has three outcomes: true, false and no answer. The line break at the end must not
    // spoil a valid answer, and a message or empty output must not turn into false.
    void readsGnomeAnswers_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("on") << QByteArray("true\n") << QVariant(true);
        QTest::newRow("off") << QByteArray("false\n") << QVariant(false);
        QTest::newRow("no schema") << QByteArray("No such schema\n") << QVariant();
        QTest::newRow("empty") << QByteArray() << QVariant();
    }
    void readsGnomeAnswers()
    {
        QFETCH(QByteArray, output);
        QFETCH(QVariant, expected);
        const auto parsed = GnomeDesktopAccessibility::parseGsettingsBool(output);
        QCOMPARE(parsed.has_value(), expected.isValid());
        // The value may be read only when there is one; the check above has already compared its
        // presence with the row.
        if (parsed)
            QCOMPARE(*parsed, expected.toBool());
    }

    void unreadableDesktopLeavesAnimationsOn()
    {
        // No session bus and no gsettings on the path: nothing answers.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        // The search path is kept and put back as soon as the object is built, before a failed
        // check could return and leave it changed for later tests.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        GnomeDesktopAccessibility desktop;
        qputenv("PATH", path);
        // Gives a late answer time to arrive before the state is compared with the defaults.
        proveNothingHappensFor(50);
        QCOMPARE(desktop.current(), DesktopAccessibilityState{});
    }

    // A portal value may be wrapped in one variant or in two, and both must give the bool inside.
    // A false is used because it must stay apart from no value. The text "yes" is not a bool and
    // gives none.
    void readsPortalValuesWrappedInVariants()
    {
        const QVariant once = QVariant::fromValue(QDBusVariant(false));
        const QVariant twice = QVariant::fromValue(QDBusVariant(once));
        QCOMPARE(GnomeDesktopAccessibility::parsePortalValue(once), std::optional<bool>(false));
        QCOMPARE(GnomeDesktopAccessibility::parsePortalValue(twice), std::optional<bool>(false));
        QCOMPARE(GnomeDesktopAccessibility::parsePortalValue(
                     QVariant::fromValue(QDBusVariant(u"yes"_s))),
                 std::nullopt);
    }
#endif
};

QTEST_GUILESS_MAIN(AccessibilitySettingsTest)
#include "accessibility_settings_test.moc"
