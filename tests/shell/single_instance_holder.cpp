// A running instance in a process of its own: listens on the name given as its argument until
// it is killed, so a test can see what a crashed instance's socket file leaves to a later start.
// A second argument leaves the process that many descriptors more than it has open, so that a
// test can flood it past its open-file limit.
#include "single_instance/single_instance.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>

using namespace melodeck;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SingleInstance instance;
    if (!instance.listen(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc > 2) {
        // The listing's own descriptor is among those it counts.
        const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                        std::filesystem::directory_iterator());
        const auto most = rlim_t(open + std::atoi(argv[2]));
        const rlimit limit{most, most};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return 3;
    }
    std::puts("listening");
    std::fflush(stdout);
    return app.exec();
}
