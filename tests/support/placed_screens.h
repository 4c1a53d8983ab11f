#pragma once

#include <QFile>
#include <QString>

namespace melodeck::test {

// Two placed offscreen screens, the control screen and a projector at a device pixel ratio
// of 1.5 to its right (Xvfb gives Qt no second placed screen): the configuration file is
// written into `folder`, and the QT_QPA_PLATFORM value that places them is returned (empty
// when the file cannot be written).
inline QString twoScreensPlatform(const QString &folder)
{
    const QString config = folder + QStringLiteral("/screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(R"({"screens":[{"name":"Control","x":0,"y":0,"width":1280,"height":800,"dpr":1},)"
               R"({"name":"Projector","x":1280,"y":0,"width":1920,"height":1080,"dpr":1.5}]})");
    file.close();
    return QStringLiteral("offscreen:configfile=") + config;
}

// The same screens for this process. Call before the application is made.
inline bool placeTwoScreens(const QString &folder)
{
    const QString platform = twoScreensPlatform(folder);
    if (platform.isEmpty())
        return false;
    qputenv("QT_QPA_PLATFORM", platform.toUtf8());
    return true;
}

} // namespace melodeck::test
