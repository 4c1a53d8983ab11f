// Writes the guitar voicing files the application ships: the hand-made shapes and, for
// every chord of the built-in catalogue, the easiest shapes a guitarist strums.
//
//   guitar_voicings <catalog.json> <output folder>

#include "chord_targets.h"
#include "features/chord_diagrams/guitar_chord_library.h"
#include "hand_made_shapes.h"
#include "shape_search.h"
#include "voicing_json_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::tools;

namespace {

constexpr int shapesPerChord = 8;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Ways to leave notes to another instrument, most natural first: the bass of a slash
// chord, the root, then both.
QList<int> externalChoices(const FormulaPitchSets &chord)
{
    // Pitch classes become single bits, so a set of notes fits in one int. Root 0 with bass 4
    // gives the masks 1 and 16, and the choices 16, 1 and 17 in that order.
    const int root = 1 << chord.rootPitch;
    const int bass = 1 << chord.bassPitch;
    // Without a separate bass the three choices would be the same mask, so one is enough.
    if (root == bass)
        return {root};
    return {bass, root, root | bass};
}

// Turns a mask back into ascending pitch classes for the output file: 17 becomes 0 and 4.
QList<int> pitchList(int mask)
{
    QList<int> pitches;
    for (int pitch = 0; pitch < 12; ++pitch) {
        if (mask & (1 << pitch))
            pitches.append(pitch);
    }
    return pitches;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    // The program's own name counts as the first argument, hence three for two parameters.
    if (arguments.size() != 3) {
        err << "usage: guitar_voicings <catalog.json> <output folder>\n";
        return 2;
    }
    QFile catalogFile(arguments[1]);
    if (!catalogFile.open(QIODevice::ReadOnly)) {
        err << "cannot read " << arguments[1] << '\n';
        return 1;
    }
    const ChordCatalog catalog = ChordCatalog::decode(catalogFile.readAll());

    const QList<GuitarVoicing> handMade = handMadeShapes();
    // Checked before the search and before any file is opened, so a bad hand-made shape stops the
    // run with the existing output untouched.
    for (const GuitarVoicing &voicing : handMade) {
        if (!voicing.isValid() || !voicing.isPractical()) {
            err << "hand-made shape " << voicing.fretsText() << " breaks the voicing rules\n";
            return 1;
        }
    }

    // The search runs once; every chord below is then matched against the same set of shapes.
    const ShapeCatalog shapes = ShapeCatalog::search();
    QList<GuitarVoicing> used;
    QMap<QString, QList<GuitarVoicing>> ensembles;
    QMap<QString, int> ensembleExternal;
    for (const ChordTarget &target : catalogChordTargets(catalog)) {
        // A mask of 0 asks for shapes that play the chord with nothing left out. Only when there
        // are none are the external choices tried, and the first that yields a shape wins. Only
        // these fallback chords get an entry in the two ensemble maps, which therefore always hold
        // the same keys.
        QList<GuitarVoicing> best = shapes.best(target.pitches, 0, shapesPerChord);
        if (best.isEmpty()) {
            for (int external : externalChoices(target.pitches)) {
                best = shapes.best(target.pitches, external, shapesPerChord);
                if (!best.isEmpty()) {
                    ensembles.insert(target.voicingIdentity, best);
                    ensembleExternal.insert(target.voicingIdentity, external);
                    break;
                }
            }
        }
        // Takes in the ensemble shapes too, which the index lookup further down relies on. When
        // even the fallback found nothing, the list is empty and the chord adds no shape.
        used.append(best);
    }

    // Indexes are taken from this final list, the same one that is written out, so it must not be
    // reordered or filtered afterwards.
    const QList<GuitarVoicing> positions = sortedDistinctVoicings(used);
    QHash<QString, int> indexOf;
    for (int i = 0; i < positions.size(); ++i)
        indexOf.insert(positions[i].fretsText(), i);
    QMap<QString, GeneratedSolution> solutions;
    for (auto it = ensembles.cbegin(); it != ensembles.cend(); ++it) {
        GeneratedSolution solution{{}, pitchList(ensembleExternal.value(it.key()))};
        // Shapes are found again by their fret text. QHash::value returns 0 for an unknown key, so
        // a shape absent from the list would silently point at the first position.
        for (const GuitarVoicing &voicing : *it)
            solution.positions.append(indexOf.value(voicing.fretsText()));
        solutions.insert(it.key(), solution);
    }

    const QDir out(arguments[2]);
    // The second file is attempted only if the first was written in full; a failure there leaves
    // the new first file in place.
    if (!writeFile(out.filePath(u"guitar_voicings.json"_s), handMadeFile(handMade)) ||
        !writeFile(out.filePath(u"guitar_generated.json"_s), generatedFile(positions, solutions))) {
        err << "cannot write to " << arguments[2] << '\n';
        return 1;
    }
    QTextStream(stdout) << shapes.shapes.size() << " shapes searched, " << positions.size()
                        << " kept, " << solutions.size() << " ensemble solutions\n";
    return 0;
}
