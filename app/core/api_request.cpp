#include "core/api_request.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<QString> ApiRequest::queryValue(const QString &name) const
{
    for (const auto &[key, value] : query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

RetryDataBuilder ApiRequest::retryDataBuilder() const
{
    const QVariant extra = extras.value(QLatin1StringView(retryDataBuilderExtra));
    return extra.canConvert<RetryDataBuilder>() ? extra.value<RetryDataBuilder>()
                                                : RetryDataBuilder();
}

void ApiRequest::setRetryDataBuilder(RetryDataBuilder builder)
{
    extras.insert(QLatin1StringView(retryDataBuilderExtra),
                  QVariant::fromValue(std::move(builder)));
}

} // namespace melodeck
