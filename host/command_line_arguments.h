#pragma once

#include <QByteArrayList>
#include <QStringList>

namespace melodeck::host {

// The application's entry arguments, the program's name left out and each argument as
// Unicode text. One that is no valid text (an unpaired surrogate; bytes that are no UTF-8)
// becomes "" in its place, so the count and order stay.
QStringList entryArgumentsFromText(const QStringList &arguments);
QStringList entryArgumentsFromBytes(const QByteArrayList &arguments);

// This process's entry arguments once QGuiApplication has taken its own options out of
// argc and argv: on Windows from the wide command line Qt read, elsewhere argv's bytes.
QStringList entryArguments(int argc, char **argv);

} // namespace melodeck::host
