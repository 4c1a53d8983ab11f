#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace melodeck {

// The state of an asynchronous provider: loading, data or error. A loading or
// failed state can keep the previous value, and a reload after `invalidate`
// (refreshing) is told apart from one after a watched dependency changed (reloading).
template <typename T> class AsyncValue
{
public:
    enum class Kind { Loading, Data, Error };

    static AsyncValue loading() { return AsyncValue(Kind::Loading); }
    static AsyncValue data(T value)
    {
        AsyncValue v(Kind::Data);
        v.m_value = std::move(value);
        return v;
    }
    static AsyncValue error(std::exception_ptr error, std::optional<T> previous = std::nullopt)
    {
        AsyncValue v(Kind::Error);
        v.m_error = std::move(error);
        v.m_value = std::move(previous);
        return v;
    }

    // Loading again, keeping what this state held.
    AsyncValue asRefreshing() const { return asLoadingFrom(true); }
    AsyncValue asReloading() const { return asLoadingFrom(false); }

    Kind kind() const { return m_kind; }
    bool isLoading() const { return m_kind == Kind::Loading; }
    bool hasValue() const { return m_value.has_value(); }
    bool hasError() const { return m_kind == Kind::Error; }
    // Loading with a previous value because the provider was invalidated or refreshed.
    bool isRefreshing() const { return isLoading() && hasValue() && m_refresh; }
    // Loading with a previous value because a watched provider changed.
    bool isReloading() const { return isLoading() && hasValue() && !m_refresh; }

    const T &value() const
    {
        if (!m_value)
            throw std::logic_error("AsyncValue has no value");
        return *m_value;
    }
    const std::optional<T> &valueOrNull() const { return m_value; }
    std::exception_ptr error() const { return m_error; }

    // The value, or the error thrown, or std::nullopt while loading without a value.
    std::optional<T> requireValue() const
    {
        if (m_kind == Kind::Error)
            std::rethrow_exception(m_error);
        return m_value;
    }

    bool operator==(const AsyncValue &other) const
    {
        if constexpr (requires(const T &a, const T &b) { a == b; }) {
            return m_kind == other.m_kind && m_value == other.m_value && m_error == other.m_error &&
                   m_refresh == other.m_refresh;
        } else {
            return false;
        }
    }

private:
    explicit AsyncValue(Kind kind) : m_kind(kind) {}

    AsyncValue asLoadingFrom(bool refresh) const
    {
        AsyncValue v(Kind::Loading);
        v.m_value = m_value;
        v.m_refresh = refresh;
        return v;
    }

    Kind m_kind;
    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_refresh = false;
};

// The same state with its value (and a value kept while loading or after a failure) mapped.
template <typename T, typename F>
auto mapAsyncValue(const AsyncValue<T> &value, F &&map)
    -> AsyncValue<std::decay_t<std::invoke_result_t<F, const T &>>>
{
    using U = std::decay_t<std::invoke_result_t<F, const T &>>;
    std::optional<U> mapped;
    if (value.hasValue())
        mapped = map(value.value());
    if (value.hasError())
        return AsyncValue<U>::error(value.error(), std::move(mapped));
    if (!value.isLoading())
        return AsyncValue<U>::data(std::move(*mapped));
    if (!mapped)
        return AsyncValue<U>::loading();
    const AsyncValue<U> kept = AsyncValue<U>::data(std::move(*mapped));
    return value.isRefreshing() ? kept.asRefreshing() : kept.asReloading();
}

// A value once there is one and the last load did not fail.
template <typename T> std::optional<T> loadedValue(const AsyncValue<T> &value)
{
    return value.hasError() ? std::nullopt : value.valueOrNull();
}

} // namespace melodeck
