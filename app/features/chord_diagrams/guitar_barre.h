#pragma once

namespace melodeck {

// One finger pressing the strings firstString..lastString (0 is the low E string) at a fret.
struct GuitarBarre
{
    int fret = 0;
    int firstString = 0;
    int lastString = 0;

    bool operator==(const GuitarBarre &other) const = default;
};

} // namespace melodeck
