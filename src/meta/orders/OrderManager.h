#pragma once
// The orders the player can take.

class OrderManager {};
