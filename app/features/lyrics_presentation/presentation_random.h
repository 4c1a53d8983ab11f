#pragma once

#include "registry/provider.h"

#include <functional>
#include <memory>

namespace melodeck {

// The random draws of the generated backgrounds; tests give a fixed sequence.
class PresentationRandom
{
public:
    virtual ~PresentationRandom() = default;
    // An integer in 0..bound − 1.
    virtual int nextInt(int bound) = 0;
    // A real in [0, 1).
    virtual double nextDouble() = 0;
};

// Draws from a generator seeded by the system, one per presentation.
class SystemPresentationRandom final : public PresentationRandom
{
public:
    SystemPresentationRandom();
    int nextInt(int bound) override;
    double nextDouble() override;

private:
    struct Impl;
    std::shared_ptr<Impl> d;
};

using PresentationRandomFactory = std::function<std::unique_ptr<PresentationRandom>()>;

// Makes each presentation's random generator.
extern const Provider<PresentationRandomFactory> presentationRandomProvider;

} // namespace melodeck
