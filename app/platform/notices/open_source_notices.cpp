/*
 * Appends notices to one function-local list, built on first use, so add works even during static
 * initialization of other files.
 */
#include "notices/open_source_notices.h"

namespace melodeck {

namespace {
std::vector<OpenSourceNotices::Entry> &all()
{
    static std::vector<OpenSourceNotices::Entry> entries;
    return entries;
}
} // namespace

void OpenSourceNotices::add(Entry entry)
{
    all().push_back(std::move(entry));
}

const std::vector<OpenSourceNotices::Entry> &OpenSourceNotices::entries()
{
    return all();
}

} // namespace melodeck
