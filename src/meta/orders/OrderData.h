#pragma once
// One kind of order the player can take.

#include <string>

class OrderData {
public:
    std::string id;     // counts the orders of this kind in the save
    std::string title;  // shown on the order button
};
