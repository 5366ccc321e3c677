// Runs an automation script inside the frame loop, one command at a time, as a person at the screen would.
//
// Waits are measured on the engine's clock (unscaled), so a simulated clock makes "wait 30" take no real
// time at all. A failed expectation is printed with its line, what was expected, what was there and the
// path, and ends the run.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "platform/automation/LayoutCheck.h"
#include "platform/automation/Script.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace automation {

struct DriverOptions {
    // Where `shot NAME` writes NAME.png.
    std::string shotsDir = ".";
    // Takes a screenshot of the current tree into a file; false when it could not.
    std::function<bool(const std::string& file)> screenshot;
    // Jumps the run's clock forward (`sleep`); without it `sleep` fails.
    std::function<void(double seconds)> skipTime;
    // `dump` prints here; failures go to `errors`.
    std::ostream* out = nullptr;
    std::ostream* errors = nullptr;
    // Ask the engine to quit once the last command has run.
    bool quitWhenDone = true;
    // The script's file, which failures name before the line ("demo.txt:5: ...").
    std::string scriptName = "script";
    // A failed command leaves a picture of the screen at that moment, failure-line<N>.png in shotsDir.
    bool shotAtFailure = false;
    // Set: every `shot` is also a layout check of the screen (LayoutCheck.h), and a fault not on this
    // list fails the command, naming each fault.
    std::shared_ptr<const LayoutAllowances> layoutCheck;
    // Set with layoutCheck: the faults not accepted are appended to this file, one a line ("SHOT<TAB>
    // fault"), and the shot passes; for drawing up the accepted list of a screen, never for a test.
    std::string layoutRecord;
};

class Driver {
  public:
    Driver(engine::Engine& engine, Script script, DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    bool Done() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& Failure() const { return failure_; }
    // 0 when every command ran, 1 after a failed command.
    int ExitCode() const { return failed_ ? 1 : 0; }

    // One step of the frame's input phase (the driver's hook calls it).
    void Step();

  private:
    enum class Progress { Next, Waiting, Stop };
    Progress Run(const Command& cmd);
    Progress Fail(const Command& cmd, const std::string& message);
    double Now() const;

    engine::Engine& engine_;
    Script script_;
    DriverOptions options_;
    size_t index_ = 0;
    bool started_ = false;  // the current command has begun (its deadline is set)
    double deadline_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string failure_;
    std::map<std::string, int64_t> numbers_;  // kept by keep-number, read by expect-number
    int hook_ = 0;
};

// Visible as a person would see it: in the tree, active, and not made fully transparent.
bool IsVisible(const engine::Node& node);
// What a person reads on a node: its label's text without markup, else its input's shown text (masked for
// passwords).
bool ReadText(const engine::Node& node, std::string& text);

}  // namespace automation
