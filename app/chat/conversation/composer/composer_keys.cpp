/*
 * Passes the field's state to composerEnterKey and returns its result to QML as a string.
 */
#include "chat/conversation/composer/composer_keys.h"

#include "chat/conversation/composer/composer_rules.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString ComposerKeys::enter(const QString &text, bool editing, bool attachmentPending,
                            bool shift) const
{
    // The two trailing flags, edit in flight and read-only, stay false because composerEnterKey
    // does not consult them.
    switch (composerEnterKey({text, editing, attachmentPending && !editing, false, false}, shift)) {
    case ComposerEnterResult::ignored:
        return u"ignored"_s;
    case ComposerEnterResult::swallowed:
        return u"swallowed"_s;
    case ComposerEnterResult::submit:
        return u"submit"_s;
    }
    return u"ignored"_s;
}

} // namespace melodeck
