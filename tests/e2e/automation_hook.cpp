// Test-only remote control of the real program's screens, preloaded into `melodeck` by
// the end-to-end test (LD_PRELOAD); the shipped program never contains it. It listens on
// the local socket named by MELODECK_AUTOMATION_SOCKET and answers one JSON line per
// command line, carrying the command's id: find, click, type, key and grab, on items
// found by objectName.
#include "quick_items.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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

QQuickItem *find(const QString &name)
{
    QQuickWindow *window = mainWindow();
    return window ? melodeck::test::findItem(window->contentItem(), name) : nullptr;
}

bool navigatorBusy()
{
    QQuickItem *navigator = find(u"rootNavigator"_s);
    return navigator && navigator->property("busy").toBool();
}

QJsonObject run(const QJsonObject &command)
{
    const QString op = command.value(u"op"_s).toString();
    QQuickWindow *window = mainWindow();
    QQuickItem *item = find(command.value(u"name"_s).toString());
    const bool usable = item && item->isVisible() && !navigatorBusy();
    if (op == "find"_L1) {
        return {{u"ok"_s, true},
                {u"found"_s, item != nullptr},
                {u"usable"_s, usable},
                {u"text"_s, item ? item->property("text").toString() : QString()}};
    }
    if (op == "click"_L1 && usable) {
        const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, center.toPoint());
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
        QTest::keyClick(window, command.value(u"key"_s).toString() == "Return"_L1 ? Qt::Key_Return
                                                                                  : Qt::Key_Escape);
        return {{u"ok"_s, true}};
    }
    if (op == "grab"_L1 && window) {
        return {{u"ok"_s, window->grabWindow().save(command.value(u"path"_s).toString())}};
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
