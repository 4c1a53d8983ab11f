/*
 * Splits a multipart/form-data body into its parts and lets routes ask for them by name. A body
 * that breaks the format is refused as a whole with a validation error, never returned in part.
 */
#include "multipart.h"

#include "api_error.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

ApiError notAForm()
{
    return validationError(u"body"_s, u"The body must be multipart/form-data"_s);
}

QString dispositionValue(const QByteArray &disposition, const QString &key)
{
    // The semicolon in front keeps a search for name from matching inside filename: in form-data;
    // filename="a.png"; name="photo" it finds photo. A missing key gives a null string.
    const QRegularExpression pattern(u";\\s*"_s + key + u"=\"([^\"]*)\""_s);
    const auto match = pattern.match(QString::fromUtf8(disposition));
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QList<FormPart> parseMultipart(const HttpRequest &request)
{
    const QByteArray type = request.header("content-type").value_or(QByteArray());
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        throw notAForm();
    QByteArray boundary = type.mid(at + 9).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    const QByteArray &body = request.body;

    QList<FormPart> parts;
    // Anything before the first delimiter is skipped.
    qsizetype position = body.indexOf(delimiter);
    if (position < 0)
        throw notAForm();
    // At the start of each round, position is at the first dash of a delimiter. What follows it
    // decides: two dashes end the form, a line break starts a part.
    while (true) {
        position += delimiter.size();
        if (body.mid(position, 2) == "--")
            return parts;
        if (body.mid(position, 2) != "\r\n")
            throw notAForm();
        position += 2;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", position);
        const qsizetype next = body.indexOf("\r\n" + delimiter, position);
        // A body cut off before its next delimiter fails here, so a truncated file is not taken
        // for a complete one.
        if (headerEnd < 0 || next < 0 || headerEnd > next)
            throw notAForm();
        FormPart part;
        for (const QByteArray &line : body.mid(position, headerEnd - position).split('\n')) {
            // Splitting at the line feed leaves a carriage return at the end of each line, which
            // trimming removes.
            const QByteArray trimmed = line.trimmed();
            const qsizetype colon = trimmed.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = trimmed.left(colon).trimmed().toLower();
            const QByteArray value = trimmed.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = dispositionValue(value, u"name"_s);
                part.fileName = dispositionValue(value, u"filename"_s);
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        // Headers whose blank line is the delimiter's own line break leave the part empty; a
        // negative length would take the rest of the body.
        part.data = body.mid(headerEnd + 4, qMax<qsizetype>(0, next - headerEnd - 4));
        parts.append(std::move(part));
        // Skips the line break before the delimiter, which belongs to neither the data nor the
        // delimiter, to meet the loop's starting condition again.
        position = next + 2;
    }
}

FormPart requirePart(const QList<FormPart> &parts, const QString &name)
{
    const auto named = [&](const FormPart &part) { return part.name == name; };
    const auto found = std::ranges::find_if(parts, named);
    if (found == parts.end())
        throw validationError(name, u"%1 is required"_s.arg(name));
    requireOnce(parts, name);
    return *found;
}

// Passes when the part is absent, so it also suits optional parts; requirePart checks for absence
// first.
void requireOnce(const QList<FormPart> &parts, const QString &name)
{
    if (std::ranges::count(parts, name, &FormPart::name) > 1)
        throw validationError(name, u"%1 is sent twice"_s.arg(name));
}

} // namespace melodeck::standin
