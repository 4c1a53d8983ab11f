#pragma once

class QWindow;

namespace melodeck {

// The window a file dialog opens over: the application's focused screen window, else the
// first one shown; none when no screen is shown.
QWindow *dialogHostWindow();

} // namespace melodeck
