#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// Stands in for the owner of a callback that captures nothing which could be destroyed.
inline constexpr const Tracked* kUnowned = nullptr;

template <class Signature>
class Callback;

/// Something to run later that knows its owner: `{this, &Class::Method}` or `{this, lambda}`.
/// Calling it when it is empty or its owner is gone does nothing and gives `Result{}`. The method
/// or lambda may leave out all the arguments. Copying allocates nothing, and a callback may
/// replace or drop itself while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method)
        : body_(std::make_shared<MethodBody<Owner, Method>>(owner, method)) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function> &&
                 (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
    Callback(const Tracked* owner, Function function)
        : body_(std::make_shared<FunctionBody<Function>>(owner, std::move(function))) {}

    /// True when a call would run something.
    explicit operator bool() const { return body_ && !body_->owner.Expired(); }
    /// True when it was set and its owner has since been destroyed.
    bool Expired() const { return body_ && body_->owner.Expired(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<Body> running = body_;
        return running->Call(std::forward<Args>(args)...);
    }

    /// Equal: copies of one callback, and the same method or lambda of the same owner. Lambdas of
    /// one expression are equal when they capture nothing, or only pointers and integers by value,
    /// as `[this]` does, and those are equal. One that captures anything else, such as a text, a
    /// float or a reference, is equal to its copies alone.
    friend bool operator==(const Callback& a, const Callback& b) {
        return a.body_ == b.body_ || (a.body_ && b.body_ && a.body_->Same(*b.body_));
    }

private:
    struct Body {
        explicit Body(const Tracked* tracked) : owner(tracked) {}
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Same(const Body&) const = 0;
        Ref<const Tracked> owner;
    };

    template <class Owner, class Method>
    struct MethodBody final : Body {
        MethodBody(Owner* object, Method member) : Body(object), self(object), method(member) {}
        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                return static_cast<Result>((self->*method)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>((self->*method)());
            }
        }
        bool Same(const Body& other) const override {
            const auto* same = dynamic_cast<const MethodBody*>(&other);
            return same && same->owner == this->owner && same->method == method;
        }
        Owner* self;
        Method method;
    };

    template <class Function>
    struct FunctionBody final : Body {
        FunctionBody(const Tracked* tracked, Function f) : Body(tracked), function(std::move(f)) {}
        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                return static_cast<Result>(function(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(function());
            }
        }
        bool Same(const Body& other) const override {
            // Two closures of one type run the same code; what tells them apart is what they hold.
            if constexpr (std::is_empty_v<Function>) {
                const auto* same = dynamic_cast<const FunctionBody*>(&other);
                return same && same->owner == this->owner;
            } else if constexpr (std::is_standard_layout_v<Function> &&
                                 std::is_trivially_copyable_v<Function> &&
                                 std::has_unique_object_representations_v<Function>) {
                const auto* same = dynamic_cast<const FunctionBody*>(&other);
                return same && same->owner == this->owner &&
                       std::memcmp(&same->function, &function, sizeof(Function)) == 0;
            } else {
                return false;
            }
        }
        Function function;
    };

    std::shared_ptr<Body> body_;
};

using Action = Callback<void()>;
using Condition = Callback<bool()>;

}  // namespace Engine
