#include "app_main.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Melodeck"));
    QGuiApplication::setOrganizationName(QStringLiteral("Melodeck"));

    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst(); // the program name
    if (const int code = melodeck::appMain(arguments); code != 0)
        return code;
    return QGuiApplication::exec();
}
