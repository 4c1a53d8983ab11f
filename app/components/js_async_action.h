#pragma once

#include <QCoroTask>
#include <QJSValue>

#include <functional>
#include <stdexcept>

class QJSEngine;

namespace melodeck {

class JsActionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An action a control runs and waits for: a C++ coroutine, or a screen's JavaScript
// function whose result, when it is a promise-like value (it has `then`), is awaited.
using AsyncAction = std::function<QCoro::Task<>()>;

// Wraps a JavaScript function; a thrown error or a rejection becomes JsActionError.
AsyncAction jsAsyncAction(QJSEngine *engine, QJSValue function);

// Calls a JavaScript function and gives its result, awaited when it is promise-like;
// a thrown error or a rejection becomes JsActionError.
QCoro::Task<QJSValue> jsAsyncCall(QJSEngine *engine, QJSValue function,
                                  QJSValueList arguments = {});

} // namespace melodeck
