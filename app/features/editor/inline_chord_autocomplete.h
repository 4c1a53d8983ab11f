#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Whether chord suggestions float beside the bracket being typed (else in the bottom
// toolbar). Kept in the preferences until the account settings take it over and
// override this entry.
class InlineChordAutocompleteNotifier : public Notifier<bool>
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ enabled NOTIFY stateChanged)
public:
    static constexpr const char *kPreferenceKey = "inline_chord_autocomplete";

    explicit InlineChordAutocompleteNotifier(Ref &ref);
    bool enabled() const { return state(); }
    // A failed write is logged; the choice holds for this run.
    Q_INVOKABLE virtual void setInlineChordAutocomplete(bool enabled);

protected:
    // For the holder that takes the choice from the account settings instead.
    InlineChordAutocompleteNotifier(Ref &ref, bool enabled) : Notifier<bool>(ref, enabled) {}
};

extern const NotifierProvider<InlineChordAutocompleteNotifier> inlineChordAutocompleteProvider;

} // namespace melodeck
