#include "title_bar_theme.h"

namespace melodeck::host {

// The desktop draws the title bar in its own theme.
std::unique_ptr<QObject> followTitleBarTheme(QWindow &)
{
    return nullptr;
}

} // namespace melodeck::host
