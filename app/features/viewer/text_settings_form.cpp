/*
 * Holds the state common to text settings forms: the viewer's notifier, the open section, the
 * set-list switch and the busy flag. Each setter returns early on an unchanged value, which keeps
 * two-way QML bindings from signalling in a loop.
 */
#include "features/viewer/text_settings_form.h"

#include "features/viewer/song_preview_notifier.h"

namespace melodeck {

TextSettingsForm::TextSettingsForm(QObject *parent) : QObject(parent) {}

TextSettingsForm::~TextSettingsForm() = default;

SongPreviewNotifier *TextSettingsForm::notifier() const
{
    return m_notifier;
}

QObject *TextSettingsForm::notifierObject() const
{
    return m_notifier;
}

void TextSettingsForm::setNotifierObject(QObject *notifier)
{
    // The cast gives null for null or for an object of another type, and either one detaches the
    // form.
    auto *holder = qobject_cast<SongPreviewNotifier *>(notifier);
    if (holder == m_notifier)
        return;
    m_notifier = holder;
    Q_EMIT notifierChanged();
    // The shown values are announced too, so bindings read them again for the new viewer.
    Q_EMIT shownChanged();
}

void TextSettingsForm::setTextSettingsTab(int tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT textSettingsTabChanged();
}

void TextSettingsForm::setApplyToSetlist(bool on)
{
    if (on == m_applyToSetlist)
        return;
    m_applyToSetlist = on;
    Q_EMIT applyToSetlistChanged();
}

bool TextSettingsForm::settingsBelongToSetlist() const
{
    return m_notifier && m_notifier->args().settingsSetlistId.has_value();
}

void TextSettingsForm::chooseInitialTab(bool showsChordDiagrams)
{
    // Goes through the virtual setter, so a subclass that keeps the tab elsewhere is served too.
    setTextSettingsTab(TextSettingsRules::initialTab(showsChordDiagrams));
}

void TextSettingsForm::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace melodeck
