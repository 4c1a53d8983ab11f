/*
 * Picks the greeting's translation keys by the hour and puts the translated greeting and the
 * user's name into one title.
 */
#include "shell/dashboards/home_greeting.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

HomeGreeting homeGreetingFor(int hour)
{
    // The last branch takes the hours on both sides of midnight, so 17 and 4 both give evening.
    const QString part = hour >= 5 && hour <= 11    ? u"morning"_s
                         : hour >= 12 && hour <= 16 ? u"afternoon"_s
                                                    : u"evening"_s;
    return {u"dashboard.greeting."_s + part, u"dashboard.greeting_desc."_s + part};
}

QString homeGreetingTitle(const QString &greeting, const std::optional<QString> &firstName)
{
    // Trimmed first, so a name of spaces counts as missing.
    const QString name = firstName ? firstName->trimmed() : QString();
    // The language places the name and the punctuation (French spaces before "!").
    return Tr::t(u"dashboard.greeting_title"_s,
                 {{u"greeting"_s, greeting}, {u"name"_s, name.isEmpty() ? u"Guest"_s : name}});
}

} // namespace melodeck
