#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The keys the program can hand to the translator, gathered two ways.
namespace melodeck::test {

struct KeyUse
{
    QString key;
    QString file;
    int line = 0;
    bool plural = false; // looked up with plural(), not t()
};

// Every literal key looked up in the sources under app/: Tr.t("a.b") and Tr.plural("a.b", n)
// in QML, Tr::t(u"a.b"_s) in C++; comments, which show examples, do not count.
QList<KeyUse> keysLookedUpInSources();

// Every key the error, import and date tables can produce, gathered by running them: each
// service code with the parameters that steer it, each status and kind of transport failure,
// each worker code, each relative day, and our texts for Qt's dialogs.
QStringList keysOfTheMessageTables();

} // namespace melodeck::test
