/*
 * Holds an unsaved pair of accent colours and turns pointer positions into edits of it. Picks on
 * the square or the hue bar pass through the geometry helpers into setSelectedColor, which writes
 * the selected stop and, while the stops are linked, derives the other one. The edits end in
 * changed(), which makes the bound properties read the pair again. The pair goes to the button
 * theme notifier only in saveColors, a coroutine that has to check after its await that the dialog
 * and the container still exist.
 */
#include "features/account/presentation/accent_color_dialog_state.h"

#include "components/app_toast_notifier.h"
#include "components/toast_feedback.h"
#include "core/max_contrast.h"
#include "features/account/presentation/accent_color_geometry.h"
#include "localization/translator.h"
#include "theme/app_button_theme.h"
#include "theme/button_theme_notifier.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAccentDialog, "melodeck.theme", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

namespace Geometry = AccentColorGeometry;

QColor floored(const QColor &color)
{
    return constrainCustomAppAccentValue(color.toHsv());
}

} // namespace

void AccentColorDialogState::attached()
{
    // Read once: a later change of the accent does not reach an open dialog.
    const ButtonThemeColors current = registry()->read(buttonThemeProvider);
    open(current.primary, current.secondary);
}

void AccentColorDialogState::open(const QColor &primary, const QColor &secondary)
{
    m_primary = floored(primary);
    m_secondary = floored(secondary);
    m_selectedStop = 0;
    m_linked = true;
    m_saving = false;
    Q_EMIT changed();
}

void AccentColorDialogState::selectStop(int stop)
{
    // Anything but 1 selects the first stop, so m_selectedStop stays 0 or 1; selectedStopColor and
    // the flip in swapColors depend on that.
    const int next = stop == 1 ? 1 : 0;
    if (next == m_selectedStop)
        return;
    m_selectedStop = next;
    Q_EMIT changed();
}

double AccentColorDialogState::selectedHue() const
{
    return Geometry::hueOf(selectedStopColor());
}

double AccentColorDialogState::selectedSaturation() const
{
    return selectedStopColor().hsvSaturationF();
}

double AccentColorDialogState::selectedValue() const
{
    return selectedStopColor().valueF();
}

QColor AccentColorDialogState::hueColor() const
{
    // QColor takes the hue as a fraction of a turn: 240° becomes 0.667, a pure blue.
    return QColor::fromHsvF(float(selectedHue() / 360.0), 1.0f, 1.0f).toRgb();
}

QColor AccentColorDialogState::previewContrast() const
{
    return maxContrast({primary(), secondary()});
}

QColor AccentColorDialogState::primaryNumberColor() const
{
    return maxContrast({primary()});
}

QColor AccentColorDialogState::secondaryNumberColor() const
{
    return maxContrast({secondary()});
}

QString AccentColorDialogState::primaryHex() const
{
    return u'#' + appColorHex(primary());
}

QString AccentColorDialogState::secondaryHex() const
{
    return u'#' + appColorHex(secondary());
}

void AccentColorDialogState::setSelectedColor(const QColor &hsv)
{
    const QColor picked = constrainCustomAppAccentValue(hsv.toHsv());
    // An edit of the second stop breaks the link, so later edits of the first leave it alone. Only
    // open, resetColors and generateColors link the two again.
    if (m_selectedStop == 1) {
        m_secondary = picked;
        m_linked = false;
    } else {
        m_primary = picked;
        if (m_linked)
            m_secondary = Geometry::linkedSecondaryColor(picked);
    }
    Q_EMIT changed();
}

void AccentColorDialogState::pickSquare(double x, double y, double width, double height)
{
    const Geometry::SaturationValue picked = Geometry::squarePick(x, y, width, height);
    // The pointer gives saturation and value only. The hue is carried over from the selected stop,
    // so dragging in the square does not move the hue bar's thumb.
    setSelectedColor(QColor::fromHsvF(float(selectedHue() / 360.0), float(picked.saturation),
                                      float(picked.value)));
}

QPointF AccentColorDialogState::squareThumb(double width, double height) const
{
    return Geometry::squareThumb(selectedSaturation(), selectedValue(), width, height);
}

void AccentColorDialogState::pickHue(double x, double width)
{
    const double hue = Geometry::huePick(x, width);
    setSelectedColor(
        QColor::fromHsvF(float(hue / 360.0), float(selectedSaturation()), float(selectedValue())));
}

double AccentColorDialogState::hueThumbLeft(double width) const
{
    return Geometry::hueThumbLeft(selectedHue(), width);
}

void AccentColorDialogState::swapColors()
{
    // The link has to go: the second stop is now the former first one, and a linked edit would
    // overwrite it with a derived colour. Flipping the selection keeps the same colour selected:
    // with stop 0 selected, its colour moves to stop 1 and 1 - 0 selects that.
    std::swap(m_primary, m_secondary);
    m_linked = false;
    m_selectedStop = 1 - m_selectedStop;
    Q_EMIT changed();
}

void AccentColorDialogState::resetColors()
{
    const ButtonThemeColors &indigo = appButtonThemeColors(AppButtonTheme::indigo);
    m_primary = indigo.primary;
    m_secondary = indigo.secondary;
    m_selectedStop = 0;
    // Linked again, so the next edit of the first stop replaces the preset's second colour with a
    // derived one.
    m_linked = true;
    Q_EMIT changed();
}

void AccentColorDialogState::generateColors()
{
    const ButtonThemeColors suggestion = generateAppButtonThemeSuggestion(m_random);
    m_primary = suggestion.primary;
    m_secondary = suggestion.secondary;
    m_selectedStop = 0;
    m_linked = true;
    Q_EMIT changed();
}

void AccentColorDialogState::save()
{
    // The task starts at once and runs on without being awaited; the caller learns the outcome
    // from changed() and saved().
    saveColors();
}

QCoro::Task<void> AccentColorDialogState::saveColors()
{
    if (m_saving || !registry())
        co_return;
    // Both can be destroyed while the store is awaited. These pointers then turn null, whereas a
    // member access through a dangling this would be undefined.
    QPointer<AccentColorDialogState> self(this);
    QPointer<ProviderContainer> container = registry();
    // Set before the await, so a second save during the store returns at the guard above.
    m_saving = true;
    Q_EMIT changed();
    try {
        // The colours are read before the coroutine suspends, so an edit made during the store is
        // not part of this save.
        auto store = container->notifier(buttonThemeProvider)
                         .setColors(customAppButtonTheme(primary(), secondary()));
        co_await store;
    } catch (const std::exception &error) {
        qCWarning(lcAccentDialog) << "The accent colours were not stored:" << error.what();
        if (!self || !container)
            co_return;
        // Never a dialog stuck saving: it says so and offers Save again.
        container->notifier(appToastProvider).showErrorToast(Tr::t(u"api_errors.generic"_s));
        m_saving = false;
        Q_EMIT changed();
        co_return;
    }
    // m_saving stays true after a success, so this state accepts no further save until open()
    // clears it.
    if (self)
        Q_EMIT saved();
}

} // namespace melodeck
