/*
 * Turns compact fret and finger strings into guitar voicings, and voicings into the JSON documents
 * a chord library is read from. A voicing is written once as text, collected into a hand-made or a
 * generated document, and converted to Qt's JSON only at the last step, when the library is built.
 * The generated form is the hand-made one plus two more fields, so both share tuning and
 * positions.
 */
#pragma once

#include "../chords/chord_test_catalog.h"
#include "features/chord_diagrams/guitar_chord_library.h"
#include "features/chord_diagrams/guitar_voicing.h"
#include "features/chords/chord_formula.h"

#include <QJsonDocument>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace melodeck::test {

inline ChordFormula formulaOf(const QString &token, int transposeSteps = 0)
{
    return ChordFormula::resolve(token, assetParser(), std::nullopt, transposeSteps);
}

// "x32010" and fingers "032010": strings from the low E, x for a muted string; two-digit
// frets are written in parentheses, "(10)".
inline QList<int> shapeDigits(const QString &text)
{
    // "x32010" becomes -1, 3, 2, 0, 1, 0, one entry per string.
    QList<int> values;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'x') {
            values.append(-1);
        } else if (text[i] == u'(') {
            const qsizetype end = text.indexOf(u')', i);
            values.append(text.mid(i + 1, end - i - 1).toInt());
            // Leaves i on the closing parenthesis, which the loop's increment then steps over:
            // "(10)" yields the single value 10.
            i = end;
        } else {
            values.append(text[i].digitValue());
        }
    }
    return values;
}

inline GuitarVoicing shape(const QString &frets, const QString &fingers,
                           QList<GuitarBarre> barres = {})
{
    return GuitarVoicing(shapeDigits(frets), shapeDigits(fingers), std::move(barres));
}

inline nlohmann::json voicingJson(const GuitarVoicing &voicing)
{
    // Starts as an explicit array, since a default nlohmann value is null and a voicing without
    // barres would be written as null instead of [].
    nlohmann::json barres = nlohmann::json::array();
    for (const GuitarBarre &barre : voicing.barres())
        barres.push_back({barre.fret, barre.firstString, barre.lastString});
    return {{"frets", std::vector<int>(voicing.frets().begin(), voicing.frets().end())},
            {"fingers", std::vector<int>(voicing.fingers().begin(), voicing.fingers().end())},
            {"barres", barres}};
}

inline nlohmann::json handMadeJson(const QList<GuitarVoicing> &voicings)
{
    nlohmann::json positions = nlohmann::json::array();
    for (const GuitarVoicing &voicing : voicings)
        positions.push_back(voicingJson(voicing));
    return {{"tuning", {40, 45, 50, 55, 59, 64}}, {"positions", positions}};
}

inline nlohmann::json generatedJson(const QList<GuitarVoicing> &voicings,
                                    nlohmann::json solutions = nlohmann::json::object())
{
    nlohmann::json document = handMadeJson(voicings);
    document["version"] = 1;
    document["solutions"] = std::move(solutions);
    return document;
}

inline QJsonObject qtJson(const nlohmann::json &document)
{
    // Goes through text, as the two JSON libraries share no types.
    return QJsonDocument::fromJson(QByteArray::fromStdString(document.dump())).object();
}

// The library read from documents written as nlohmann JSON.
inline std::shared_ptr<const GuitarChordLibrary> libraryOf(const nlohmann::json &handMade,
                                                           const nlohmann::json &generated)
{
    return GuitarChordLibrary::fromJson(qtJson(handMade), qtJson(generated));
}

} // namespace melodeck::test
