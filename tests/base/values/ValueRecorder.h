#pragma once
// A scene component that subscribes to int values and writes down every call
// as "label:argument/stored", stored being the asset's value at that moment.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/values/IntValue.h"
#include "engine/core/Component.h"

namespace values_test {

using CallLog = std::vector<std::string>;

class ValueRecorder : public engine::Component {
  public:
    std::string label;
    std::shared_ptr<CallLog> log;
    std::shared_ptr<Tavrel::Base::IntValue> asset;
    // Runs after the call is written down (removing, adding, writing, ...).
    std::function<void(int)> then;

    void OnInt(int v) {
        log->push_back(label + ":" + std::to_string(v) + "/" +
                       (asset ? std::to_string(asset->Value()) : std::string("-")));
        if (then)
            then(v);
    }
    void OnOtherInt(int v) { log->push_back(label + " other:" + std::to_string(v)); }
};

}  // namespace values_test
