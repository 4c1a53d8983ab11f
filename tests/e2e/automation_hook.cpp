// Test-only remote control of the real program's screens, preloaded into `melodeck` by
// the end-to-end test (LD_PRELOAD); the shipped program never contains it. It listens on
// the local socket named by MELODECK_AUTOMATION_SOCKET and answers one JSON line per
// command line, carrying the command's id: find, click, hold (a long press), type, key and
// grab, on items
// found by objectName (inside the item named `within`, when given, and holding the property
// values of `where`) in the main window, or in
// the window whose title a command's `window` names; windows, the titles of the shown
// windows; names, the names of
// the shown items that start with a prefix; scrollTo, which scrolls an item's page to it;
// chooseFile, which picks a path in the open Qt Quick file dialog and accepts it, as a user
// would; window, which sets the main window's state (and size, when given) and reports its
// place (or, given a `window` title, reports that window's place, screen and ratio); post,
// which posts an event of a type to the main window; and call, which calls a
// method on a channel of the program's messenger, as the application would; texts, the texts
// and controls the window shows (shown_texts.h); language, which switches the interface
// language at once, as the translation lookup's own switch does; drawing, the frames the
// main window has swapped since the first drawing command, the pixels repainted and the
// process's CPU seconds; and
// settle, which answers once the window's picture has come to rest (idle_frames.h).
#include "app_main.h"
#include "idle_frames.h"
#include "method_channel/method_channel.h"
#include "quick_items.h"
#include "shown_texts.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

QQuickWindow *mainWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

// The shown window of that title (the program's other windows, such as the presentation's
// output), or the main window without one.
QQuickWindow *commandWindow(const QJsonObject &command)
{
    const QString title = command.value(u"window"_s).toString();
    if (title.isEmpty())
        return mainWindow();
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window);
            quick && quick->isVisible() && quick->title() == title)
            return quick;
    }
    return nullptr;
}

// The main window whatever its state (a minimised window may count as hidden).
QWindow *anyMainWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<QQuickWindow *>(window))
            return window;
    }
    return nullptr;
}

QJsonObject windowReport(QWindow *window)
{
    QJsonArray states;
    const Qt::WindowStates current = window->windowStates();
    if (current.testFlag(Qt::WindowMinimized))
        states.append(u"minimized"_s);
    if (current.testFlag(Qt::WindowMaximized))
        states.append(u"maximized"_s);
    if (current.testFlag(Qt::WindowFullScreen))
        states.append(u"fullscreen"_s);
    const qreal ratio = window->devicePixelRatio();
    return {{u"ok"_s, true},
            {u"states"_s, states},
            {u"screen"_s, window->screen() ? window->screen()->name() : QString()},
            // Two X screens may share their name: the place among the screens tells them apart.
            {u"screenIndex"_s, int(QGuiApplication::screens().indexOf(window->screen()))},
            {u"screenRatio"_s, window->screen() ? window->screen()->devicePixelRatio() : 0.0},
            {u"visible"_s, window->isVisible()},
            {u"active"_s, window->isActive()},
            {u"title"_s, window->title()},
            {u"x"_s, qRound(window->framePosition().x() * ratio)},
            {u"y"_s, qRound(window->framePosition().y() * ratio)},
            {u"width"_s, qRound(window->width() * ratio)},
            {u"height"_s, qRound(window->height() * ratio)},
            {u"minimumWidth"_s, qRound(window->minimumWidth() * ratio)},
            {u"minimumHeight"_s, qRound(window->minimumHeight() * ratio)}};
}

// Calls as the application does, through the image's exported access to its messenger.
QJsonObject callChannel(const QString &channel, const QString &method)
{
    using HostAccess = melodeck::AppHostAccess (*)();
    const auto access =
        reinterpret_cast<HostAccess>(dlsym(RTLD_DEFAULT, "_ZN8melodeck13appHostAccessEv"));
    melodeck::MethodMessenger *messenger = access ? access().messenger : nullptr;
    if (!messenger)
        return {{u"ok"_s, false}};
    auto reply = std::make_shared<QJsonObject>(QJsonObject{{u"answered"_s, false}});
    messenger->send(channel, melodeck::MethodCall{method, {}},
                    [reply](const melodeck::MethodResult &result) {
                        static const char *kinds[] = {"success", "error", "notImplemented"};
                        *reply = {{u"answered"_s, true},
                                  {u"kind"_s, QString::fromLatin1(kinds[int(result.kind)])},
                                  {u"code"_s, result.code},
                                  {u"message"_s, result.message},
                                  {u"value"_s, result.value.toString()}};
                    });
    QJsonObject answer = *reply;
    answer.insert(u"ok"_s, true);
    return answer;
}

// A name used twice (the compact and the wide header of a screen, a hidden tab's card) means
// the item on screen, else the first.
QQuickItem *findShown(QQuickItem *root, const QString &name)
{
    if (QQuickItem *shown = melodeck::test::findVisibleItem(root, name))
        return shown;
    return melodeck::test::findItem(root, name);
}

// The first shown item of that name whose properties hold the values of `where` (an option
// of a list, all of one name, by its title).
QQuickItem *findWhere(QQuickItem *root, const QString &name, const QJsonObject &where)
{
    QQuickItem *found = nullptr;
    melodeck::test::visitItems(root, [&](QQuickItem *item) {
        if (found || !item->isVisible() || item->objectName() != name)
            return;
        for (auto it = where.begin(); it != where.end(); ++it) {
            if (QJsonValue::fromVariant(item->property(it.key().toUtf8().constData())) != *it)
                return;
        }
        found = item;
    });
    return found;
}

QQuickItem *find(QQuickWindow *window, const QString &name, const QString &within = {},
                 const QJsonObject &where = {})
{
    QQuickItem *root = window ? window->contentItem() : nullptr;
    if (root && !within.isEmpty())
        root = findShown(root, within);
    if (root && !where.isEmpty())
        return findWhere(root, name, where);
    return root ? findShown(root, name) : nullptr;
}

// The file dialog's own page made by Qt Quick Dialogs: a popup whose object is a child of
// the window it opens over.
QJsonObject chooseFile(const QString &path)
{
    QQuickWindow *window = mainWindow();
    const QList<QObject *> candidates =
        window ? window->findChildren<QObject *>() : QList<QObject *>();
    for (QObject *candidate : candidates) {
        if (!candidate->inherits("QQuickFileDialogImpl") || !candidate->property("opened").toBool())
            continue;
        candidate->setProperty("selectedFile", QUrl::fromLocalFile(path));
        QMetaObject::invokeMethod(candidate, "accept");
        return {{u"ok"_s, true}};
    }
    return {{u"ok"_s, false}};
}

// The screens' translation lookup (the QML singleton over the process-wide one).
QJsonObject switchLanguage(QQuickWindow *window, const QString &tag)
{
    QQmlEngine *engine = nullptr;
    if (window) {
        melodeck::test::visitItems(window->contentItem(), [&](QQuickItem *item) {
            if (!engine)
                engine = qmlEngine(item);
        });
    }
    const int type = qmlTypeId("Melodeck.Localization", 1, 0, "TranslatorBackend");
    QObject *bridge = engine && type >= 0 ? engine->singletonInstance<QObject *>(type) : nullptr;
    bool switched = false;
    if (bridge)
        QMetaObject::invokeMethod(bridge, "setLanguage", Q_RETURN_ARG(bool, switched),
                                  Q_ARG(QString, tag));
    return {{u"ok"_s, switched}};
}

// The title of the program's window that the X server shows on top at the item's centre
// (empty for none of them): the window a click there reaches, whatever Qt thinks of its own
// windows' order.
QJsonObject topWindowAt(QQuickItem *item)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!x11 || !window)
        return {{u"ok"_s, false}};
    xcb_connection_t *connection = x11->connection();
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(
        connection, xcb_query_tree(connection, xcb_window_t(window->winId())), nullptr);
    if (!tree)
        return {{u"ok"_s, false}};
    const xcb_window_t root = tree->root;
    free(tree);
    const qreal ratio = window->devicePixelRatio();
    const QPointF centre = item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2));
    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, root, root, int16_t(qRound(centre.x() * ratio)),
                                  int16_t(qRound(centre.y() * ratio))),
        nullptr);
    if (!at)
        return {{u"ok"_s, false}};
    const xcb_window_t top = at->child;
    free(at);
    QString title;
    for (QWindow *shown : QGuiApplication::topLevelWindows()) {
        if (shown->isVisible() && xcb_window_t(shown->winId()) == top)
            title = shown->title();
    }
    return {{u"ok"_s, true}, {u"title"_s, title}};
}

// The pixels the windows' backing stores handed to the X server so far: the software scene
// graph flushes only what it repainted, so this is the repainted area.
std::atomic<qint64> flushedPixels{0};

// The frames the window swapped since the first call for it (counted on whichever thread
// draws), the pixels repainted and the CPU time the whole process used so far.
QJsonObject drawing(QQuickWindow *window)
{
    static QHash<QQuickWindow *, std::shared_ptr<std::atomic<qint64>>> counters;
    if (!window)
        return {{u"ok"_s, false}};
    auto &counter = counters[window];
    if (!counter) {
        counter = std::make_shared<std::atomic<qint64>>(0);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [counter] { ++*counter; },
            Qt::DirectConnection);
    }
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return {{u"ok"_s, true},
            {u"frames"_s, double(counter->load())},
            {u"flushedPixels"_s, double(flushedPixels.load())},
            {u"cpuSeconds"_s, double(used.tv_sec) + double(used.tv_nsec) / 1e9}};
}

// The pointer moved to the item's centre and its left button pressed and released there, by
// the X server, so the click meets whatever the server shows there, as a user's does.
QJsonObject pointerClick(QQuickItem *item)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!x11 || !window || !x11->display())
        return {{u"ok"_s, false}};
    Display *display = x11->display();
    const qreal ratio = window->devicePixelRatio();
    const QPointF centre = item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2));
    XTestFakeMotionEvent(display, -1, qRound(centre.x() * ratio), qRound(centre.y() * ratio), 0);
    // A hand rests a moment before it presses, and holds the button a moment.
    XTestFakeButtonEvent(display, 1, True, 150);
    XTestFakeButtonEvent(display, 1, False, 80);
    XFlush(display);
    return {{u"ok"_s, true}};
}

// A stack view takes no input while it pushes or pops: the root navigator's, or the one of a
// tab that slides a page in (the set's page on the Set lists tab).
bool navigatorBusy(QQuickItem *item)
{
    QQuickItem *navigator = find(mainWindow(), u"rootNavigator"_s);
    if (navigator && navigator->property("busy").toBool())
        return true;
    for (QQuickItem *parent = item; parent; parent = parent->parentItem()) {
        if (parent->inherits("QQuickStackView") && parent->property("busy").toBool())
            return true;
    }
    return false;
}

QJsonObject run(const QJsonObject &command)
{
    const QString op = command.value(u"op"_s).toString();
    QQuickWindow *window = commandWindow(command);
    QQuickItem *item =
        find(window, command.value(u"name"_s).toString(), command.value(u"within"_s).toString(),
             command.value(u"where"_s).toObject());
    const bool usable = item && item->isVisible() && !navigatorBusy(item);
    if (op == "find"_L1) {
        const QRectF at =
            item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        return {{u"ok"_s, true},
                {u"found"_s, item != nullptr},
                {u"usable"_s, usable},
                {u"enabled"_s, item && item->isEnabled()},
                {u"x"_s, at.x()},
                {u"y"_s, at.y()},
                {u"width"_s, at.width()},
                {u"height"_s, at.height()},
                {u"text"_s, item ? item->property("text").toString() : QString()}};
    }
    if (op == "click"_L1 && usable) {
        const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, center.toPoint());
        return {{u"ok"_s, true}};
    }
    if (op == "hold"_L1 && usable) {
        // A press held past the long-press threshold, as a finger or a mouse button would.
        const QPoint center =
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, center);
        QTest::qWait(command.value(u"ms"_s).toInt(800));
        QTest::mouseRelease(window, Qt::LeftButton, {}, center);
        return {{u"ok"_s, true}};
    }
    if (op == "type"_L1 && usable) {
        auto *input = item->property("input").value<QQuickItem *>();
        QQuickItem *target = input ? input : item;
        target->forceActiveFocus();
        // Keys reach only the active window's focused item; until the window manager has
        // activated the window they would be lost, so the caller asks again.
        if (!target->hasActiveFocus()) {
            window->requestActivate();
            return {{u"ok"_s, false}};
        }
        for (const QChar c : command.value(u"text"_s).toString())
            QTest::keyClick(window, c.toLatin1());
        return {{u"ok"_s, true}};
    }
    if (op == "key"_L1 && window) {
        static const QHash<QString, Qt::Key> keys{{u"Return"_s, Qt::Key_Return},
                                                  {u"Escape"_s, Qt::Key_Escape},
                                                  {u"Right"_s, Qt::Key_Right},
                                                  {u"Left"_s, Qt::Key_Left}};
        // With a name, the key goes to that item once it holds the focus, as `type` does.
        if (command.contains(u"name"_s)) {
            if (!usable)
                return {{u"ok"_s, false}};
            item->forceActiveFocus();
            if (!item->hasActiveFocus()) {
                window->requestActivate();
                return {{u"ok"_s, false}};
            }
        }
        QTest::keyClick(window, keys.value(command.value(u"key"_s).toString(), Qt::Key_Escape));
        return {{u"ok"_s, true}};
    }
    if (op == "windows"_L1) {
        QJsonArray titles;
        for (QWindow *shown : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QQuickWindow *>(shown) && shown->isVisible())
                titles.append(shown->title());
        }
        return {{u"ok"_s, true}, {u"titles"_s, titles}};
    }
    if (op == "names"_L1 && window) {
        const QString prefix = command.value(u"prefix"_s).toString();
        QJsonArray names;
        melodeck::test::visitItems(window->contentItem(), [&](QQuickItem *candidate) {
            if (candidate->isVisible() && candidate->objectName().startsWith(prefix))
                names.append(candidate->objectName());
        });
        return {{u"ok"_s, true}, {u"names"_s, names}};
    }
    if (op == "scrollTo"_L1 && item) {
        // The nearest list or page that scrolls brings the item to its top.
        for (QQuickItem *flick = item->parentItem(); flick; flick = flick->parentItem()) {
            if (!flick->inherits("QQuickFlickable"))
                continue;
            auto *content = flick->property("contentItem").value<QQuickItem *>();
            const qreal top = item->mapToItem(content, QPointF()).y();
            flick->setProperty("contentY", std::max(0.0, top - 24));
            return {{u"ok"_s, true}};
        }
        return {{u"ok"_s, false}};
    }
    if (op == "grabScreen"_L1) {
        QWindow *main = anyMainWindow();
        const QPixmap screen = main && main->screen() ? main->screen()->grabWindow(0) : QPixmap();
        return {{u"ok"_s, !screen.isNull() && screen.save(command.value(u"path"_s).toString())}};
    }
    if (op == "pointerClick"_L1 && usable)
        return pointerClick(item);
    if (op == "topWindow"_L1)
        return item ? topWindowAt(item) : QJsonObject{{u"ok"_s, false}};
    if (op == "chooseFile"_L1)
        return chooseFile(command.value(u"path"_s).toString());
    if (op == "window"_L1 && command.contains(u"window"_s))
        return window ? windowReport(window) : QJsonObject{{u"ok"_s, false}};
    if (op == "window"_L1) {
        QWindow *main = anyMainWindow();
        if (!main)
            return {{u"ok"_s, false}};
        const QString state = command.value(u"state"_s).toString();
        if (state == "maximized"_L1)
            main->showMaximized();
        else if (state == "minimized"_L1)
            main->showMinimized();
        else if (state == "normal"_L1)
            main->showNormal();
        if (command.contains(u"width"_s))
            main->resize(command.value(u"width"_s).toInt(), command.value(u"height"_s).toInt());
        return windowReport(main);
    }
    if (op == "post"_L1) {
        QWindow *main = anyMainWindow();
        if (!main)
            return {{u"ok"_s, false}};
        QCoreApplication::postEvent(main,
                                    new QEvent(QEvent::Type(command.value(u"type"_s).toInt())));
        return {{u"ok"_s, true}};
    }
    if (op == "call"_L1) {
        return callChannel(command.value(u"channel"_s).toString(),
                           command.value(u"method"_s).toString());
    }
    if (op == "texts"_L1 && window) {
        return {{u"ok"_s, true},
                {u"texts"_s, melodeck::e2e::shownTexts(window)},
                {u"controls"_s, melodeck::e2e::shownControls(window)}};
    }
    if (op == "drawing"_L1)
        return drawing(window);
    if (op == "settle"_L1 && window)
        return {{u"ok"_s, melodeck::test::waitUntilSettled(*window)}};
    if (op == "language"_L1)
        return switchLanguage(mainWindow(), command.value(u"tag"_s).toString());
    if (op == "grab"_L1 && window) {
        // The digest tells two frames apart without a file: a step shows on the output.
        const QImage frame = window->grabWindow().convertToFormat(QImage::Format_ARGB32);
        const QString path = command.value(u"path"_s).toString();
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(frame.constBits(), frame.sizeInBytes()), QCryptographicHash::Md5);
        return {{u"ok"_s, !frame.isNull() && (path.isEmpty() || frame.save(path))},
                {u"digest"_s, QString::fromLatin1(digest.toHex())}};
    }
    return {{u"ok"_s, false}};
}

void startAutomation()
{
    const QString name = qEnvironmentVariable("MELODECK_AUTOMATION_SOCKET");
    if (name.isEmpty())
        return;
    auto *server = new QLocalServer(QCoreApplication::instance());
    QLocalServer::removeServer(name);
    if (!server->listen(name))
        qFatal("The automation hook cannot listen on %s", qPrintable(name));
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                while (socket->canReadLine()) {
                    const QJsonObject command =
                        QJsonDocument::fromJson(socket->readLine()).object();
                    QJsonObject reply = run(command);
                    // The caller matches replies to commands by this id.
                    reply.insert(u"id"_s, command.value(u"id"_s));
                    socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
                }
            });
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startAutomation)

// Stands in front of Qt's own flush (the hook is preloaded) to count the area each flush
// carries, then hands it on.
void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    using Flush = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);
    static const auto qtFlush = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    qint64 pixels = 0;
    for (const QRect &rect : region)
        pixels += qint64(rect.width()) * rect.height();
    flushedPixels += pixels;
    if (qtFlush)
        qtFlush(this, region, window, offset);
}
