/*
 * Reads the two routine tables from JSON into shared vectors, which the accessors hand out by
 * reference and Init fills.
 */
#include "game/humans/DataBuild.h"

#include "engine/assets/Assets.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "framework/assets/JsonHelper.h"

using namespace Engine;

namespace Velt {
namespace {

template <class Row>
std::vector<Row> ReadTable() {
    const std::string path = Row::kPath;
    auto rows = Kavo::JsonHelper::GetJsonList<Row>(LoadAsset<TextAsset>(path)->text);
    // Unreadable JSON raises an error that names the path, so it is not mistaken for an empty
    // table.
    if (!rows) throw ContentError(path + ": the table cannot be read");
    return std::move(*rows);
}

}  // namespace

void ActionDifinite::Describe(TypeBuilder<ActionDifinite>& type) {
    type.Field("idAction", &ActionDifinite::idAction)
        .Field("nameAnim", &ActionDifinite::nameAnim)
        .Field("idPos", &ActionDifinite::idPos)
        .Field("time", &ActionDifinite::time);
}

void NPCActionDefinite::Describe(TypeBuilder<NPCActionDefinite>& type) {
    type.Field("idNPC", &NPCActionDefinite::idNPC).Field("idAction", &NPCActionDefinite::idAction);
}

std::vector<ActionDifinite>& DataBuild::listActionDifinite() {
    return Service<std::vector<ActionDifinite>>();
}

std::vector<NPCActionDefinite>& DataBuild::listNPCActionDefinite() {
    return Service<std::vector<NPCActionDefinite>>();
}

void DataBuild::OnCreated() {
    // The first instance stays; a later one destroys itself and leaves m_Instance alone.
    if (m_Instance) return Object().Destroy();
    m_Instance = this;
}

void DataBuild::Init() {
    // A table is read in full before it is assigned, so a failed read keeps that vector's old
    // rows. If the second read throws, the first vector is already replaced.
    listActionDifinite() = ReadTable<ActionDifinite>();
    listNPCActionDefinite() = ReadTable<NPCActionDefinite>();
}

}  // namespace Velt
