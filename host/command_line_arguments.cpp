/*
 * Turns the process's arguments into a list of QStrings. entryArguments picks the source by
 * platform, drops the program's name and passes the rest to one of two converters, which put an
 * empty string wherever an argument is not valid text.
 */
#include "command_line_arguments.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace melodeck::host {

QStringList entryArgumentsFromText(const QStringList &arguments)
{
    QStringList result;
    result.reserve(arguments.size());
    for (const QString &argument : arguments)
        result.append(QStringView(argument).isValidUtf16() ? argument : QString());
    return result;
}

QStringList entryArgumentsFromBytes(const QByteArrayList &arguments)
{
    QStringList result;
    result.reserve(arguments.size());
    for (const QByteArray &argument : arguments) {
        // Stateless makes a sequence cut off at the argument's end an error instead of keeping it
        // for a next call.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(argument);
        result.append(decoder.hasError() ? QString() : text);
    }
    return result;
}

QStringList entryArguments(int argc, char **argv)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return entryArgumentsFromText(arguments);
#else
    QByteArrayList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QByteArray(argv[index]));
    return entryArgumentsFromBytes(arguments);
#endif
}

} // namespace melodeck::host
