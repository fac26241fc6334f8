#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace Utilities {

/// A small store of typed values that all live in one entry of the preferences.
class PrefsSaver {
public:
    static constexpr std::string_view KEY = "kwgtwvrsx";

    struct KeyValue {
        static void Describe(Engine::TypeBuilder<KeyValue>& type);
        std::string k;
        std::string v;
    };
    struct ListKeyValue {
        static void Describe(Engine::TypeBuilder<ListKeyValue>& type);
        std::vector<KeyValue> data;
    };
    struct Vector3Parse {
        static void Describe(Engine::TypeBuilder<Vector3Parse>& type);
        Vector3Parse() = default;
        Vector3Parse(float pX, float pY, float pZ) : x(pX), y(pY), z(pZ) {}
        explicit Vector3Parse(const Vec3& vector) : Vector3Parse(vector.x, vector.y, vector.z) {}
        explicit Vector3Parse(const Vec2& vector) : Vector3Parse(vector.x, vector.y, 0) {}
        std::string ToString() const;

        float x = 0;
        float y = 0;
        float z = 0;
    };

    /// Reads what is stored.
    PrefsSaver();
    static PrefsSaver& Instance();

    /// -1 when there is no such key.
    static int FindIndex(std::string_view key);
    static void SetFinal(std::string_view key, std::string text);
    /// For a float, an int, a text, a bool, a `Vec3` or a `Vec2`.
    template <class T>
    static void Set(std::string_view key, const T& value) {
        SetFinal(key, TextOf(value));
    }
    /// Throws `std::out_of_range`.
    template <class T>
    static void Set(int position, const T& value) {
        Instance().listKeyValue.data.at(position).v = TextOf(value);
        Instance().isChanged = true;
    }

    /// Each gives the fallback for a missing key and for a text of another kind.
    static std::string GetString(std::string_view key, std::string_view fallback);
    static float GetNumber(std::string_view key, float fallback);
    static bool GetBoolean(std::string_view key, bool fallback);
    static Vec3 GetVector3(std::string_view key, const Vec3& fallback);
    static Vec2 GetVector2(std::string_view key, const Vec2& fallback);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Changes stay in memory until this is called.
    static void SaveAll();

private:
    static std::string TextOf(float value);
    static std::string TextOf(int value);
    static std::string TextOf(bool value);
    static std::string TextOf(const std::string& value) { return value; }
    static std::string TextOf(const char* value);
    static std::string TextOf(const Vec3& value);
    static std::string TextOf(const Vec2& value) { return TextOf(Vec3(value, 0)); }

    ListKeyValue listKeyValue;
    bool isChanged = false;
};

}  // namespace Utilities
