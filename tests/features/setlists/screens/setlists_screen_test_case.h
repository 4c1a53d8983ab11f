#pragma once

#include "localization/translator.h"
#include "qml_warnings.h"
#include "screen_test_case.h"

#include <QObject>
#include <QTest>

namespace melodeck::test {

// What every set lists screen test does around its tests: dates in one time zone, the texts in
// English, and a failure on any QML warning a test left. A test class derives from it.
class SetlistsScreenTestCase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Zagreb");
        setUpScreenTests();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init()
    {
        Translator::instance().setLocale(AppLocale::english());
        qmlWarnings().clear();
    }
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }
};

} // namespace melodeck::test
