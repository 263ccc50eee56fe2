#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

template <class... Args>
struct EventListener {
    std::uint32_t id = 0;
    std::function<void(Args...)> call;
    bool live = true;
};

template <class... Args>
struct EventState {
    std::uint32_t nextId = 1;
    std::vector<std::shared_ptr<EventListener<Args...>>> listeners;
};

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
        auto listener = std::make_shared<detail::EventListener<Args...>>();
        listener->id = state_->nextId++;
        listener->call = std::move(call);
        state_->listeners.push_back(listener);
        return Subscription([weak = std::weak_ptr(state_), id = listener->id] {
            if (const auto state = weak.lock()) Remove(*state, id);
        });
    }

    void Raise(Args... args) const {
        const auto listeners = state_->listeners;  // a listener may subscribe or leave while it runs
        for (const auto& listener : listeners) {
            if (listener->live) listener->call(args...);
        }
    }

    bool HasListeners() const { return !state_->listeners.empty(); }

private:
    static void Remove(detail::EventState<Args...>& state, std::uint32_t id) {
        std::erase_if(state.listeners, [id](const auto& listener) {
            if (listener->id != id) return false;
            listener->live = false;
            return true;
        });
    }

    std::shared_ptr<detail::EventState<Args...>> state_ = std::make_shared<detail::EventState<Args...>>();
};

}  // namespace engine
