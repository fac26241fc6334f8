/*
 * Applies a class's described fields and methods to an untyped object, going on to the base
 * class's description through the base pointer. On the way up, toBase converts the object's
 * address, since a base part may lie elsewhere within the object.
 */
#include "engine/core/Type.h"

namespace Engine {

void TypeInfo::Read(void* object, const Source& source) const {
    for (const std::string_view key : source.Keys()) {
        const Source member = source[key];
        if (!ReadField(object, key, member) && source.Strict()) member.Fail("unknown field");
    }
}

bool TypeInfo::ReadField(void* object, std::string_view name, const Source& source) const {
    for (const auto& field : fields) {
        // Fields added with Cloned have no name, so not even an empty key in a file may match
        // them.
        if (name.empty() || field->name != name) continue;
        field->Read(object, source);
        return true;
    }
    // The class's own fields come first, so they hide a base field of the same name.
    return base && base->ReadField(toBase(object), name, source);
}

void TypeInfo::Write(const void* object, const Sink& sink) const {
    // Begun once here and not in WriteFields, which calls itself for the base: inherited and own
    // fields share one record.
    sink.BeginRecord();
    WriteFields(object, sink);
}

void TypeInfo::WriteFields(const void* object, const Sink& sink) const {
    if (base) base->WriteFields(BaseOf(object), sink);
    for (const auto& field : fields) {
        if (!field->name.empty()) field->Write(object, sink.Member(field->name));
    }
}

void TypeInfo::Copy(void* to, const void* from) const {
    if (base) base->Copy(toBase(to), BaseOf(from));
    for (const auto& field : fields) field->Copy(to, from);
}

// Copy assigns references as they are, so a clone's fields still refer to originals until this has
// run.
void TypeInfo::Repoint(void* object, const CloneMap& clones) const {
    if (base) base->Repoint(toBase(object), clones);
    for (const auto& field : fields) field->Repoint(object, clones);
}

bool TypeInfo::HasMethod(std::string_view name) const {
    for (const auto& method : methods) {
        if (method->name == name) return true;
    }
    return base && base->HasMethod(name);
}

bool TypeInfo::Call(void* object, std::string_view name) const {
    for (const auto& method : methods) {
        if (method->name != name) continue;
        method->Call(object);
        return true;
    }
    // As with fields, a method listed by the class itself wins over the base's.
    return base && base->Call(toBase(object), name);
}

}  // namespace Engine
