/*
 * Loads small glTF models built in memory, and the models that lie beside the program, and checks
 * what the engine makes of them. TinyModel gives the bytes, WriteAsset stores them, and
 * LoadObjects or Model::Load reads them back by name. The first tests look at a sound model; the
 * damage tests accept a ContentError that names the file, or, for random damage, a model whose
 * indices and bones still fit. The expected numbers follow from the tables in TinyModel.cpp, so
 * both must change together.
 */
#include "engine/render/Model.h"

#include <fstream>
#include <random>

#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/TinyModel.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class Models : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("tiny.glb", TinyModel());
    }
};

TEST_F(Models, NodesAndClipsArriveMirroredIntoGameSpace) {
    LoadObjects(R"({"name": "A", "model": "tiny.glb"})");
    // The x axis changes sign on the way in: "spot" is stored at (1, 2, 3) and arrives at (-1, 2,
    // 3). Its quarter turn about y is mirrored with it, hence the negated right.
    EXPECT_THAT(Find("A/spot").Position(), IsNear(Vec3(-1, 2, 3)));
    EXPECT_THAT(Find("A/spot").Forward(), IsNear(-kRight));
    EXPECT_FALSE(Find("A/Plain").IsActive());
    EXPECT_EQ(Find("A/Plain").layer, 8);

    const ModelClip& clip = Find<ModelRoot>("A").model->clips.at(0);
    EXPECT_EQ(clip.name, "Wave");
    EXPECT_EQ(clip.length, 1.5f);
    // Keys lie one after another as x, y, z, so the second key (1, 2, 3) turns into -1, 2, 3. The
    // weights 0 and 1 of the next channel come out as 0 and 100.
    EXPECT_THAT(clip.channels.at(0).values, ElementsAre(0, 2, 0, -1, 2, 3));
    EXPECT_THAT(clip.channels.at(1).values, ElementsAre(0, 100));
}

TEST_F(Models, ACloneFollowsItsOwnBones) {
    LoadObjects(R"({"name": "A", "model": "tiny.glb"})");
    SceneObject& clone = Find("A").Clone();
    // The top edge rests at 2 and hangs on "Tip" alone, so a bone at 5 raises the clone's bounds
    // to 5 while the original must stay at 2.
    clone.Find("Tip")->SetLocalPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(clone.GetInChildren<Renderer>()->WorldBounds().max.y, 5);
    EXPECT_FLOAT_EQ(Find<Renderer>("A/Quad").WorldBounds().max.y, 2);

    clone.Find("Tip")->Destroy();
    EXPECT_FLOAT_EQ(clone.GetInChildren<Renderer>()->WorldBounds().max.y, 2);
}

TEST_F(Models, AChangedMaterialReachesNoOtherUserAndNoLaterScene) {
    LoadObjects(R"({"name": "A", "model": "tiny.glb"}, {"name": "B", "model": "tiny.glb",
                    "set": {"Quad:SkinnedMeshRenderer.material": {"floats": {"_Fill": 0.5}}}})");
    Find<Renderer>("A/Quad").GetMaterial().color = kRed;
    EXPECT_GT(Find<Renderer>("B/Quad").GetMaterial().color.g, 0.99f);
    EXPECT_EQ(Find<Renderer>("B/Quad").GetMaterial().GetFloat("_Fill"), 0.5f);

    // The same file is loaded once more, to show that neither the red nor "_Fill" stays behind in
    // something that outlives the scene.
    LoadObjects(R"({"name": "C", "model": "tiny.glb"})");
    EXPECT_GT(Find<Renderer>("C/Quad").GetMaterial().color.g, 0.99f);
    EXPECT_FALSE(Find<Renderer>("C/Quad").GetMaterial().HasProperty("_Fill"));
}

TEST_F(Models, DamageIsAnErrorThatNamesTheFile) {
    std::vector<std::string> files{"", "not a model", TinyModel().substr(0, 900)};
    // Each change breaks one rule that a reader must check. Offset 44 leaves 4 of the 48 bytes of
    // the positions; view 0 makes the indices read 1, 0, 0, -1, and -1 is no index; child 1 of
    // node 2 closes a ring, as node 2 is a child of node 1.
    for (const char* changes : {
             R"({"/accessors/0/count": 4000000000000})",
             R"({"/accessors/0/byteOffset": 44})",
             R"({"/accessors/1/count": 3})",
             R"({"/accessors/2/bufferView": 77})",
             R"({"/accessors/2/bufferView": 0})",
             R"({"/bufferViews/0/byteOffset": 100000})",
             R"({"/buffers/0/uri": "../../secret.bin"})",
             R"({"/meshes/0/primitives/0/indices": 99})",
             R"({"/meshes/0/primitives/0/material": 3})",
             R"({"/materials/0/name": "Velvet"})",
             R"({"/nodes/2/children": [1]})",
             R"({"/nodes/2/translation": [1]})",
             R"({"/skins/0/joints": [1]})",
             R"({"/skins/0/joints": [1, 9]})",
             R"({"/animations/0/samplers/0/output": 0})",
             R"({"/animations/0/channels/1/target/node": 4})",
         }) {
        files.push_back(TinyModel(changes));
    }
    // A failure prints the index: 0 to 2 are the whole files above, and 3 is the first change in
    // the list.
    for (size_t i = 0; i < files.size(); ++i) {
        WriteAsset("bad.glb", files[i]);
        EXPECT_THAT([] { Model::Load("bad.glb"); },
                    ThrowsMessage<ContentError>(HasSubstr("bad.glb")))
            << "case " << i;
    }
}

TEST_F(Models, RandomDamageIsReadOrRefused) {
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(1);
    const std::string whole = TinyModel();
    for (int i = 0; i < 500; ++i) {
        std::string bytes = whole;
        // Changing digits keeps the JSON readable, so that the damage gets past the parser.
        for (char& byte : bytes) {
            if (byte >= '0' && byte <= '9' && random() % 80 == 0) {
                byte = static_cast<char>('0' + random() % 10);
            }
        }
        // Every fourth round also overwrites one byte anywhere, which can hit the header, the JSON
        // syntax or the binary data.
        if (i % 4 == 0) bytes[random() % bytes.size()] = static_cast<char>(random());
        std::ofstream(assetFolder.Path() / "bad.glb", std::ios::binary) << bytes;
        try {
            // The copy of the nodes lives as long as the loop. Looping over the member itself
            // would leave nothing to hold the pointer that Load returns.
            for (const Model::Node& node : std::vector(Model::Load("bad.glb")->nodes)) {
                if (!node.mesh) continue;
                EXPECT_THAT(node.mesh->indices,
                            testing::Each(testing::Lt(node.mesh->points.size())));
                EXPECT_EQ(node.bones.size(), node.mesh->bones.size());
            }
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("bad.glb"));
        }
    }
}

TEST_F(Models, EveryModelOfTheGameLoads) {
    const std::filesystem::path folder = Assets::FolderOfProgram();
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "models")) {
        if (!file.is_regular_file()) continue;
        const std::string path = file.path().lexically_relative(folder);
        LoadObjects(fmt::format(R"({{"name": "A", "model": "{}"}})", path));
        EXPECT_TRUE(Find("A").GetInChildren<Renderer>()) << path;
        ++count;
    }
    // Without this the test would pass on an empty folder, having loaded nothing.
    EXPECT_GT(count, 0);
}

}  // namespace
