#pragma once
// A component that writes every hook it receives into a shared list as
// "label.Hook", so a test can compare the order of hooks with the order the
// engine promises. Copies (Instantiate) write into the same list.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

using HookLog = std::vector<std::string>;

class HookRecorder : public engine::Component {
  public:
    HookRecorder(std::shared_ptr<HookLog> log, std::string label)
        : log_(std::move(log)), label_(std::move(label)) {}

    void Note(std::string_view what) const { log_->push_back(label_ + "." + std::string(what)); }

    bool OnMessage(std::string_view method, const std::string& argument) override {
        Note("Message " + std::string(method) + " " + argument);
        return true;
    }

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    std::shared_ptr<HookLog> log_;
    std::string label_;
};

inline std::shared_ptr<HookLog> NewHookLog() {
    return std::make_shared<HookLog>();
}

// The entries of the log naming one of the given hooks, in order.
inline HookLog OnlyHooks(const HookLog& log, std::initializer_list<std::string_view> hooks) {
    HookLog out;
    for (const std::string& entry : log) {
        const std::string_view hook = std::string_view(entry).substr(entry.find('.') + 1);
        for (std::string_view wanted : hooks) {
            if (hook == wanted) {
                out.push_back(entry);
                break;
            }
        }
    }
    return out;
}

// Takes the entries written so far, leaving the log empty.
inline HookLog Drain(HookLog& log) {
    return std::exchange(log, {});
}

}  // namespace testing_support
