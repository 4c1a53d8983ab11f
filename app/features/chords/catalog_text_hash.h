#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>

namespace melodeck {

// FNV-1a over UTF-16 units: chord texts and catalogue ids are a few characters
// long, where this beats the general-purpose string hash by a wide margin.
struct CatalogTextHash
{
    size_t operator()(QStringView text) const noexcept
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (const QChar c : text) {
            hash ^= c.unicode();
            hash *= 1099511628211ull;
        }
        return size_t(hash);
    }
    size_t operator()(const QString &text) const noexcept { return (*this)(QStringView(text)); }
};

} // namespace melodeck
