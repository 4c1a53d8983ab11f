/*
 * Carries a refusal as an exception, from the check that throws it to the JSON body sent as the
 * reply. validationError builds the common 422, with the field's name in params.
 */
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace melodeck::standin {

// A refused request: the status and the service's error body (code, detail, params).
class ApiError : public std::runtime_error
{
public:
    // The base class is initialised first, so detail is copied for what() before it is moved into
    // m_detail.
    ApiError(int status, QString code, QString detail,
             nlohmann::ordered_json params = nlohmann::ordered_json::object())
        : std::runtime_error(detail.toStdString()), m_status(status), m_code(std::move(code)),
          m_detail(std::move(detail)), m_params(std::move(params))
    {
    }

    int status() const { return m_status; }
    const QString &code() const { return m_code; }
    // Without params given, the reply still holds an empty object there.
    nlohmann::ordered_json body() const
    {
        return {{"code", m_code.toStdString()},
                {"detail", m_detail.toStdString()},
                {"params", m_params}};
    }

private:
    int m_status;
    QString m_code;
    QString m_detail;
    nlohmann::ordered_json m_params;
};

inline ApiError validationError(const QString &field, const QString &detail)
{
    return ApiError(422, QStringLiteral("VALIDATION_ERROR"), detail,
                    {{"field", field.toStdString()}});
}

} // namespace melodeck::standin
