#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

/// Anything that may be held weakly by a `Ref` or own a callback, routine or tween.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// False once destroyed. The memory of a scene object outlives that until the frame ends.
    bool Alive() const { return *alive_; }
    /// How error messages name it.
    virtual std::string Label() const;

protected:
    /// Empties every `Ref` to it.
    void Expire() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak reference: it reads as empty once its target is destroyed, and using it then throws.
/// `T` may be only declared where the reference is merely held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? AliveFlag(*target) : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target_(other.Get()), alive_(other.alive_) {}

    /// Null when empty.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when it was given a target that has since been destroyed.
    bool Expired() const { return alive_ && !*alive_; }

    T& operator*() const {
        if (!*this) ThrowEmptyRef(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class U>
    friend class Ref;
    static const std::shared_ptr<bool>& AliveFlag(const Tracked& target) { return target.alive_; }

    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// A C++ type's name as it is written in the source.
std::string NameOf(const std::type_info& type);

}  // namespace Engine

using Engine::Ref;
