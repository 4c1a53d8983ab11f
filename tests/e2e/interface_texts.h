#pragma once

// The bundled translation tables as the language tests read them, and what they find on a
// screen with them: texts still in English where the language has its own, and texts that are
// cut or that grow over a neighbour in a language where English fits.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace melodeck::e2e {

using namespace Qt::StringLiterals;

// Every text of one language by its dotted key; a plural text gives each of its forms.
class InterfaceTexts
{
public:
    static QString folder() { return QStringLiteral(MELODECK_SOURCE_DIR "/assets/translations"); }
    static bool bundled(const QString &tag)
    {
        return QFile::exists(QDir(folder()).filePath(tag + u".json"_s));
    }

    explicit InterfaceTexts(const QString &tag)
    {
        QStringList files{QDir(folder()).filePath(tag + u".json"_s)};
        const QDir areas(QDir(folder()).filePath(tag));
        for (const QString &name : areas.entryList({u"*.json"_s}, QDir::Files, QDir::Name))
            files.append(areas.filePath(name));
        for (const QString &path : files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                read(QString(), QJsonDocument::fromJson(file.readAll()).object());
        }
    }

    const QHash<QString, QStringList> &byKey() const { return m_texts; }
    QStringList forms(const QString &key) const { return m_texts.value(key); }

private:
    static bool isPlural(const QJsonObject &object)
    {
        static const QSet<QString> categories{u"zero"_s, u"one"_s,  u"two"_s,
                                              u"few"_s,  u"many"_s, u"other"_s};
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!categories.contains(it.key()) || !it->isString())
                return false;
        }
        return !object.isEmpty();
    }

    void read(const QString &prefix, const QJsonObject &object)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = prefix.isEmpty() ? it.key() : prefix + u'.' + it.key();
            if (it->isString()) {
                m_texts[key].append(it->toString());
            } else if (it->isObject() && isPlural(it->toObject())) {
                for (const QJsonValue &form : it->toObject())
                    m_texts[key].append(form.toString());
            } else if (it->isObject()) {
                read(key, it->toObject());
            }
        }
    }

    QHash<QString, QStringList> m_texts;
};

// Tells whether a text on screen is an English text of the tables while the language has
// its own for that key. Texts of the service (song titles, names) are in no table; texts
// that the language writes as English does ("OK", a product name) do not count.
class EnglishLeftovers
{
public:
    EnglishLeftovers(const InterfaceTexts &english, const InterfaceTexts &language)
    {
        for (auto it = english.byKey().begin(); it != english.byKey().end(); ++it) {
            QStringList own = language.forms(it.key());
            QStringList forms = *it;
            own.sort();
            forms.sort();
            if (own.isEmpty() || own == forms)
                continue;
            for (const QString &form : std::as_const(forms))
                m_english.add(form, it.key(), 3);
        }
        for (auto it = language.byKey().begin(); it != language.byKey().end(); ++it) {
            for (const QString &form : *it)
                m_language.add(form, it.key(), 2);
        }
    }

    // The key whose English text the shown text is (or a part of it between separators, or
    // it without the figures around it: "Updated 28.12.2026"), else empty.
    QString keyOf(const QString &shown) const
    {
        for (const QString &candidate : candidates(shown)) {
            const QString key = m_english.keyOf(candidate);
            if (!key.isEmpty() && m_language.keyOf(candidate).isEmpty())
                return key;
        }
        return {};
    }

private:
    // Texts by their folded form, and the ones with placeholders as patterns.
    struct Texts
    {
        QHash<QString, QString> plain;
        QList<std::pair<QRegularExpression, QString>> patterns;

        void add(const QString &text, const QString &key, int fewestLetters)
        {
            static const QRegularExpression placeholder(u"\\{[A-Za-z0-9_]+\\}"_s);
            // What stands for a number holds no letter, so "Choir Song 5" is no "{count} song".
            static const QSet<QString> figures{
                u"count"_s,   u"max"_s,        u"total"_s,     u"id"_s,      u"current"_s,
                u"seconds"_s, u"percent"_s,    u"number"_s,    u"failed"_s,  u"done"_s,
                u"steps"_s,   u"notified"_s,   u"completed"_s, u"zoom"_s,    u"year"_s,
                u"skipped"_s, u"row"_s,        u"position"_s,  u"minutes"_s, u"hours"_s,
                u"allowed"_s, u"recipients"_s, u"files"_s,     u"build"_s};
            const QStringList parts = text.split(placeholder);
            qsizetype letters = 0;
            for (const QString &part : parts)
                letters +=
                    std::count_if(part.begin(), part.end(), [](QChar c) { return c.isLetter(); });
            if (letters < fewestLetters)
                return;
            if (parts.size() == 1) {
                plain.insert(text.trimmed().toCaseFolded(), key);
                return;
            }
            QString expression = u"^"_s;
            qsizetype at = 0;
            for (auto match = placeholder.globalMatch(text); match.hasNext();) {
                const auto found = match.next();
                expression += QRegularExpression::escape(text.mid(at, found.capturedStart() - at));
                expression += figures.contains(found.captured().mid(1, found.capturedLength() - 2))
                                  ? u"[^\\p{L}]+"_s
                                  : u".+?"_s;
                at = found.capturedEnd();
            }
            expression += QRegularExpression::escape(text.mid(at)) + u"$"_s;
            patterns.append(
                {QRegularExpression(expression, QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::DotMatchesEverythingOption),
                 key});
        }
        QString keyOf(const QString &text) const
        {
            if (const auto found = plain.constFind(text.toCaseFolded()); found != plain.cend())
                return *found;
            for (const auto &[pattern, key] : patterns) {
                if (pattern.match(text).hasMatch())
                    return key;
            }
            return {};
        }
    };

    static QStringList candidates(const QString &shown)
    {
        static const QRegularExpression separators(u"\\s+[•·|—]\\s+|\\n"_s);
        static const QRegularExpression figuresAround(u"^[^\\p{L}]*\\s+|\\s+[^\\p{L}]*$"_s);
        QStringList candidates{shown.trimmed()};
        for (const QString &part : shown.split(separators, Qt::SkipEmptyParts))
            candidates.append(part.trimmed());
        for (qsizetype i = 0, count = candidates.size(); i < count; ++i) {
            QString bare = candidates.at(i);
            bare.remove(figuresAround);
            if (bare != candidates.at(i))
                candidates.append(bare);
        }
        candidates.removeAll(QString());
        candidates.removeDuplicates();
        return candidates;
    }

    Texts m_english;
    Texts m_language;
};

// What the automation hook reports of a screen: its texts and its controls.
struct ShownScreen
{
    struct Text
    {
        QString id;
        QString text;
        QString path;
        QString plane;
        QRectF rect;
        bool truncated = false;
        bool cut = false;
        bool icon = false;
        bool missingGlyphs = false;
        bool brokenWord = false;
        double opacity = 1;
    };
    struct Control
    {
        QString id;
        QString path;
        QString plane;
        QRectF rect;
        QSet<QString> texts;
    };

    static QRectF rectOf(const QJsonValue &value)
    {
        const QJsonObject rect = value.toObject();
        return {rect[u"x"_s].toDouble(), rect[u"y"_s].toDouble(), rect[u"width"_s].toDouble(),
                rect[u"height"_s].toDouble()};
    }

    explicit ShownScreen(const QJsonObject &reply = {})
    {
        for (const QJsonValue &value : reply[u"texts"_s].toArray()) {
            const QJsonObject text = value.toObject();
            texts.append({text[u"id"_s].toString(), text[u"text"_s].toString(),
                          text[u"path"_s].toString(), text[u"plane"_s].toString(),
                          rectOf(text[u"rect"_s]), text[u"truncated"_s].toBool(),
                          text[u"cut"_s].toBool(), text[u"icon"_s].toBool(),
                          text[u"missingGlyphs"_s].toBool(), text[u"brokenWord"_s].toBool(),
                          text[u"opacity"_s].toDouble(1)});
        }
        for (const QJsonValue &value : reply[u"controls"_s].toArray()) {
            const QJsonObject control = value.toObject();
            QSet<QString> held;
            for (const QJsonValue &id : control[u"ids"_s].toArray())
                held.insert(id.toString());
            controls.append({control[u"id"_s].toString(), control[u"path"_s].toString(),
                             control[u"plane"_s].toString(), rectOf(control[u"rect"_s]), held});
        }
    }

    bool operator==(const ShownScreen &other) const
    {
        if (texts.size() != other.texts.size())
            return false;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // A fade still running is no screen at rest, though nothing moves.
            if (texts[i].id != other.texts[i].id || texts[i].text != other.texts[i].text ||
                texts[i].rect != other.texts[i].rect ||
                qRound(texts[i].opacity * 20) != qRound(other.texts[i].opacity * 20))
                return false;
        }
        return true;
    }

    const Text *text(const QString &id) const
    {
        for (const Text &text : texts) {
            if (text.id == id)
                return &text;
        }
        return nullptr;
    }
    const Control *control(const QString &id) const
    {
        for (const Control &control : controls) {
            if (control.id == id)
                return &control;
        }
        return nullptr;
    }

    QList<Text> texts;
    QList<Control> controls;
};

// Two shapes overlap when they share more than a pixel each way: neighbours that touch do not.
inline bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF shared = a.intersected(b);
    return shared.width() > 1 && shared.height() > 1;
}

// The texts a language cuts, elides or breaks inside a word where English does not, the texts
// drawn with a box for a character no font has, and the texts that grow over another text or a
// control on their plane in that language where English does not (a popup covers what is under
// it, a list scrolls under a bar): each as one line.
inline QStringList layoutDefects(const ShownScreen &english, const ShownScreen &language)
{
    QStringList defects;
    for (const ShownScreen::Text &text : language.texts) {
        if (text.missingGlyphs)
            defects.append(u"missing glyphs in \"%1\" (%2)"_s.arg(text.text, text.path));
        const ShownScreen::Text *before = english.text(text.id);
        if (!before)
            continue;
        if (text.truncated && !before->truncated)
            defects.append(u"elided \"%1\" (%2)"_s.arg(text.text, text.path));
        else if (text.brokenWord && !before->brokenWord)
            defects.append(u"a word broken in \"%1\" (%2)"_s.arg(text.text, text.path));
        else if (text.cut && !before->cut)
            defects.append(u"cut \"%1\" (%2)"_s.arg(text.text, text.path));
    }
    for (qsizetype i = 0; i < language.texts.size(); ++i) {
        const ShownScreen::Text &a = language.texts.at(i);
        const ShownScreen::Text *aBefore = english.text(a.id);
        if (!aBefore)
            continue;
        for (qsizetype j = i + 1; j < language.texts.size(); ++j) {
            const ShownScreen::Text &b = language.texts.at(j);
            const ShownScreen::Text *bBefore = english.text(b.id);
            if (bBefore && a.plane == b.plane && overlap(a.rect, b.rect) &&
                !overlap(aBefore->rect, bBefore->rect))
                defects.append(
                    u"\"%1\" over \"%2\" (%3, %4)"_s.arg(a.text, b.text, a.path, b.path));
        }
        for (const ShownScreen::Control &control : language.controls) {
            const ShownScreen::Control *controlBefore = english.control(control.id);
            if (control.texts.contains(a.id) || !controlBefore || control.plane != a.plane)
                continue;
            if (overlap(a.rect, control.rect) && !overlap(aBefore->rect, controlBefore->rect))
                defects.append(
                    u"\"%1\" over a control (%2, %3)"_s.arg(a.text, a.path, control.path));
        }
    }
    return defects;
}

} // namespace melodeck::e2e
