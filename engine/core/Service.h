#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// Owns all process-wide state for as long as an application runs, so that the next application in
/// the same process starts clean. Only one exists at a time.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    /// Ends the services, the latest first.
    ~Services();

    /// Makes the one `T` from arguments. It must not exist yet.
    template <class T, class... Args>
    static T& Make(Args&&... args) {
        Services& services = Current();
        slot<T> = new T(std::forward<Args>(args)...);
        services.endings_.push_back([] { delete std::exchange(slot<T>, nullptr); });
        return *slot<T>;
    }

    /// The one `T`, or null when it has not been made.
    template <class T>
    static T* Find() {
        return slot<T>;
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    static Services& Current();

    template <class T>
    static inline T* slot = nullptr;
    std::vector<void (*)()> endings_;
};

/// The running application's one `T`: a system, or what would otherwise be a static variable.
/// It is made at its first use, on the main thread. A service that another needs while it ends
/// must be used in that one's constructor.
template <class T>
T& Service() {
    if (T* service = Services::Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return Services::Make<T>();
    } else {
        Services::ThrowMissing(typeid(T));
    }
}

}  // namespace Engine
