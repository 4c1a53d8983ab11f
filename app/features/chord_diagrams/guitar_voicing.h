#pragma once

#include "features/chord_diagrams/guitar_barre.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <QJsonObject>

#include <memory>

namespace melodeck {

class ChordFormula;
struct FormulaPitchSets;

// A six-string chord shape: frets by string from the low E (-1 muted, 0 open), fingers
// (0 none, 1 to 4) and the barres drawn. Copies share the shape and its derived values.
class GuitarVoicing
{
public:
    // An empty shape, not valid.
    GuitarVoicing() : GuitarVoicing({}, {}) {}
    GuitarVoicing(QList<int> frets, QList<int> fingers, QList<GuitarBarre> barres = {});
    // Raises GuitarLibraryFormatError for a missing key or a value of the wrong kind;
    // the rules are checked by isValid().
    static GuitarVoicing fromJson(const QJsonObject &object);

    const QList<int> &frets() const;
    const QList<int> &fingers() const;
    const QList<GuitarBarre> &barres() const;

    const QList<int> &midiNotes() const;
    // The sounding pitch classes as bits (bit p for pitch class p).
    int pitchMask() const;
    QList<int> pitchClasses() const;
    // -1 when no string sounds.
    int bassPitch() const;
    bool isValid() const;
    bool isPractical() const;
    int difficulty() const;
    int firstFret() const;
    int fretCount() const;
    // The frets joined with ",", the order's last key and the duplicate test.
    const QString &fretsText() const;

    bool matches(const ChordFormula &formula, const QList<int> &externalPitches = {}) const;
    bool matches(const FormulaPitchSets &formula, int externalMask = 0) const;

    bool operator==(const GuitarVoicing &other) const;

private:
    struct Data;
    std::shared_ptr<const Data> d;
};

// The order of voicings: fewer fret rows first, then easier, then by the frets text.
bool guitarVoicingBefore(const GuitarVoicing &a, const GuitarVoicing &b);

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::GuitarVoicing)
