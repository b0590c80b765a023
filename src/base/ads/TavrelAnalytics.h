#pragma once
// The base library's analytics facade. The game reports to the dummy, which
// drops everything; statistics that count go through the publisher's layer.

#include <string>

namespace Tavrel::Base {

class TavrelAnalytics {
  public:
    virtual ~TavrelAnalytics() = default;

    // "Level_" followed by the number in plain decimal.
    static std::string LevelToString(int level) { return "Level_" + std::to_string(level); }

    virtual void OnLevelStarted(int level) = 0;
    virtual void OnLevelCompleted(int level) = 0;
    virtual void OnLevelCompleted(int level, int score) = 0;
    virtual void OnLevelFailed(int level) = 0;
    virtual void OnLevelFailed(int level, int score) = 0;
    virtual void TrackDesignEvent(const std::string& eventName, float eventValue) = 0;
};

class TavrelAnalyticsDummy : public TavrelAnalytics {
  public:
    void OnLevelStarted(int) override {}
    void OnLevelCompleted(int) override {}
    void OnLevelCompleted(int, int) override {}
    void OnLevelFailed(int) override {}
    void OnLevelFailed(int, int) override {}
    void TrackDesignEvent(const std::string&, float) override {}
};

}  // namespace Tavrel::Base
