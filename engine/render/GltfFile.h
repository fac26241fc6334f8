#pragma once

#include <tiny_gltf.h>

#include <string>
#include <vector>

namespace Engine {

/// A parsed binary glTF file that trusts none of its indices and lengths. Private to the importer.
/// Every fault is a `ContentError` that names the file.
class GltfFile {
public:
    explicit GltfFile(std::string path);

    const std::string& Path() const { return path_; }
    const tinygltf::Model* operator->() const { return &model_; }

    [[noreturn]] void Fail(const std::string& problem) const;

    template <class List>
    auto& At(List& list, int index) const {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            Fail("an index is out of range");
        return list[static_cast<size_t>(index)];
    }

    std::string_view Bytes(int bufferView) const;
    /// The elements of an accessor as finite numbers, `width` to each: further parts are dropped,
    /// and missing ones are 1.
    std::vector<float> Numbers(int accessor, size_t width) const;

private:
    std::string path_;
    tinygltf::Model model_;
};

}  // namespace Engine
