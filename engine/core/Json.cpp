/*
 * Parses JSON text or CBOR bytes into a shared tree and gives checked reading and direct writing
 * on it. Input first runs through a SAX pass that builds nothing and bounds the nesting, and only
 * then is it parsed again into the tree. Reading steps down through `Source` values, each a
 * pointer into the tree with a place text that grows at every step, so a failed read ends in
 * `Fail` with the path to the value. A `Sink` points at one value of the tree and overwrites it in
 * place.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// No length, time or factor in content comes near this, and products of a few such stay finite.
constexpr double kLargestInContent = 1e6;

/// Checks a text before it is parsed: reading and copying recurse, so depth must be bounded.
class DepthCheck final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    // Counts before comparing, so 100 nested containers pass and the 101st returns false, which
    // stops the pass. Objects and arrays share the one count.
    bool start_object(size_t) override { return ++depth_ <= kDeepest; }
    bool start_array(size_t) override { return ++depth_ <= kDeepest; }
    // Compares the count before lowering it, so an end that matches a start gives true.
    bool end_object() override { return depth_-- > 0; }
    bool end_array() override { return depth_-- > 0; }
    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        const std::string_view text = error.what();
        // The library's messages start with an identifier in square brackets; only what follows it
        // is kept.
        problem = text.substr(text.find("] ") + 2);
        return false;
    }

    // Stands unless `parse_error` replaces it: a start handler that returns false ends the pass
    // without an error report.
    std::string problem = "nested too deeply";

private:
    static constexpr int kDeepest = 100;
    int depth_ = 0;
};

void Check(std::string_view bytes, Json::input_format_t format, const std::string& name) {
    DepthCheck check;
    if (!Json::sax_parse(bytes, &check, format)) throw ContentError(name + ": " + check.problem);
}

}  // namespace

Source::Source(const Json& value, std::string place, bool strict, const Resolver* resolver)
    : value_(&value), place_(std::move(place)), strict_(strict), resolver_(resolver) {}

bool Source::IsNull() const {
    return value_->is_null();
}

bool Source::IsNumber() const {
    return value_->is_number();
}

bool Source::IsText() const {
    return value_->is_string();
}

bool Source::IsList() const {
    return value_->is_array();
}

bool Source::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

// A number written with a fraction or exponent, such as 2.0, is stored as floating point and
// refused here, even when its value is whole.
std::int64_t Source::Integer(std::int64_t min, std::int64_t max) const {
    if (!value_->is_number_integer()) Fail("expected a whole number");
    const auto number = value_->get<std::int64_t>();
    // Values above the signed 64-bit maximum are stored unsigned and turn negative when converted:
    // 18446744073709551615 becomes -1, which a range starting at -1 would otherwise accept.
    const bool wrapped = value_->is_number_unsigned() && number < 0;
    if (wrapped || number < min || number > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return number;
}

double Source::Real(double limit) const {
    if (!IsNumber()) Fail("expected a number");
    const auto number = value_->get<double>();
    // Strict reading can only tighten the caller's limit: 1e9 becomes 1e6, while 50 stays 50.
    if (strict_) limit = std::min(limit, kLargestInContent);
    // Written as a negated comparison so that not-a-number, for which every comparison is false,
    // fails too.
    if (!(std::abs(number) <= limit)) Fail("the number is too large");
    return number;
}

const std::string& Source::Text() const {
    if (!IsText()) Fail("expected a text");
    return value_->get_ref<const std::string&>();
}

size_t Source::Size() const {
    if (!IsList()) Fail("expected a list");
    return value_->size();
}

// `Size()` rejects anything but a list before the index is used. The third entry of `a` gets the
// place `a[2]`.
Source Source::At(size_t index) const {
    if (index >= Size()) Fail(fmt::format("expected at least {} entries", index + 1));
    return {(*value_)[index], fmt::format("{}[{}]", place_, index), strict_, resolver_};
}

// The views point at the key strings inside the tree, so they hold only while this object stays
// unchanged.
std::vector<std::string_view> Source::Keys() const {
    if (!value_->is_object()) Fail("expected an object");
    std::vector<std::string_view> keys;
    for (const auto& member : value_->get_ref<const Json::object_t&>()) {
        keys.emplace_back(member.first);
    }
    return keys;
}

bool Source::Has(std::string_view key) const {
    if (!value_->is_object()) Fail("expected an object");
    return value_->contains(key);
}

Source Source::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    // The key is known to exist here, so the result of `find` can be dereferenced. Places chain as
    // `file: key: key`.
    return {*value_->find(key), fmt::format("{}: {}", place_, key), strict_, resolver_};
}

void Source::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const std::string_view key : Keys()) {
        // Steps into the member before failing, so that the message's place ends with the unknown
        // key.
        if (std::ranges::find(keys, key) == keys.end()) (*this)[key].Fail("unknown field");
    }
}

// A resolver knows only the path, so its `std::runtime_error` is thrown again as a `ContentError`
// carrying this value's place. Other kinds of exception pass through unchanged.
Tracked& Source::Reference(std::string_view path, Resolver::Filter accepts) const {
    if (!resolver_) Fail("only scenes and templates can hold references");
    try {
        return resolver_->Resolve(path, accepts);
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void Source::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", place_, problem));
}

void Sink::Bool(bool value) const {
    *value_ = value;
}

void Sink::Integer(std::int64_t value) const {
    *value_ = value;
}

void Sink::Float(float value) const {
    // JSON holds doubles. The double nearest to the float's shortest text prints as that text.
    std::array<char, 32> text{};
    // Widening 0.1f directly would print as 0.10000000149011612. Its shortest text is "0.1", and
    // the double read from that prints as 0.1.
    double shortest = value;
    std::from_chars(text.begin(), std::to_chars(text.begin(), text.end(), value).ptr, shortest);
    // The range test comes first because converting a double beyond the float range is undefined.
    // The largest float needs it: its shortest text, 3.4028235e+38, lies slightly above it as a
    // double, so the exact value is written instead.
    const bool readsBack = std::abs(shortest) <= std::numeric_limits<float>::max() &&
                           static_cast<float>(shortest) == value;
    Double(readsBack ? shortest : value);
}

void Sink::Double(double value) const {
    *value_ = value;
}

void Sink::Text(std::string_view value) const {
    *value_ = value;
}

void Sink::BeginList() const {
    *value_ = Json::array();
}

// A null value becomes a list on the first append; appending to any other kind throws.
Sink Sink::Append() const {
    return Sink(value_->emplace_back());
}

void Sink::BeginRecord() const {
    *value_ = Json::object();
}

// A new key is added at the end, while a key already present gives its existing value, so writing
// it twice replaces the value and keeps its position.
Sink Sink::Member(std::string_view key) const {
    return Sink((*value_)[std::string(key)]);
}

Document::Document() : root_(std::make_shared<Json>()) {}

Document Document::Parse(std::string_view text, std::string name) {
    // The parser takes a zero byte for the end of the text and would overlook what follows it.
    if (text.find('\0') != std::string_view::npos) throw ContentError(name + ": not a text");
    // Must come before the parse, which recurses as deep as the input nests.
    Check(text, Json::input_format_t::json, name);
    Document document;
    *document.root_ = Json::parse(text);
    document.name_ = std::move(name);
    return document;
}

// Zero bytes are ordinary in CBOR, so they are not refused as in `Parse`.
Document Document::ParseBinary(std::string_view bytes, std::string name) {
    Check(bytes, Json::input_format_t::cbor, name);
    Document document;
    *document.root_ = Json::from_cbor(bytes);
    document.name_ = std::move(name);
    return document;
}

std::string Document::Text() const {
    // Invalid UTF-8 is written as the replacement character; the default handler would throw
    // instead.
    return root_->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Document::Binary() const {
    std::string bytes;
    Json::to_cbor(*root_, bytes);
    return bytes;
}

}  // namespace Engine
