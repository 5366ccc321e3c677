// A component that records the lifecycle calls it receives, so a test reads "these calls, in this order".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace testing_support {

// Turns a component's lifecycle calls into one ordered list of strings such as "a.Awake", so
// several recorders with different tags can share a log and show how their calls interleave.
class CallLog {
  public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

  private:
    std::vector<std::string> entries_;
};

class Recorder : public engine::Component {
  public:
    Recorder(CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    // Off by default, because Update and LateUpdate would otherwise add entries for each frame
    // that is run.
    bool recordFrames = false;

  protected:
    void Awake() override { log_.Add(tag_ + ".Awake"); }
    void OnEnable() override { log_.Add(tag_ + ".OnEnable"); }
    void Start() override { log_.Add(tag_ + ".Start"); }
    void Update() override {
        if (recordFrames) log_.Add(tag_ + ".Update");
    }
    void LateUpdate() override {
        if (recordFrames) log_.Add(tag_ + ".LateUpdate");
    }
    void OnDisable() override { log_.Add(tag_ + ".OnDisable"); }
    void OnApplicationPause(bool paused) override { log_.Add(tag_ + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { log_.Add(tag_ + ".Quit"); }
    void OnDestroy() override { log_.Add(tag_ + ".OnDestroy"); }

  private:
    // Held by reference, so the log must outlive the recorder, whose OnDisable and OnDestroy still
    // write to it.
    CallLog& log_;
    std::string tag_;
};

}  // namespace testing_support
