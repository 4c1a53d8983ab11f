#pragma once

#include "features/lyrics_presentation/presentation_output_displays.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

inline const QString kPresentationOutputAutomaticPreference =
    QStringLiteral("presentation_output_automatic");
inline const QString kPresentationOutputDisplayIdPreference =
    QStringLiteral("presentation_output_display_id");
inline const QString kPresentationOutputDisplayNamePreference =
    QStringLiteral("presentation_output_display_name");

// Whether the output opens full screen on an external display, and which display was chosen.
struct PresentationOutputPreferences
{
    bool automatic = false;
    std::optional<QString> displayId;
    std::optional<QString> displayName;

    bool operator==(const PresentationOutputPreferences &) const = default;
};

class PresentationOutputPreferencesNotifier : public Notifier<PresentationOutputPreferences>
{
    Q_OBJECT
public:
    explicit PresentationOutputPreferencesNotifier(Ref &ref);

    // Stores the display's id and name, then shows them.
    void selectDisplay(const PresentationOutputDisplay &display);
    void setAutomatic(bool automatic);
};

extern const NotifierProvider<PresentationOutputPreferencesNotifier>
    presentationOutputPreferencesProvider;

// Where the output opens: floating, on a display, or not at all (the chooser was dismissed);
// with the notice to show on the way.
struct PresentationOutputTargetChoice
{
    enum class Kind { floating, onDisplay, cancelled };
    Kind kind = Kind::floating;
    std::optional<PresentationOutputDisplay> display;
    std::optional<QString> noticeKey;
};

// The chooser dialog over the output displays; none when dismissed.
using PresentationOutputDisplayChooser =
    std::function<QCoro::Task<std::optional<PresentationOutputDisplay>>(
        QList<PresentationOutputDisplay>)>;

// Off: floating. On: the stored display, else the only external one, else the operator's
// choice, stored as the display; no external display or a failed discovery float with a notice.
QCoro::Task<PresentationOutputTargetChoice>
choosePresentationOutputTarget(PresentationOutputPreferencesNotifier &preferences,
                               std::function<PresentationOutputDisplays()> discover,
                               PresentationOutputDisplayChooser chooser);

} // namespace melodeck
