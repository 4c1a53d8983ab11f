/*
 * Formats voicings as JSON text by joining strings, which fixes the layout exactly. Both files
 * share the tuning line and the position list; the generated one adds a version and the solutions,
 * whose positions are zero-based indexes into its own position list.
 */
#include "voicing_json_writer.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck::tools {

namespace {

QString numbers(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts.append(QString::number(value));
    return u'[' + texts.join(u", "_s) + u']';
}

// Each barre is written as fret, first string, last string, so a full barre at fret 1 reads [1, 0,
// 5].
QString positionLine(const GuitarVoicing &voicing)
{
    QStringList barres;
    for (const GuitarBarre &barre : voicing.barres())
        barres.append(numbers({barre.fret, barre.firstString, barre.lastString}));
    return u"{\"frets\": "_s + numbers(voicing.frets()) + u", \"fingers\": "_s +
           numbers(voicing.fingers()) + u", \"barres\": ["_s + barres.join(u", "_s) + u"]}"_s;
}

QString positionList(const QList<GuitarVoicing> &voicings)
{
    QStringList lines;
    for (const GuitarVoicing &voicing : voicings)
        lines.append(u"    "_s + positionLine(voicing));
    return u"[\n"_s + lines.join(u",\n"_s) + u"\n  ]"_s;
}

// Ends with a comma, so another member must follow it in both files.
const QString tuning = u"  \"tuning\": [40, 45, 50, 55, 59, 64],\n"_s;

} // namespace

QByteArray handMadeFile(const QList<GuitarVoicing> &voicings)
{
    return (u"{\n"_s + tuning + u"  \"positions\": "_s + positionList(voicings) + u"\n}\n"_s)
        .toUtf8();
}

QByteArray generatedFile(const QList<GuitarVoicing> &positions,
                         const QMap<QString, GeneratedSolution> &solutions)
{
    QStringList entries;
    // QMap iterates in key order, so the same solutions come out in the same sequence on every
    // run.
    for (auto it = solutions.cbegin(); it != solutions.cend(); ++it) {
        entries.append(u"    \""_s + it.key() + u"\": {\"positions\": "_s + numbers(it->positions) +
                       u", \"external\": "_s + numbers(it->external) + u'}');
    }
    return (u"{\n  \"version\": 1,\n"_s + tuning + u"  \"positions\": "_s +
            positionList(positions) + u",\n  \"solutions\": {\n"_s + entries.join(u",\n"_s) +
            u"\n  }\n}\n"_s)
        .toUtf8();
}

} // namespace melodeck::tools
