#pragma once
// The box database: box templates by id and by archetype.

class BoxDB {
public:
    // Builds the lookup tables once at start-up.
    void Init();
    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
