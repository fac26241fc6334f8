/*
 * Converts values between C++ types and documents, which in turn become JSON or binary. The
 * compiler picks a `Codec` by type, and those for containers and records call back into the codecs
 * of what they hold, so nested values need no code of their own. `ReadValue` and `WriteValue` are
 * the steps between levels, and `RepointValue` walks the same structure after cloning to move
 * references onto the clones. A misfit found here while reading goes to `source.Fail`. The
 * functions at the end tie a whole value to a `Document`.
 */
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

// The kinds of value that a described field may hold. A codec has `Read`, and may have `Write`
// and `Repoint`; a system adds its own kinds by specialising `Codec`.
namespace Engine {

// Empty, so reading a kind without a specialisation does not compile, while `WriteValue` and
// `RepointValue` pass over it silently.
template <class Value>
struct Codec {};

template <class Value>
void RepointValue(Value& value, const CloneMap& clones) {
    if constexpr (requires { &Codec<Value>::Repoint; }) Codec<Value>::Repoint(value, clones);
}

template <class Value>
void WriteValue(const Sink& sink, const Value& value) {
    if constexpr (requires { &Codec<Value>::Write; }) Codec<Value>::Write(sink, value);
}

template <class Value>
Value ReadValue(const Source& source) {
    // Starts from a default value, which is what stays wherever the codec sets nothing.
    Value value{};
    Codec<Value>::Read(source, value);
    return value;
}

// `bool` is integral too, but this full specialisation takes precedence over the one for integers.
template <>
struct Codec<bool> {
    static void Read(const Source& source, bool& value) { value = source.Bool(); }
    static void Write(const Sink& sink, bool value) { sink.Bool(value); }
};

template <std::integral Value>
struct Codec<Value> {
    static void Read(const Source& source, Value& value) {
        using Limits = std::numeric_limits<Value>;
        // Caps 64-bit unsigned types at INT64_MAX, the top of the signed range. For `std::uint8_t`
        // the bounds passed are 0 and 255.
        constexpr auto kMax = std::min<std::uint64_t>(Limits::max(), INT64_MAX);
        value = static_cast<Value>(source.Integer(Limits::min(), kMax));
    }
    static void Write(const Sink& sink, Value value) {
        sink.Integer(static_cast<std::int64_t>(value));
    }
};

template <std::floating_point Value>
struct Codec<Value> {
    static void Read(const Source& source, Value& value) {
        // The type's largest finite value is passed as the bound, because casting a double beyond
        // the range of a float is undefined.
        value = static_cast<Value>(source.Real(std::numeric_limits<Value>::max()));
    }
    static void Write(const Sink& sink, Value value) {
        if constexpr (std::same_as<Value, float>) {
            sink.Float(value);
        } else {
            sink.Double(value);
        }
    }
};

template <>
struct Codec<std::string> {
    static void Read(const Source& source, std::string& value) { value = source.Text(); }
    static void Write(const Sink& sink, const std::string& value) { sink.Text(value); }
};

/// An enumeration is a number, unless a function beside it names its values in order:
/// `constexpr auto EnumNames(Fit) { return std::array{"Free", "Tight"}; }`. Then files use those.
template <class Value>
    requires std::is_enum_v<Value>
struct Codec<Value> {
    static void Read(const Source& source, Value& value) {
        if constexpr (requires { EnumNames(value); }) {
            const auto names = EnumNames(value);
            const auto found = std::find(names.begin(), names.end(), source.Text());
            if (found == names.end()) source.Fail("unknown value \"" + source.Text() + "\"");
            // The position of the name is the value: with {"Free", "Tight"}, "Tight" is found at 1
            // and becomes the enumerator 1. Enumerators with names must therefore count up from 0
            // without gaps, in the order of the names.
            value = static_cast<Value>(found - names.begin());
        } else {
            value = static_cast<Value>(ReadValue<std::underlying_type_t<Value>>(source));
        }
    }
    static void Write(const Sink& sink, Value value) {
        if constexpr (requires { EnumNames(value); }) {
            // `at` throws for a value that has no name, where plain indexing would read past the
            // array.
            sink.Text(EnumNames(value).at(static_cast<size_t>(value)));
        } else {
            sink.Integer(static_cast<std::int64_t>(value));
        }
    }
};

/// A list of numbers, or one number for all parts.
template <glm::length_t Parts>
struct Codec<glm::vec<Parts, float>> {
    static void Read(const Source& source, glm::vec<Parts, float>& value) {
        // For a `Vec3`, the number 2 gives (2, 2, 2), while a list of two numbers fails.
        if (!source.IsNumber() && source.Size() != Parts) {
            source.Fail("expected " + std::to_string(Parts) + " numbers");
        }
        for (int i = 0; i < Parts; ++i) {
            value[i] = ReadValue<float>(source.IsNumber() ? source : source.At(i));
        }
    }
    static void Write(const Sink& sink, const glm::vec<Parts, float>& value) {
        sink.BeginList();
        for (int i = 0; i < Parts; ++i) sink.Append().Float(value[i]);
    }
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(const Source& source, Quat& value) {
        // Goes through `Vec3`, so a single number sets all three angles.
        value = FromEuler(ReadValue<Vec3>(source));
    }
    static void Write(const Sink& sink, const Quat& value) { WriteValue(sink, ToEuler(value)); }
};

/// "#RRGGBB", "#RRGGBBAA" or four numbers.
template <>
struct Codec<Color> {
    static void Read(const Source& source, Color& value);
    static void Write(const Sink& sink, const Color& value);
};

template <class Item>
struct Codec<std::vector<Item>> {
    static void Read(const Source& source, std::vector<Item>& items) {
        // What is read replaces the items already there, defaults included, rather than adding to
        // them.
        items.clear();
        for (size_t i = 0; i < source.Size(); ++i) items.push_back(ReadValue<Item>(source.At(i)));
    }
    static void Write(const Sink& sink, const std::vector<Item>& items) {
        sink.BeginList();
        for (const Item& item : items) WriteValue(sink.Append(), item);
    }
    static void Repoint(std::vector<Item>& items, const CloneMap& clones) {
        for (Item& item : items) RepointValue(item, clones);
    }
};

template <class Item, size_t Count>
struct Codec<std::array<Item, Count>> {
    static void Read(const Source& source, std::array<Item, Count>& items) {
        if (source.Size() != Count) source.Fail("expected " + std::to_string(Count) + " entries");
        // Each entry is read over the value it already holds, unlike the items of a vector, which
        // `ReadValue` builds afresh.
        for (size_t i = 0; i < Count; ++i) Codec<Item>::Read(source.At(i), items[i]);
    }
    static void Write(const Sink& sink, const std::array<Item, Count>& items) {
        sink.BeginList();
        for (const Item& item : items) WriteValue(sink.Append(), item);
    }
    static void Repoint(std::array<Item, Count>& items, const CloneMap& clones) {
        for (Item& item : items) RepointValue(item, clones);
    }
};

template <class Item, class Order>
struct Codec<std::map<std::string, Item, Order>> {
    using Map = std::map<std::string, Item, Order>;
    static void Read(const Source& source, Map& items) {
        items.clear();
        // `emplace` keeps the first entry when `Order` treats two keys as equal.
        for (const auto key : source.Keys()) items.emplace(key, ReadValue<Item>(source[key]));
    }
    static void Write(const Sink& sink, const Map& items) {
        sink.BeginRecord();
        for (const auto& [key, item] : items) WriteValue(sink.Member(key), item);
    }
    static void Repoint(Map& items, const CloneMap& clones) {
        for (auto& entry : items) RepointValue(entry.second, clones);
    }
};

template <class Item>
struct Codec<std::optional<Item>> {
    static void Read(const Source& source, std::optional<Item>& item) {
        // Null clears the optional, even one whose default holds a value.
        item = source.IsNull() ? std::nullopt : std::optional(ReadValue<Item>(source));
    }
    static void Write(const Sink& sink, const std::optional<Item>& item) {
        if (item) WriteValue(sink, *item);
    }
    static void Repoint(std::optional<Item>& item, const CloneMap& clones) {
        if (item) RepointValue(*item, clones);
    }
};

/// A plain record.
template <Described Record>
struct Codec<Record> {
    // The described fields of the type do the work, so a record nested in another is handled by
    // the same route.
    static void Read(const Source& source, Record& value) { TypeOf<Record>().Read(&value, source); }
    static void Write(const Sink& sink, const Record& value) {
        TypeOf<Record>().Write(&value, sink);
    }
    static void Repoint(Record& value, const CloneMap& clones) {
        TypeOf<Record>().Repoint(&value, clones);
    }
};

/// The clone of `original`, or null when it lies outside what was cloned.
Tracked* FindClone(const CloneMap& clones, const Tracked* original);

/// The path of an object in a scene file; see docs/scenes.md.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Source& source, Ref<T>& value) {
        // Lets `Reference` tell which objects can be held here, by their actual class and not only
        // by their path.
        const auto accepts = [](Tracked& found) { return dynamic_cast<T*>(&found) != nullptr; };
        // Cleared first, so a null source leaves the reference empty rather than at its former
        // target.
        value = nullptr;
        if (!source.IsNull()) value = dynamic_cast<T*>(&source.Reference(source.Text(), accepts));
    }
    static void Repoint(Ref<T>& value, const CloneMap& clones) {
        // A target outside the cloned set has no clone, and the reference then stays on the
        // original. The static cast relies on a clone having the same class as its original.
        if (Tracked* clone = FindClone(clones, value.Get())) value = static_cast<T*>(clone);
    }
};

template <class Value>
Document ToDocument(const Value& value) {
    Document document;
    // Calls the codec directly and not through `WriteValue`, so a top-level kind without `Write`
    // fails to compile instead of giving an empty document.
    Codec<Value>::Write(document.Write(), value);
    return document;
}

/// Compact JSON with the fields in their described order.
template <class Value>
std::string ToJson(const Value& value) {
    return ToDocument(value).Text();
}

/// Missing keys keep their defaults and unknown keys are ignored. Anything else that does not fit
/// throws a `ContentError` that begins with `name`.
template <class Value>
Value FromJson(std::string_view text, std::string name = "JSON") {
    return ReadValue<Value>(Document::Parse(text, std::move(name)).Read(false));
}

template <class Value>
std::string ToBinary(const Value& value) {
    // The same document that `ToJson` builds, in another encoding, so one set of codecs serves
    // both.
    return ToDocument(value).Binary();
}

/// Damaged bytes throw a `ContentError`; no length in them is trusted.
template <class Value>
Value FromBinary(std::string_view bytes, std::string name = "record") {
    return ReadValue<Value>(Document::ParseBinary(bytes, std::move(name)).Read(false));
}

/// A copy of the described fields that shares nothing with the original.
template <class Value>
Value DeepCopy(const Value& value) {
    // The copy passes through a document, so a kind whose codec has no `Write`, such as `Ref`, is
    // not carried over.
    return ReadValue<Value>(ToDocument(value).Read(false));
}

}  // namespace Engine
