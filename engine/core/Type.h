#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Pairs of an original and its clone, sorted by the original.
using CloneMap = std::vector<std::pair<const Tracked*, Tracked*>>;

/// The fields and methods of a class, as its `Describe` lists them. Objects are passed as pointers
/// to the described class itself.
class TypeInfo {
public:
    struct Field {
        virtual ~Field() = default;
        virtual void Read(void* object, const Source& source) const = 0;
        virtual void Write(const void* object, const Sink& sink) const = 0;
        virtual void Copy(void* to, const void* from) const = 0;
        virtual void Repoint(void* object, const CloneMap& clones) const = 0;
        /// Empty for a field that is copied but never in a file.
        std::string_view name;
    };
    struct Method {
        virtual ~Method() = default;
        virtual void Call(void* object) const = 0;
        std::string_view name;
    };

    /// Reads every key of a JSON object. Missing keys leave their fields as they are.
    void Read(void* object, const Source& source) const;
    /// Reads one field; false when there is none of that name.
    bool ReadField(void* object, std::string_view name, const Source& source) const;
    void Write(const void* object, const Sink& sink) const;
    void Copy(void* to, const void* from) const;
    /// Turns references to originals into references to their clones.
    void Repoint(void* object, const CloneMap& clones) const;
    bool HasMethod(std::string_view name) const;
    /// False when there is no method of that name.
    bool Call(void* object, std::string_view name) const;

    std::vector<std::unique_ptr<Field>> fields;
    std::vector<std::unique_ptr<Method>> methods;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;

private:
    void WriteFields(const void* object, const Sink& sink) const;
    const void* BaseOf(const void* object) const { return toBase(const_cast<void*>(object)); }
};

/// How one kind of value is read, written and re-pointed; see Codec.h.
template <class Value>
struct Codec;

template <class T>
const TypeInfo& TypeOf();

/// What a class fills in its `static void Describe(TypeBuilder<Class>& type)`. That one list serves
/// scene files, cloning, JSON and calls by name. The file that defines `Describe` includes Codec.h.
/// Names must be string literals.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Takes over the description of a base class.
    template <class Parent>
    TypeBuilder& Base() {
        info_.base = &TypeOf<Parent>();
        info_.toBase = [](void* object) -> void* {
            return static_cast<Parent*>(static_cast<T*>(object));
        };
        return *this;
    }

    template <class Value, class Holder>
    TypeBuilder& Field(std::string_view name, Value Holder::*member) {
        info_.fields.push_back(std::make_unique<Member<Value, true>>(member));
        info_.fields.back()->name = name;
        return *this;
    }

    /// State that no file sets but that a clone takes along.
    template <class Value, class Holder>
    TypeBuilder& Cloned(Value Holder::*member) {
        info_.fields.push_back(std::make_unique<Member<Value, false>>(member));
        return *this;
    }

    /// A method without arguments, for delayed calls, animation events and bound buttons.
    template <class Holder>
    TypeBuilder& Method(std::string_view name, void (Holder::*method)()) {
        info_.methods.push_back(std::make_unique<Function>(method));
        info_.methods.back()->name = name;
        return *this;
    }

private:
    template <class Value, bool Stored>
    struct Member final : TypeInfo::Field {
        explicit Member(Value T::*pointer) : member(pointer) {}
        void Read(void* object, const Source& source) const override {
            if constexpr (Stored) Codec<Value>::Read(source, Of(object));
        }
        void Write(const void* object, const Sink& sink) const override {
            if constexpr (Stored && requires { &Codec<Value>::Write; }) {
                Codec<Value>::Write(sink, Of(object));
            }
        }
        void Copy(void* to, const void* from) const override { Of(to) = Of(from); }
        void Repoint(void* object, const CloneMap& clones) const override {
            if constexpr (requires { &Codec<Value>::Repoint; }) {
                Codec<Value>::Repoint(Of(object), clones);
            }
        }
        Value& Of(void* object) const { return static_cast<T*>(object)->*member; }
        const Value& Of(const void* object) const { return static_cast<const T*>(object)->*member; }
        Value T::*member;
    };

    struct Function final : TypeInfo::Method {
        explicit Function(void (T::*pointer)()) : method(pointer) {}
        void Call(void* object) const override { (static_cast<T*>(object)->*method)(); }
        void (T::*method)();
    };

    TypeInfo& info_;
};

/// Describes `T` with its own `Describe` or, when it has none, with the one that it inherits.
template <class T, class Describer>
void DescribeWith(TypeBuilder<T>& builder, void (*describe)(TypeBuilder<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(builder);
    } else {
        builder.template Base<Describer>();
    }
}

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo described;
        if constexpr (Described<T>) {
            TypeBuilder<T> builder(described);
            DescribeWith(builder, &T::Describe);
        }
        return described;
    }();
    return info;
}

}  // namespace Engine
