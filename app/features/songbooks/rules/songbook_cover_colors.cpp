#include "features/songbooks/rules/songbook_cover_colors.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const QList<SongbookCoverColorOption> &songbookCoverColorOptions()
{
    static const QList<SongbookCoverColorOption> options = [] {
        const QList<std::pair<const char *, const char *>> table{
            {"#0F172A;#334155", "deep_navy"}, {"#1E1B4B;#4338CA", "midnight_indigo"},
            {"#111827;#374151", "cool_gray"}, {"#064E3B;#059669", "forest"},
            {"#450A0A;#991B1B", "maroon"},    {"#4A044E;#9D174D", "plum"},
            {"#171717;#404040", "charcoal"},  {"#164E63;#0891B2", "ocean"},
            {"#7C2D12;#B45309", "mahogany"},  {"#020617;#1E293B", "steel"},
            {"#000000;#262626", "midnight"},  {"#6366F1;#A855F7", "violet"},
            {"#F43F5E;#FB7185", "rose"},      {"#3B82F6;#60A5FA", "blue"},
            {"#2DD4BF;#0D9488", "teal"},      {"#F59E0B;#FBBF24", "gold"},
            {"#10B981;#6EE7B7", "mint"},      {"#8B5CF6;#D946EF", "fuchsia"},
            {"#0EA5E9;#38BDF8", "sky"},       {"#64748B;#94A3B8", "silver"},
        };
        QList<SongbookCoverColorOption> built;
        for (const auto &[value, name] : table)
            built.append({QString::fromLatin1(value),
                          u"songbooks.cover_colors."_s + QString::fromLatin1(name)});
        return built;
    }();
    return options;
}

QString songbookCoverColorNameKey(const QString &value)
{
    for (const SongbookCoverColorOption &option : songbookCoverColorOptions()) {
        if (option.value == value)
            return option.nameKey;
    }
    return u"songbooks.fallback_gradient"_s;
}

} // namespace melodeck
