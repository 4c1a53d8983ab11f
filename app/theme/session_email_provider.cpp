/*
 * The build function watches nothing and yields nullopt, so it alone never produces an e-mail.
 */
#include "theme/session_email_provider.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::optional<QString>> sessionEmailProvider{
    u"sessionEmailProvider"_s, [](Ref &) { return std::optional<QString>(); }};

} // namespace melodeck
