#pragma once
// A timed box challenge.

class ChallengeData {
public:
    enum class State { Open = 0, Failed = 1, Completed = 2, Closed = 3, Unknown = 5 };
};
