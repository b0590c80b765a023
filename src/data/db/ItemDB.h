#pragma once
// The item database: items and parts by id, the house template.

class ItemDB {
public:
    // Builds the lookup tables once at start-up.
    void Init();
    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
