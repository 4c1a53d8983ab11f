#pragma once

#include "models/api/record_format_error.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace melodeck::test {

using Json = nlohmann::ordered_json;

inline Json parseJson(const QByteArray &text)
{
    return Json::parse(text.toStdString());
}

// A copy of object with key set to the parsed value, or removed when valueText is "<missing>".
inline Json withKey(Json object, const char *key, const QByteArray &valueText)
{
    if (valueText == "<missing>")
        object.erase(key);
    else
        object[key] = parseJson(valueText);
    return object;
}

// A copy of object with every key of patch set to its value; the text "<missing>" removes the
// key instead (unlike a JSON merge patch, null is kept as null).
inline Json patched(Json object, const QByteArray &patchText)
{
    const Json patch = parseJson(patchText);
    for (const auto &[key, value] : patch.items()) {
        if (value.is_string() && value.get<std::string>() == "<missing>")
            object.erase(key);
        else
            object[key] = value;
    }
    return object;
}

// An optional field in a comparable form: its value, or "absent".
inline QString text(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("absent");
}

inline QString number(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QStringLiteral("absent");
}

// The song preview settings a record reads when the service sends none of them.
template <typename Settings> void compareSongPreviewDefaults(const Settings &settings)
{
    QCOMPARE(settings.songPreviewFontSize(), 18.0);
    QCOMPARE(settings.songPreviewDiagramZoom(), 1.0);
    QCOMPARE(settings.songPreviewGuitarDifficulty(), 1);
    QCOMPARE(settings.songPreviewChordSizeLevel(), 1);
    QCOMPARE(settings.songPreviewTextAlign(), 0);
    QCOMPARE(settings.songPreviewUppercaseLyrics(), false);
    QCOMPARE(settings.songPreviewDimLyrics(), false);
    QCOMPARE(settings.songPreviewShowLyrics(), true);
    QCOMPARE(settings.songPreviewShowChords(), true);
    QCOMPARE(settings.songPreviewColumns(), 1);
    QCOMPARE(settings.songPreviewChordColorIndex(), 0);
    QCOMPARE(settings.songPreviewChordColorHue(), 255.0);
    QCOMPARE(settings.songPreviewChordColorIsWhite(), true);
    QCOMPARE(settings.songPreviewChordOpacity(), 1.0);
}

// The columns of a table of (patch, field, expected) rows, and one row of it.
inline void addKeyColumns()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
}
inline void keyRow(const char *name, const char *patch, const char *field, const QString &expected)
{
    QTest::newRow(name) << QByteArray(patch) << QString::fromLatin1(field) << expected;
}

// The message of the RecordFormatError that read throws, or an empty text when it succeeds.
inline QString formatErrorOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const RecordFormatError &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace melodeck::test
