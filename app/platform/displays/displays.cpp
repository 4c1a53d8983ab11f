/*
 * Turns Qt's screen signals into one displaysChanged signal that carries no details. No list is
 * kept: a listener calls displays(), which reads Qt's screens afresh. The free functions do that
 * reading, so they work without a QtDisplays object.
 */
#include "displays/displays.h"

#include <QGuiApplication>
#include <QScreen>

namespace melodeck {

QtDisplays::QtDisplays(QObject *parent) : Displays(parent)
{
    // screenAdded tells only of later screens, so those already connected are watched here.
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        Q_EMIT displaysChanged();
    });
    // A removed screen needs no unwatching, as Qt drops the connections of a destroyed sender.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &Displays::displaysChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &Displays::displaysChanged);
}

void QtDisplays::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &Displays::displaysChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &Displays::displaysChanged);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &Displays::displaysChanged);
}

// The place of the first of the screen's virtual siblings among the screens.
int displayDesktop(const QScreen *screen)
{
    if (!screen)
        return 0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QList<QScreen *> siblings = screen->virtualSiblings();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        // With screens A, B and C where only A and B are siblings, the results are 0, 0 and 2:
        // equal numbers mean one desktop, and numbers may be skipped.
        if (screens.at(i) == screen || siblings.contains(screens.at(i)))
            return int(i);
    }
    return 0;
}

QList<DisplayInfo> QtDisplays::displays() const
{
    return screenDisplays();
}

QList<DisplayInfo> screenDisplays()
{
    QList<DisplayInfo> all;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        // The platform's screen name is its connector or device ("HDMI-1", "\\.\DISPLAY2",
        // "screen"); people know a display by its model.
        const QString model = screen->model().trimmed();
        all.append(DisplayInfo{screen->name(), screen->geometry(), screen->devicePixelRatio(),
                               screen == primary,
                               model.isEmpty() ? std::nullopt : std::optional(model),
                               screen->availableGeometry(), displayDesktop(screen)});
    }
    return all;
}

} // namespace melodeck
