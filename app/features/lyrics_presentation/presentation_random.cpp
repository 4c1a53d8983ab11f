/*
 * Supplies random numbers from a securely seeded Qt generator, through a provider whose factory
 * makes a new generator on each call.
 */
#include "features/lyrics_presentation/presentation_random.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace melodeck {

struct SystemPresentationRandom::Impl
{
    QRandomGenerator generator{QRandomGenerator::securelySeeded()};
};

SystemPresentationRandom::SystemPresentationRandom() : d(std::make_shared<Impl>()) {}

int SystemPresentationRandom::nextInt(int bound)
{
    // A bound of zero or less gives 0 without drawing, so the generator's sequence doesn't
    // advance.
    return bound <= 0 ? 0 : int(d->generator.bounded(bound));
}

double SystemPresentationRandom::nextDouble()
{
    return d->generator.generateDouble();
}

const Provider<PresentationRandomFactory> presentationRandomProvider{
    u"presentationRandomProvider"_s, [](Ref &) -> PresentationRandomFactory {
        return [] { return std::make_unique<SystemPresentationRandom>(); };
    }};

} // namespace melodeck
