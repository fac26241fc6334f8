/*
 * Parses a binary glTF model held in memory and reads its accessors as plain floats. The
 * constructor fills the model, Bytes finds the range of a buffer view, and Numbers checks an
 * accessor against that range before Convert reads a single element. Problems found here go
 * through Fail, which throws a ContentError with the path in front.
 */
#include "engine/render/GltfFile.h"

#include <cstring>

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

/// Pictures are read from their buffer views later, and only when they are drawn.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*,
               int, void*) {
    // True reports success, so the parser carries on with the rest of the model.
    return true;
}

struct Elements {
    const char* first;
    size_t stride;
    size_t parts;
    bool normalized;
};

template <class Stored>
void Convert(const Elements& from, size_t width, std::vector<float>& numbers) {
    // A normalized integer is scaled by the largest value of its type: a byte of 51 becomes 0.2.
    const float divisor =
        from.normalized ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1;
    const char* element = from.first;
    for (size_t i = 0; i < numbers.size(); i += width, element += from.stride) {
        // Surplus parts are ignored, and missing ones keep the 1 that Numbers put there, so a
        // colour of three parts read with a width of 4 gets full alpha.
        for (size_t part = 0; part < std::min(width, from.parts); ++part) {
            Stored stored;
            // Copied rather than cast, since an element in the file need not be aligned for its
            // type.
            std::memcpy(&stored, element + part * sizeof stored, sizeof stored);
            numbers[i + part] = static_cast<float>(stored) / divisor;
        }
    }
}

}  // namespace

GltfFile::GltfFile(std::string path) : path_(std::move(path)) {
    const std::string bytes = Service<Assets>().Read(path_);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(SkipImage, nullptr);
    // A model may not name other files.
    parser.SetFsCallbacks({});
    std::string error;
    std::string warning;
    // Stays false when the parser throws, so an exception and an ordinary failure end in the same
    // ContentError.
    bool parsed = false;
    try {
        parsed = parser.LoadBinaryFromMemory(&model_, &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<unsigned>(bytes.size()));
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Only the first line of the complaint is kept.
    if (!parsed) Fail(error.substr(0, error.find('\n')));
}

void GltfFile::Fail(const std::string& problem) const {
    throw ContentError(path_ + ": damaged model: " + problem);
}

std::string_view GltfFile::Bytes(int bufferView) const {
    const tinygltf::BufferView& view = At(model_.bufferViews, bufferView);
    const std::vector<unsigned char>& data = At(model_.buffers, view.buffer).data;
    // The offset is checked first so that the subtraction cannot wrap round. In a buffer of 100
    // bytes, an offset of 90 leaves room for a length of 10 at most.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
        Fail("a view reaches past its buffer");
    }
    // Points into the model's own data, so it must not outlive this object.
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

std::vector<float> GltfFile::Numbers(int index, size_t width) const {
    const tinygltf::Accessor& accessor = At(model_.accessors, index);
    const int parts = tinygltf::GetNumComponentsInType(accessor.type);
    const int partSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (accessor.sparse.isSparse || parts <= 0 || partSize <= 0) Fail("unsupported accessor");

    const std::string_view bytes = Bytes(accessor.bufferView);
    const auto size = static_cast<size_t>(parts) * partSize;
    // A byteStride of 0 means that elements are packed tightly, so their own size takes over.
    const size_t stride = std::max(size, At(model_.bufferViews, accessor.bufferView).byteStride);
    const size_t room = bytes.size() - std::min(bytes.size(), accessor.byteOffset);
    // The last element needs only its size, not a whole stride: with 44 bytes of room, a size of
    // 12 and a stride of 16, three elements fit. The first two tests keep the subtractions from
    // wrapping, and dividing avoids a product that could overflow.
    if (accessor.count == 0 || room < size || accessor.count - 1 > (room - size) / stride) {
        Fail("an accessor reaches past its view");
    }

    const Elements elements{bytes.data() + accessor.byteOffset, stride, static_cast<size_t>(parts),
                            accessor.normalized};
    // Allocated after the check, so the count is already limited by the bytes that are really
    // there.
    std::vector<float> numbers(accessor.count * width, 1);
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            Convert<std::uint8_t>(elements, width, numbers);
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            Convert<std::uint16_t>(elements, width, numbers);
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            Convert<std::uint32_t>(elements, width, numbers);
            break;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: Convert<float>(elements, width, numbers); break;
        default: Fail("unsupported accessor");
    }
    // Floats from the file may be infinite or not a number, and they are stopped here before a
    // caller computes with them.
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
        Fail("a number is not finite");
    }
    return numbers;
}

}  // namespace Engine
