#include "standin.h"
#include "standin_options.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

using namespace Qt::StringLiterals;
using namespace melodeck::standin;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"Melodeck"_s);
    QCoreApplication::setOrganizationName(u"Melodeck"_s);
    QTextStream err(stderr);
    QTextStream out(stdout);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    // Checked before parsing, so help is shown even next to options that would be refused.
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s)) {
        out << usageText();
        return 0;
    }
    auto parsed = parseOptions(arguments);
    if (const auto *error = std::get_if<QString>(&parsed)) {
        err << "melodeck-standin: " << *error << Qt::endl;
        return 2;
    }
    try {
        Standin standin(std::get<StandinOptions>(std::move(parsed)));
        if (!standin.listen()) {
            err << "melodeck-standin: the port is taken" << Qt::endl;
            return 3;
        }
        // Qt::endl flushes, so a process waiting for this line gets it before the event loop
        // starts.
        out << "Melodeck stand-in listening on " << standin.baseUrl() << " (state in "
            << standin.databasePath() << ")" << Qt::endl;
        return QCoreApplication::exec();
    } catch (const std::exception &error) {
        err << "melodeck-standin: " << error.what() << Qt::endl;
        return 1;
    }
}
