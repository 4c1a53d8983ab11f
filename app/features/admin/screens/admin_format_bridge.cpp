/*
 * Lets QML call the console's C++ formatting and layout functions, which do the actual arithmetic.
 * The methods keep no state: each passes its arguments on, adapted where QML's types differ, and
 * returns a plain value, or a map where the result has several fields.
 */
#include "admin_format_bridge.h"

#include "features/admin/presentation/admin_format.h"
#include "features/admin/presentation/admin_layout.h"

#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace melodeck {

QString AdminFormat::initial(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return u"?"_s;
    // Cuts at a grapheme boundary, so a letter with a combining accent or an emoji made of several
    // code units stays whole, where left(1) could split it. toNextBoundary gives -1 when it finds
    // none, hence the fallback to one unit.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    return trimmed.left(end > 0 ? end : 1).toUpper();
}

QString AdminFormat::count(double value)
{
    // The value arrives as a double; llround takes halves away from zero, so 2.5 counts as 3 and
    // -2.5 as -3.
    return adminCount(std::llround(value));
}

QString AdminFormat::bytes(double value)
{
    return adminBytes(std::llround(value));
}

QString AdminFormat::decimal(double value, int fractionDigits)
{
    // Takes the accessible label of the parts built with an empty suffix, so this text and
    // numberParts come from one formatter.
    return adminNumberParts(value, fractionDigits, {}).accessibleLabel;
}

QVariantMap AdminFormat::numberParts(double value, int fractionDigits, const QString &suffix)
{
    const AdminNumberParts parts = adminNumberParts(value, fractionDigits, suffix);
    // QML reads these fields by name: a key renamed here still compiles but reads as undefined
    // there.
    return {{u"integerPart"_s, double(parts.integerPart)},
            {u"fractionDigits"_s, parts.fractionDigits},
            {u"fractionPart"_s, double(parts.fractionPart)},
            {u"decimalSeparator"_s, parts.decimalSeparator},
            {u"groupingSeparator"_s, parts.groupingSeparator},
            {u"suffix"_s, parts.suffix},
            {u"accessibleLabel"_s, parts.accessibleLabel}};
}

double AdminFormat::textScale(double scaledFourteen)
{
    return adminTextScale(scaledFourteen);
}

int AdminFormat::summaryGridColumns(double width, double minItemWidth, double scale)
{
    // Only values below zero are swapped for infinity: -1 is, while 0 and 150 pass through
    // unchanged.
    return adminSummaryGridColumns(
        width, minItemWidth < 0 ? std::numeric_limits<double>::infinity() : minItemWidth, scale);
}

int AdminFormat::sectionColumns(double width, double minColumnWidth, int maxColumns, double spacing,
                                double scale)
{
    return adminSectionColumns(width, minColumnWidth, maxColumns, spacing, scale);
}

int AdminFormat::attentionColumns(double width, double scale)
{
    return adminAttentionColumns(width, scale);
}

int AdminFormat::tileColumns(double width, int tiles, double scale)
{
    return adminTileColumns(width, tiles, scale);
}

int AdminFormat::rowColumns(double width, int maxColumns, double scale)
{
    return adminRowColumns(width, maxColumns, scale);
}

double AdminFormat::cellWidth(double width, int columns, double spacing)
{
    return adminCellWidth(width, columns, spacing);
}

QVariantMap AdminFormat::growthHeader(double width, bool phone, double widestMetric,
                                      double widestRange, double tallestRange,
                                      double totalMinimumWidth)
{
    const AdminGrowthHeader header =
        adminGrowthHeader(width, phone, widestMetric, widestRange, tallestRange, totalMinimumWidth);
    return {{u"pickerWidth"_s, header.pickerWidth},
            {u"switchWidth"_s, header.switchWidth},
            {u"switchHeight"_s, header.switchHeight},
            {u"totalWidth"_s, header.totalWidth},
            {u"totalInline"_s, header.totalInline}};
}

} // namespace melodeck
