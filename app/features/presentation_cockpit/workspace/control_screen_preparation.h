#pragma once

#include <QCoroTask>
#include <QUrl>

class QQmlEngine;

namespace melodeck {

// The control screen's page, which the set lists open through their port.
QUrl lyricsPresentationControlScreenUrl();

// Compiles the control screen's page and every type it uses on the engine's loader thread and
// keeps them for the engine's life, so that the first "Present lyrics" of a process finds them
// in the engine's cache instead of loading them before its first frame. Makes no object and
// sends nothing; true once compiled. Again on the same engine, it compiles nothing more.
QCoro::Task<bool> prepareLyricsPresentationControlScreen(QQmlEngine &engine);

} // namespace melodeck
