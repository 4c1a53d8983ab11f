#pragma once

#include "qml_warnings.h"
#include "theme/app_fonts.h"
#include "theme/theme_holders.h"

namespace melodeck::test {

// A screen test program's initTestCase: the program's fonts and theme holders, and the trap
// that keeps every warning holding one of `markers`, for cleanup() to fail on.
inline void setUpScreenTests(QStringList markers = qmlWarningMarkers())
{
    registerAppFonts();
    registerThemeHolders();
    installQmlWarningCollector(std::move(markers));
}

} // namespace melodeck::test
