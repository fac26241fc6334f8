#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Tracked;

/// Slow to compile, so only declared here: most code needs just `Source` and `Sink`.
using Json = nlohmann::ordered_json;

/// A file or stored text is missing or not what it should be. The message says where and why.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Turns the text of a reference in a scene file into the thing that it names.
class Resolver {
public:
    using Filter = bool (*)(Tracked&);
    virtual ~Resolver() = default;
    /// The named thing that passes the filter. Throws `std::runtime_error` when there is none.
    virtual Tracked& Resolve(std::string_view text, Filter accepts) const = 0;
};

/// A JSON value being read. It knows where it stands, so every read that finds the wrong kind of
/// value throws a `ContentError` that says so. It lives no longer than the source it came from.
class Source {
public:
    Source(const Json& value, std::string place, bool strict, const Resolver* resolver = nullptr);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    /// Whether keys that no field has are errors (content) or ignored (stored texts).
    bool Strict() const { return strict_; }

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    /// A finite number no larger than `limit` either way.
    double Real(double limit) const;
    const std::string& Text() const;

    size_t Size() const;
    Source At(size_t index) const;

    std::vector<std::string_view> Keys() const;
    bool Has(std::string_view key) const;
    Source operator[](std::string_view key) const;
    /// Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// What a path, as a rule this value's text, names in the file being read.
    Tracked& Reference(std::string_view path, Resolver::Filter accepts) const;

    const Json& Value() const { return *value_; }
    const std::string& Place() const { return place_; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Json* value_;
    std::string place_;
    bool strict_;
    const Resolver* resolver_;
};

/// A JSON value being written. A sink is good until the next is taken from its parent.
class Sink {
public:
    explicit Sink(Json& value) : value_(&value) {}

    void Bool(bool value) const;
    void Integer(std::int64_t value) const;
    /// The shortest text that reads back as the same float.
    void Float(float value) const;
    void Double(double value) const;
    void Text(std::string_view value) const;

    void BeginList() const;
    Sink Append() const;
    void BeginRecord() const;
    Sink Member(std::string_view key) const;

private:
    Json* value_;
};

/// Owns a JSON value. Copies share it.
class Document {
public:
    /// An empty document, to write into.
    Document();
    /// Throws a `ContentError` that begins with `name` when the text is not one JSON value.
    static Document Parse(std::string_view text, std::string name);
    /// The same for the bytes of `Binary()`.
    static Document ParseBinary(std::string_view bytes, std::string name);

    Source Read(bool strict = true) const { return {*root_, name_, strict}; }
    Sink Write() const { return Sink(*root_); }

    /// Compact, with keys in the order written.
    std::string Text() const;
    /// The same value as CBOR.
    std::string Binary() const;

private:
    std::shared_ptr<Json> root_;
    std::string name_;
};

}  // namespace Engine
