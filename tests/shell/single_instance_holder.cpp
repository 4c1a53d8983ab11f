// A running instance in a process of its own: listens on the name given as its argument until
// it is killed, so a test can see what a crashed instance's socket file leaves to a later start.
#include "single_instance/single_instance.h"

#include <QCoreApplication>

#include <cstdio>

using namespace melodeck;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SingleInstance instance;
    if (!instance.listen(QString::fromLocal8Bit(argv[1])))
        return 1;
    std::puts("listening");
    std::fflush(stdout);
    return app.exec();
}
