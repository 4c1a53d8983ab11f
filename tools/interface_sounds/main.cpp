// Writes the four interface sounds (assets/sounds/*.mp3) from their chimes, the same bytes
// on every run: `interface_sounds <folder>`.
#include "chime.h"
#include "mp3_encoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <stdexcept>

using namespace melodeck::sounds;

// Exit codes: 2 when the argument count is wrong, 1 when the folder, a sound or a file fails, 0
// once the whole list is written.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "Usage: interface_sounds <output folder>" << Qt::endl;
        return 2;
    }
    const QDir folder(arguments.at(1));
    // The path "." is the folder itself, so mkpath makes it with its missing parents and also
    // succeeds when it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "Cannot create " << folder.path() << Qt::endl;
        return 1;
    }
    try {
        for (const Chime &chime : interfaceChimes()) {
            QFile file(folder.filePath(chime.fileName));
            // The file is opened before encoding starts; an exception from encodeMp3 leaves the
            // loop for the catch below, so later chimes are not written.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(encodeMp3(renderChime(chime))) < 0) {
                err << "Cannot write " << file.fileName() << Qt::endl;
                return 1;
            }
        }
    } catch (const std::exception &error) {
        err << error.what() << Qt::endl;
        return 1;
    }
    return 0;
}
