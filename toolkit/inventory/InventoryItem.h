#pragma once

#include "engine/core/Type.h"

namespace Utilities {

/// What an inventory needs of the records that it stores.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    bool operator==(const IInventoryItem&) const = default;

    /// Its own id in the inventory; below 1 while it has none.
    virtual int Id() const = 0;
    virtual void SetId(int value) = 0;
    /// The id of its kind.
    virtual int BaseId() const = 0;
    virtual void SetBaseId(int value) = 0;
    virtual int Rarity() const = 0;
    virtual void SetRarity(int value) = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual int Quantity() const = 0;
    virtual void SetQuantity(int value) = 0;
};

/// The ready-made item. Its fields have the short names under which they are stored.
class InventoryItem : public IInventoryItem {
public:
    static void Describe(Engine::TypeBuilder<InventoryItem>& type);

    int Id() const override { return id; }
    void SetId(int value) override { id = value; }
    int BaseId() const override { return b; }
    void SetBaseId(int value) override { b = value; }
    int Rarity() const override { return r; }
    void SetRarity(int value) override { r = value; }
    int Level() const override { return l; }
    void SetLevel(int value) override { l = value; }
    int Quantity() const override { return q; }
    void SetQuantity(int value) override { q = value; }

    /// By id, then rarity, then level: -1, 0 or 1.
    int CompareTo(const IInventoryItem& other) const;
    bool operator<(const InventoryItem& other) const { return CompareTo(other) < 0; }
    bool operator==(const InventoryItem&) const = default;

    int b = 0;
    int id = 0;
    int r = 0;
    int l = 0;
    int q = 0;
};

}  // namespace Utilities
