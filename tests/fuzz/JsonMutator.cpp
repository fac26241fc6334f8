// Changing bytes nearly always breaks the JSON, and so tests only the parser. These mutations keep
// it whole and change its values, so that they reach the game.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Service.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"
#include "tests/fuzz/Trial.h"

// Provided by libFuzzer: changes the bytes in place, may grow them up to the capacity and returns
// the new size.
extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t capacity);

using namespace Engine;

namespace {

constexpr std::array kWholeNumbers{
    0, 1, -1, 2, 3, 7, 8, -5, 99, 5000, 999'999, -999'999, 100'000'000, INT32_MAX, INT32_MIN};
// Includes values at the edges of a float: 1e-44 is below the smallest normal one and 3e38 just
// under the largest. 1e19 does not fit a signed 64-bit integer.
constexpr std::array kFractions{0.5, -0.5, 1e-6, -1e-6, 1e-30, 1e-44, 1e6, -1e6, 1e19, 3e38, -3e38};
constexpr std::array kTexts{"", ".", "..", "/", "/Camera", "/Walker", "/Ball", "/Canvas", "/Label"};
constexpr std::array kObjectKeys{"position", "rotation", "scale", "active", "layer", "at"};

const TypeRegistry& Types() {
    // Built on the first call and kept for the whole run; the services are needed just while the
    // types are registered.
    static const TypeRegistry types = [] {
        const Services services;
        TypeRegistry all;
        Velt::RegisterTypes(all);
        return all;
    }();
    return types;
}

class Mutator {
public:
    // The same seed gives the same changes, which libFuzzer needs to repeat a run.
    explicit Mutator(unsigned seed) : random_(seed) {}

    bool OneIn(size_t count) { return random_() % count == 0; }

    void Mutate(Json& root) {
        // Half of the rounds are followed by another, which makes two on average. The pointers are
        // collected anew in each round, because a change can move or destroy the values they point
        // to.
        do {
            std::vector<Json*> all;
            Collect(root, all);
            std::vector<Json*> components;
            std::ranges::copy_if(all, std::back_inserter(components),
                                 [](const Json* value) { return TypeOf(*value) != nullptr; });
            if (!components.empty() && !OneIn(3)) {
                SetField(*Pick(components));
            } else {
                // The donor is copied first, since it may lie inside the value being changed, or
                // contain it.
                Change(*Pick(all), Json(*Pick(all)));
            }
        } while (!OneIn(2));
    }

    /// Gives `root` something that `other` has under the same key.
    void Cross(Json& root, Json& other) {
        std::vector<Json*> ours, theirs;
        Collect(root, ours);
        Collect(other, theirs);
        // Most pairs have no key in common, so the number of tries is bounded, and `root` may stay
        // as it was. A text that failed to parse is null, not an object, and is passed over here.
        for (int attempt = 0; attempt < 200; ++attempt) {
            Json& to = *Pick(ours);
            const Json& from = *Pick(theirs);
            if (!to.is_object() || !from.is_object() || from.empty()) continue;
            const auto member = std::next(from.begin(), random_() % from.size());
            if (!to.contains(member.key())) continue;
            Json& target = to[member.key()];
            // Two lists are mixed by adding one element, so that ours keeps what it had; in other
            // cases the whole member is replaced.
            if (target.is_array() && member->is_array() && !member->empty()) {
                target.push_back(Pick(*member));
            } else {
                target = *member;
            }
            return;
        }
    }

private:
    template <class List>
    const typename List::value_type& Pick(const List& list) {
        return list[random_() % list.size()];
    }

    static void Collect(Json& value, std::vector<Json*>& all) {
        // The value itself comes first, so the result is never empty. The pointers hold until
        // something in the tree is added or removed.
        all.push_back(&value);
        if (!value.is_structured()) return;
        for (Json& part : value) Collect(part, all);
    }

    static const ComponentType* TypeOf(const Json& value) {
        // Asking a value that is not an object for a key gives false, so this may be called on any
        // part of the tree.
        if (!value.contains("type") || !value["type"].is_string()) return nullptr;
        return Types().Find(value["type"].get<std::string>());
    }

    Json Number(bool whole) {
        return whole || OneIn(2) ? Json(Pick(kWholeNumbers)) : Json(Pick(kFractions));
    }

    Json Anything() {
        // The shapes follow what fields take: a list of one path for references, three numbers for
        // a vector. Texts and numbers have two chances in eight each.
        switch (random_() % 8) {
            case 0: return OneIn(2) ? Json() : Json::array();
            case 1: return OneIn(2);
            case 2:
            case 3: return Pick(kTexts);
            case 4: return Json::array({Pick(kTexts)});
            case 5: return Json::array({Number(false), Number(false), Number(false)});
            default: return Number(false);
        }
    }

    /// Sets any described field, starting from its default so that the kind of value fits.
    void SetField(Json& component) {
        // The caller has checked that the type is known. Fields of the base types count too, so
        // the walk goes up to the root.
        const ComponentType& type = *TypeOf(component);
        std::vector<std::string> names;
        for (const TypeInfo* info = &type.info(); info; info = info->base) {
            for (const auto& field : info->fields) {
                if (!field->name.empty()) names.emplace_back(field->name);
            }
        }
        if (names.empty()) return;
        const std::string name = Pick(names);
        // A field left out of the text is first written with the value a new component has.
        // Without that there would be no sign of whether it holds a number, a list or an object.
        if (!component.contains(name)) {
            const Services services;
            Json defaults;
            type.info().Write(type.make()->Described(), Sink(defaults));
            component[name] = defaults[name];
        }
        // The change may hit the field as a whole or something inside it, such as one number of a
        // vector.
        std::vector<Json*> parts;
        Collect(component[name], parts);
        Change(*Pick(parts), Anything());
    }

    void Change(Json& value, Json stranger) {
        // The cases are tried in order, and one whose chance fails passes the value on to the
        // next. A string misses its case one time in three, fits none of those after it and
        // becomes anything at all; null and empty containers end there too.
        if (OneIn(12)) {
            value = std::move(stranger);
        } else if (value.is_number()) {
            // A whole number stays whole at least three times in four, so that most indices and
            // counts still pass as such.
            value = Number(value.is_number_integer() && !OneIn(4));
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_string() && !OneIn(3)) {
            value = stranger.is_string() && OneIn(2) ? stranger : Json(Garbled(value));
        } else if (value.is_array() && !value.empty()) {
            // The copy is needed because adding to the list can move the very element being added.
            OneIn(2) ? value.push_back(Json(Pick(value))) : value.erase(random_() % value.size());
        } else if (value.contains("name") && !OneIn(4)) {
            // An object with a name is taken for a scene object and mostly gets one of its common
            // keys set; one time in four it loses a member instead.
            value[Pick(kObjectKeys)] = OneIn(3) ? Anything() : Number(false);
        } else if (value.is_object() && !value.empty()) {
            value.erase(std::next(value.begin(), random_() % value.size()));
        } else {
            value = Anything();
        }
    }

    static std::string Garbled(std::string text) {
        constexpr size_t kGrowth = 32;
        const size_t size = text.size();
        // The extra room lets the mutator lengthen the text. An empty text is passed as one zero
        // byte, so that there is something to change.
        text.resize(size + kGrowth);
        auto* bytes = reinterpret_cast<std::uint8_t*>(text.data());
        text.resize(LLVMFuzzerMutate(bytes, std::max<size_t>(size, 1), text.size()));
        return text;
    }

    std::minstd_rand random_;
};

/// Null for a text that the game would not take either.
Json Parse(const std::string& text) {
    try {
        return Document::Parse(text, "").Read().Value();
    } catch (const ContentError&) {
        return {};
    }
}

/// 0 when it does not fit.
size_t Store(const std::string& name, const Json& root, std::uint8_t* data, size_t capacity) {
    // The name goes on the first line and the JSON after it, the form in which the input is read.
    // Garbled strings may be invalid UTF-8, on which dump would throw by default; here the bad
    // bytes are replaced.
    const std::string bytes =
        name + '\n' + root.dump(-1, ' ', false, Json::error_handler_t::replace);
    return bytes.size() <= capacity ? std::ranges::copy(bytes, data).out - data : 0;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t capacity,
                                          unsigned seed) {
    const FuzzInput input(data, size);
    Mutator mutator(seed);
    Json root = Parse(input.text);
    // One input in ten, and those that do not parse or no longer fit, go to the byte mutator.
    // Nothing has been written to the buffer by then, so it starts from the original bytes.
    if (!root.is_null() && !mutator.OneIn(10)) {
        mutator.Mutate(root);
        if (const size_t stored = Store(input.name, root, data, capacity)) return stored;
    }
    return LLVMFuzzerMutate(data, size, capacity);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, size_t firstSize,
                                            const std::uint8_t* second, size_t secondSize,
                                            std::uint8_t* data, size_t capacity, unsigned seed) {
    const FuzzInput input(first, firstSize);
    Json root = Parse(input.text);
    Json other = Parse(FuzzInput(second, secondSize).text);
    // The first input is the one that is kept, name included; the second just lends a value.
    Mutator(seed).Cross(root, other);
    return Store(input.name, root, data, capacity);
}
