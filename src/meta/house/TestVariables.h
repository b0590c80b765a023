#pragma once
// Editor test overrides held by Main. Nothing in the game reads them, so they
// have no effect on play.

#include <memory>

#include "base/values/TestVariable.h"
#include "engine/core/Ref.h"

class Box;
class Item;
class ItemGroupDefinition;
class ItemPart;

class TestVariables {
  public:
    Tavrel::Base::TestVariable<engine::Ref<ItemPart>> part;
    Tavrel::Base::TestVariable<engine::Ref<Item>> item;
    Tavrel::Base::TestVariable<engine::Ref<Box>> box;
    Tavrel::Base::TestVariable<std::shared_ptr<ItemGroupDefinition>> group;
    Tavrel::Base::TestVariable<bool> emptyBacklogOnStart;
    Tavrel::Base::TestVariable<bool> onlyFirstRoomOpenOnStart;
    Tavrel::Base::TestVariable<std::shared_ptr<ItemGroupDefinition>> roomContainer;
};
