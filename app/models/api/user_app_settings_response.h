/*
 * Holds one set of app settings as a plain value: text styles, song preview options, a colour
 * theme and an optional device id. The values live in a nested aggregate that is moved in whole at
 * construction, and afterwards they can be read but not set one by one. Changing a setting
 * therefore means building a new object and assigning it over the old one. UserResponse nests this
 * type under its "app_settings" key and relies on the JSON pair declared here to read it and to
 * write it back.
 */
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The account's settings as the service mirrors them; a default-constructed value holds the
// defaults the service implies for missing keys.
class UserAppSettingsResponse
{
public:
    // Every field has an initialiser, so a caller can fill in just some of them and leave the rest
    // at their defaults. Designated initialisers must follow the declaration order, so moving a
    // field can break code that builds this struct.
    struct Fields
    {
        QString notationStyle = QStringLiteral("shorthand");
        QString notationSystem = QStringLiteral("standard");
        bool showSongPreviewControls = true;
        double songPreviewFontSize = 18.0;
        double songPreviewDiagramZoom = 1.0;
        qint64 songPreviewGuitarDifficulty = 1;
        qint64 songPreviewChordSizeLevel = 1;
        qint64 songPreviewTextAlign = 0;
        bool songPreviewUppercaseLyrics = false;
        bool songPreviewDimLyrics = false;
        bool songPreviewShowLyrics = true;
        bool songPreviewShowChords = true;
        qint64 songPreviewColumns = 1;
        // Index, hue and white flag are held independently and nothing here reconciles them: the
        // defaults already combine hue 255.0 with the white flag set.
        qint64 songPreviewChordColorIndex = 0;
        double songPreviewChordColorHue = 255.0;
        bool songPreviewChordColorIsWhite = true;
        double songPreviewChordOpacity = 1.0;
        // The accent colour theme in its text form.
        QString appThemeIndex = QStringLiteral("303CFB-A950FB");
        bool inlineChordAutocomplete = true;
        // Kept only to be written back.
        bool inherited = false;
        // Empty means no id is held, which stays distinct from an id that is an empty string.
        std::optional<QString> deviceId = {};
    };

    UserAppSettingsResponse() = default;
    explicit UserAppSettingsResponse(Fields fields) : m_fields(std::move(fields)) {}
    static UserAppSettingsResponse fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;

    // The getters that return references point into this object, so a caller must not keep one
    // beyond the object's life or across an assignment to it.
    const QString &notationStyle() const { return m_fields.notationStyle; }
    const QString &notationSystem() const { return m_fields.notationSystem; }
    bool showSongPreviewControls() const { return m_fields.showSongPreviewControls; }
    double songPreviewFontSize() const { return m_fields.songPreviewFontSize; }
    double songPreviewDiagramZoom() const { return m_fields.songPreviewDiagramZoom; }
    qint64 songPreviewGuitarDifficulty() const { return m_fields.songPreviewGuitarDifficulty; }
    qint64 songPreviewChordSizeLevel() const { return m_fields.songPreviewChordSizeLevel; }
    qint64 songPreviewTextAlign() const { return m_fields.songPreviewTextAlign; }
    bool songPreviewUppercaseLyrics() const { return m_fields.songPreviewUppercaseLyrics; }
    bool songPreviewDimLyrics() const { return m_fields.songPreviewDimLyrics; }
    bool songPreviewShowLyrics() const { return m_fields.songPreviewShowLyrics; }
    bool songPreviewShowChords() const { return m_fields.songPreviewShowChords; }
    qint64 songPreviewColumns() const { return m_fields.songPreviewColumns; }
    qint64 songPreviewChordColorIndex() const { return m_fields.songPreviewChordColorIndex; }
    double songPreviewChordColorHue() const { return m_fields.songPreviewChordColorHue; }
    bool songPreviewChordColorIsWhite() const { return m_fields.songPreviewChordColorIsWhite; }
    double songPreviewChordOpacity() const { return m_fields.songPreviewChordOpacity; }
    const QString &appThemeIndex() const { return m_fields.appThemeIndex; }
    bool inlineChordAutocomplete() const { return m_fields.inlineChordAutocomplete; }
    bool inherited() const { return m_fields.inherited; }
    const std::optional<QString> &deviceId() const { return m_fields.deviceId; }

private:
    Fields m_fields;
};

} // namespace melodeck
