/*
 * Puts together a small binary glTF file in memory. The JSON description comes first, then each
 * table of numbers is appended to one block of data and gets an accessor and a buffer view of its
 * own. The caller's changes are applied after that, so they can overrule generated entries too,
 * and last the header and the two chunks are written around the result.
 */
#include "tests/engine/render/TinyModel.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Accessors are named here by number but made in TinyModel, in the order of its calls to add: 0 is
// the first call, 9 the last. A call put in between shifts all the later numbers.
constexpr auto kDescription = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0, 1, 3, 4]}],
  "nodes": [
    {"name": "Quad", "mesh": 0, "skin": 0},
    {"name": "Base", "children": [2]},
    {"name": "Tip", "translation": [0, 2, 0]},
    {"name": "Plain", "mesh": 1, "extras": {"object": "{\"active\": false, \"layer\": 8}"}},
    {"name": "spot", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "materials": [{"name": "Unlit_white"}],
  "meshes": [
    {"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "JOINTS_0": 3, "WEIGHTS_0": 4},
                     "indices": 2, "material": 0, "targets": [{"POSITION": 5}]}]},
    {"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]}],
  "skins": [{"joints": [1, 2], "inverseBindMatrices": 6}],
  "animations": [{"name": "Wave",
    "samplers": [{"input": 7, "output": 8}, {"input": 7, "output": 9}],
    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 0, "path": "weights"}}]}]
})";

// Gives the four bytes as they lie in memory, which is the order that glTF wants on a
// little-endian machine. The length is passed along because most words contain zero bytes.
std::string Word(size_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

}  // namespace

std::string TinyModel(std::string_view changes) {
    json file = json::parse(kDescription);
    std::string data;
    const auto add = [&](const char* type, int count, const std::vector<float>& numbers) {
        const size_t length = numbers.size() * sizeof(float);
        file["accessors"].push_back({{"bufferView", file["bufferViews"].size()},
                                     {"componentType", 5126},
                                     {"type", type},
                                     {"count", count}});
        // The offset is the size of the data before this table is appended, so the view must be
        // written first: the positions start at 0, the normals at 48, the indices at 96.
        file["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", data.size()}, {"byteLength", length}});
        data.append(reinterpret_cast<const char*>(numbers.data()), length);
    };
    add("VEC3", 4, {1, 0, 0, -1, 0, 0, -1, 2, 0, 1, 2, 0});
    add("VEC3", 4, {0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1});
    add("SCALAR", 6, {0, 1, 2, 0, 2, 3});
    // Points 2 and 3, the top edge, have 1 in the second place here and their full weight there in
    // the next table, which binds them to the second joint, "Tip".
    add("VEC4", 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0});
    add("VEC4", 4, {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0});
    add("VEC3", 4, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0});
    // The second matrix takes away the height 2 at which "Tip" rests: a top point at 2 gives 2 - 2
    // + 2 = 2 at rest, and 5 once the bone is at 5.
    add("MAT4", 2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                    1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1});
    add("SCALAR", 2, {0, 1.5f});
    add("VEC3", 2, {0, 2, 0, 1, 2, 3});
    add("SCALAR", 2, {0, 1});
    file["buffers"].push_back({{"byteLength", data.size()}});

    const json patch = json::parse(changes);
    // A pointer to a member that is not there yet, such as "/buffers/0/uri", adds it.
    for (const auto& [pointer, value] : patch.items()) file[json::json_pointer(pointer)] = value;
    std::string text = file.dump();
    // Chunks must be multiples of four bytes long, so a text of 1001 bytes gets three spaces. The
    // data consists of four-byte floats and needs no padding.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The 28 bytes are the file header of 12 and two chunk headers of 8. "BIN\0" needs its length,
    // or the zero at its end would be lost.
    return "glTF" + Word(2) + Word(28 + text.size() + data.size()) + Word(text.size()) + "JSON" +
           text + Word(data.size()) + std::string("BIN\0", 4) + data;
}
