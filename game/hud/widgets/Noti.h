#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Velt {

/// A line of news.
class Noti : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Noti>& type);

    void Show(std::string_view text);

    Ref<Engine::Text> txt;
};

}  // namespace Velt
