#include "features/viewer/text_settings_form.h"

#include "features/viewer/song_preview_notifier.h"

#include <cmath>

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
    auto *holder = qobject_cast<SongPreviewNotifier *>(notifier);
    if (holder == m_notifier)
        return;
    disconnect(m_stateConnection);
    m_notifier = holder;
    if (holder)
        m_stateConnection = connect(holder, &SongPreviewNotifier::stateChanged, this,
                                    [this] { notifierStateChanged(); });
    Q_EMIT notifierChanged();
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
    setTextSettingsTab(TextSettingsRules::initialTab(showsChordDiagrams));
}

void TextSettingsForm::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

SongPreviewState InlineTextSettings::shownState() const
{
    return notifier() ? notifier()->state() : SongPreviewState();
}

void InlineTextSettings::change(int control, const QVariant &value)
{
    SongPreviewNotifier *holder = notifier();
    if (!holder)
        return;
    // The switches toggle what is stored, so they always end up showing the stored state.
    switch (TextSettingControl(control)) {
    case TextSettingControl::FontSize:
        holder->setFontSize(value.toDouble());
        break;
    case TextSettingControl::UppercaseLyrics:
        holder->toggleUppercaseLyrics();
        break;
    case TextSettingControl::DimLyrics:
        holder->toggleDimLyrics();
        break;
    case TextSettingControl::ShowInColumns:
        holder->setColumns(value.toBool() ? 2 : 1);
        break;
    case TextSettingControl::AlignCenter:
        holder->setTextAlign(value.toBool() ? PreviewTextAlign::center : PreviewTextAlign::left);
        break;
    case TextSettingControl::ChordSize:
        holder->setChordSizeLevel(int(std::lround(value.toDouble())));
        break;
    case TextSettingControl::ChordColorHue:
        holder->previewChordColorHue(value.toDouble());
        break;
    case TextSettingControl::WhiteChords:
        holder->setChordColorWhite();
        break;
    case TextSettingControl::ChordOpacity:
        holder->previewChordOpacity(value.toDouble());
        break;
    case TextSettingControl::ShowChords:
        holder->toggleChords();
        break;
    case TextSettingControl::DiagramZoom:
        holder->setDiagramZoom(value.toDouble());
        break;
    case TextSettingControl::GuitarVariant:
        holder->setGuitarDifficulty(value.toInt());
        break;
    }
}

void InlineTextSettings::endHueChange()
{
    if (notifier())
        notifier()->commitChordColorHue();
}

void InlineTextSettings::endOpacityChange()
{
    if (notifier())
        notifier()->commitChordOpacity();
}

void InlineTextSettings::reset()
{
    if (notifier())
        notifier()->resetDisplaySettings();
}

} // namespace melodeck
