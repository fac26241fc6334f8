#include "toolkit/saving/BinarySaver.h"

#include "engine/core/Codec.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/DataFolder.h"

namespace Utilities::BinarySaver {
namespace {

struct DataWrap {
    static void Describe(Engine::TypeBuilder<DataWrap>& type) {
        type.Field("text", &DataWrap::text);
    }

    std::string text;
};

std::filesystem::path PathOf(const std::string& name) {
    return Engine::Service<Engine::DataFolder>().File(name + std::string(EXTENSION));
}

}  // namespace

void SaveBinary(std::string text, const std::string& name) {
    Engine::ReplaceFile(PathOf(name), Engine::ToBinary(DataWrap{std::move(text)}));
}

std::string LoadBinary(const std::string& name) {
    const std::filesystem::path path = PathOf(name);
    if (!std::filesystem::exists(path)) return "";
    try {
        return Engine::FromBinary<DataWrap>(Engine::ReadFile(path), path.string()).text;
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("{}", error.what());
        return "";
    }
}

void DeleteFile(const std::string& name) {
    std::filesystem::remove(PathOf(name));
}

}  // namespace Utilities::BinarySaver
