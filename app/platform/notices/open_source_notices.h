#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace melodeck {

// The application's open-source notices. Each entry's text is loaded only when
// the notices are shown.
class OpenSourceNotices
{
public:
    struct Entry
    {
        QString package;
        std::function<QString()> loadText;
    };

    static void add(Entry entry);
    static const std::vector<Entry> &entries();
};

} // namespace melodeck
