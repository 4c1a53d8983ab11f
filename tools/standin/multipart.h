#pragma once

#include "http_exchange.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck::standin {

struct FormPart
{
    QString name;
    QString fileName;
    QByteArray contentType;
    QByteArray data;
};

// The parts of a multipart/form-data body; a 422 when the body is not one.
QList<FormPart> parseMultipart(const HttpRequest &request);
// The part of that name, or a 422 naming the field when it is missing or sent twice.
FormPart requirePart(const QList<FormPart> &parts, const QString &name);
// A 422 naming the field when the form holds it more than once: a second part must not
// silently replace the first.
void requireOnce(const QList<FormPart> &parts, const QString &name);

} // namespace melodeck::standin
