#pragma once
// A deep copy of a record: records of the bridge hold values only, so a copy
// is deep.

namespace Zg::Extend {

class Clone {
  public:
    Clone() = delete;
    template <class M>
    static M DeepClone(const M& source) {
        return M(source);
    }
};

}  // namespace Zg::Extend
