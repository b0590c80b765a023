#pragma once
// Generates the boxes of an order.

class PuzzleGenerator {
public:
    // Checked once at start-up; there is nothing to check.
    void TestValidity() const {}
};
