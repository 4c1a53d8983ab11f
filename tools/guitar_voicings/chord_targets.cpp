/*
 * Expands the chord catalogue into the list of distinct chords that need a diagram. For each root
 * and form it walks the modifier combinations the catalogue accepts, with and without a slash
 * bass, and turns each chord into its diagram interpretations. Those land in a map keyed by
 * voicing identity, which merges chords that share one and fixes the order of the result.
 */
#include "chord_targets.h"

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_formula.h"

#include <map>

namespace melodeck::tools {

namespace {

QList<QStringList> modifierSets(const ChordCatalog &catalog, const CatalogForm &form)
{
    QList<QStringList> sets;
    const QStringList &allowed = form.allowedModifierIds;
    const int count = int(allowed.size());
    // Counts through the subsets as bit masks: two allowed modifiers give bits 0 to 3, meaning
    // none, the first, the second and both.
    for (int bits = 0; bits < (1 << count); ++bits) {
        QStringList ids;
        for (int i = 0; i < count; ++i) {
            if (bits & (1 << i))
                ids.append(allowed[i]);
        }
        // The empty set is accepted without asking the catalogue, so the plain form is listed for
        // every form.
        if (ids.isEmpty() || catalog.allowsModifiers(form, ids))
            sets.append(catalog.orderedModifiers(ids));
    }
    return sets;
}

} // namespace

QList<ChordTarget> catalogChordTargets(const ChordCatalog &catalog)
{
    const CatalogChordParser parser(catalog);
    // emplace keeps the first pitch sets stored for an identity; later chords with the same
    // identity change nothing.
    std::map<QString, FormulaPitchSets> byIdentity;
    auto add = [&](const CatalogChord &chord) {
        for (const ChordFormula &formula :
             ChordFormula::fromChord(parser, chord).diagramInterpretations())
            byIdentity.emplace(formula.voicingIdentity(), FormulaPitchSets::of(formula));
    };
    for (const CatalogNote &root : catalog.notes()) {
        for (const CatalogForm &form : catalog.forms()) {
            for (const QStringList &modifiers : modifierSets(catalog, form)) {
                add(CatalogChord(root.id, form.id, modifiers));
                if (!form.allowSlashBass)
                    continue;
                for (const CatalogNote &bass : catalog.notes()) {
                    // Compares pitch classes rather than ids, so a bass that merely spells the
                    // root differently adds no slash chord.
                    if (bass.pitchClass != root.pitchClass)
                        add(CatalogChord(root.id, form.id, modifiers, bass.id));
                }
            }
        }
    }
    QList<ChordTarget> targets;
    for (const auto &[identity, pitches] : byIdentity)
        targets.append({identity, pitches});
    return targets;
}

} // namespace melodeck::tools
