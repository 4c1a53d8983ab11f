/*
 * Puts buttonThemeProvider into the QML holder catalogue under the exact name that screens look it
 * up by.
 */
#include "theme/theme_holders.h"

#include "registry/qml_holder.h"
#include "theme/button_theme_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void registerThemeHolders()
{
    QmlHolderCatalog::addProvider(u"buttonThemeProvider"_s, buttonThemeProvider);
}

} // namespace melodeck
