/*
 * Turns a partly set text style into a QFont, derives changed copies and compares styles. A
 * property left at its unset value is skipped when the font is built, so QFont's own default stays
 * there. The with methods copy the whole style and replace one property, so calls can be chained
 * and the source style stays untouched.
 */
#include "theme/text_style.h"

namespace melodeck {

QFont TextStyle::font() const
{
    QFont result;
    if (!family.isEmpty())
        result.setFamilies({family});
    // setPixelSize takes an int, so a fractional size is rounded: 13.5 becomes 14.
    if (size > 0)
        result.setPixelSize(static_cast<int>(std::lround(size)));
    if (weight > 0)
        result.setWeight(static_cast<QFont::Weight>(weight));
    if (hasLetterSpacing())
        result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return result;
}

TextStyle TextStyle::withColor(const QColor &value) const
{
    TextStyle copy = *this;
    copy.color = value;
    return copy;
}

TextStyle TextStyle::withSize(double value) const
{
    TextStyle copy = *this;
    copy.size = value;
    return copy;
}

TextStyle TextStyle::withWeight(int value) const
{
    TextStyle copy = *this;
    copy.weight = value;
    return copy;
}

TextStyle TextStyle::withLetterSpacing(double value) const
{
    TextStyle copy = *this;
    copy.letterSpacing = value;
    return copy;
}

TextStyle TextStyle::withLineHeight(double value) const
{
    TextStyle copy = *this;
    copy.lineHeight = value;
    return copy;
}

bool operator==(const TextStyle &a, const TextStyle &b)
{
    // NaN never equals itself, so two unset spacings are matched by their flags; comparing the
    // values alone would make such a style differ from its own copy.
    const bool sameSpacing = a.hasLetterSpacing() == b.hasLetterSpacing() &&
                             (!a.hasLetterSpacing() || a.letterSpacing == b.letterSpacing);
    return a.family == b.family && a.size == b.size && a.weight == b.weight && sameSpacing &&
           a.lineHeight == b.lineHeight && a.color == b.color;
}

} // namespace melodeck
