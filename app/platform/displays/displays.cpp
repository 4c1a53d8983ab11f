#include "displays/displays.h"

#include <QGuiApplication>
#include <QScreen>

namespace melodeck {

QtDisplays::QtDisplays(QObject *parent) : Displays(parent)
{
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        Q_EMIT displaysChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &Displays::displaysChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &Displays::displaysChanged);
}

void QtDisplays::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &Displays::displaysChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &Displays::displaysChanged);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &Displays::displaysChanged);
}

QList<DisplayInfo> QtDisplays::displays() const
{
    QList<DisplayInfo> all;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens())
        all.append(DisplayInfo{screen->name(), screen->geometry(), screen->devicePixelRatio(),
                               screen == primary, screen->name(), screen->availableGeometry()});
    return all;
}

} // namespace melodeck
