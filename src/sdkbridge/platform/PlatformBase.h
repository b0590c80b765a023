#pragma once
// What every platform implementation of a bridge service shares: made by name
// when its manager is created, then set up once.

namespace Zg {

class PlatformBase {
  public:
    virtual ~PlatformBase() = default;
    virtual void init() {}
};

}  // namespace Zg
