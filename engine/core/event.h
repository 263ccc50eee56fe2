#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

template <class... Args>
struct EventListener {
    std::function<void(Args...)> call;
    bool live = true;
};

template <class... Args>
using EventListeners = std::vector<std::shared_ptr<EventListener<Args...>>>;

}  // namespace detail

// Ends one listening when it goes: either side may be destroyed first.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            end_ = std::exchange(other.end_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (end_) std::exchange(end_, {})();
    }

private:
    std::function<void()> end_;
};

// What a lower layer tells the layers above it: they listen, it never names them. A listener added while the
// event is being raised hears the next raise; one removed meanwhile is not called again.
template <class... Args>
class Event {
public:
    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> call) {
        auto listener = std::make_shared<detail::EventListener<Args...>>(detail::EventListener<Args...>{std::move(call)});
        listeners_->push_back(listener);
        return Subscription([listeners = std::weak_ptr(listeners_), listener] {
            listener->live = false;
            if (const auto all = listeners.lock()) std::erase(*all, listener);
        });
    }

    void Raise(Args... args) const {
        const auto listeners = *listeners_;  // a listener may subscribe or leave while it runs
        for (const auto& listener : listeners) {
            if (listener->live) listener->call(args...);
        }
    }

    bool HasListeners() const { return !listeners_->empty(); }

private:
    std::shared_ptr<detail::EventListeners<Args...>> listeners_ = std::make_shared<detail::EventListeners<Args...>>();
};

}  // namespace engine
