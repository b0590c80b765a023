#pragma once
// The game's typed ids. Each names one kind of entity; ids of the same kind compare
// by their text, ids of different kinds do not compare, and every id hashes as its
// text. A part id is a plain string.

#include <functional>

#include "base/ids/TavrelId.h"

class Item;
class Box;
class Room;
class Pet;
class Archetype;
class ItemGroupDefinition;

// The item template's object name.
class ItemId : public Tavrel::Base::TavrelId<Item> {
  public:
    using TavrelId::TavrelId;
};

// The box template's object name.
class BoxId : public Tavrel::Base::TavrelId<Box> {
  public:
    using TavrelId::TavrelId;
};

// The room's object name.
class RoomId : public Tavrel::Base::TavrelId<Room> {
  public:
    using TavrelId::TavrelId;
};

// The id authored in the pet's data asset.
class PetId : public Tavrel::Base::TavrelId<Pet> {
  public:
    using TavrelId::TavrelId;
};

// The archetype's authored string id.
class ArchetypeId : public Tavrel::Base::TavrelId<Archetype> {
  public:
    using TavrelId::TavrelId;
};

// An item group; nothing in the game makes one yet.
class GroupId : public Tavrel::Base::TavrelId<ItemGroupDefinition> {
  public:
    using TavrelId::TavrelId;
};

template <>
struct std::hash<ItemId> : Tavrel::Base::TavrelIdHash<Item> {};
template <>
struct std::hash<BoxId> : Tavrel::Base::TavrelIdHash<Box> {};
template <>
struct std::hash<RoomId> : Tavrel::Base::TavrelIdHash<Room> {};
template <>
struct std::hash<PetId> : Tavrel::Base::TavrelIdHash<Pet> {};
template <>
struct std::hash<ArchetypeId> : Tavrel::Base::TavrelIdHash<Archetype> {};
template <>
struct std::hash<GroupId> : Tavrel::Base::TavrelIdHash<ItemGroupDefinition> {};
