#pragma once

#include <QString>
#include <QUrl>

#include <stdexcept>

namespace melodeck {

// The two forms of a tab's screen; the main screen picks one by its layout.
struct TabScreens
{
    QUrl large;
    QUrl phone;
};

// The address of one of the shell's own screens, "qrc:/Melodeck/Shell/<name>.qml".
QUrl shellScreenUrl(const QString &name);

// What a port's default asynchronous call throws: the area behind it is not part of this
// build yet, so the caller takes its fallback.
class AreaNotBuiltError : public std::runtime_error
{
public:
    explicit AreaNotBuiltError(const char *area) : std::runtime_error(area) {}
};

} // namespace melodeck
