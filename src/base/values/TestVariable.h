#pragma once
// An authored test override. It has no effect on play: GetTestValue leaves the
// variable it is given as it was, whatever `use` and `value` hold.

namespace Tavrel::Base {

template <class T>
struct TestVariable {
    bool use = false;  // authored
    T value{};         // authored

    void GetTestValue(T& /*val*/) const {}
};

}  // namespace Tavrel::Base
