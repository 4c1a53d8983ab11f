// The yardsticks of the start-up measurement: a QML file shown by nothing but the toolkit,
// started the way the program starts. Without an argument, an empty ApplicationWindow of the
// program's size and colour; with one, that file (sign_in_floor.qml: the sign-in screen drawn
// in plain QML).

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    if (argc > 1) {
        engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    } else {
        engine.loadData(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1280
    height: 720
    visible: true
    color: "#0D0D1A"
}
)");
    }
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
