#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The translation keys of the homes' greeting for a local hour: morning from 5 to 11,
// afternoon from 12 to 16, evening otherwise.
struct HomeGreeting
{
    QString titleKey;
    QString descriptionKey;
};
HomeGreeting homeGreetingFor(int hour);

// "<greeting>, <first name>!" in the interface language, with "Guest" for a missing or blank
// first name.
QString homeGreetingTitle(const QString &greeting, const std::optional<QString> &firstName);

} // namespace melodeck
