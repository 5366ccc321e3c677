/*
 * Plays a parsed script against the running engine from a hook in each frame's input phase. Each
 * call to Step hands the current command to Run, which answers that it is finished, must be tried
 * again next frame, or ends the script, so at most one command completes per frame. A command that
 * waits is run anew each frame, with started_ and deadline_ carrying its state between calls. The
 * first failure is kept as text, printed, and quits the engine. Taps, typing and drags go through
 * ui::InputSystem, while expectations read the node tree through IsVisible and ReadText.
 */
#include "platform/automation/Driver.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace automation {

// A node counts as visible only if every test passes: its place in the tree, the alpha its panels
// leave it, then its own widget's colour. A node without a widget passes the last test. Being
// drawn over by another node does not matter here; expect-uncovered checks that separately.
bool IsVisible(const engine::Node& node) {
    if (!node.InWorld() || !node.ActiveInHierarchy() || node.PendingDestroy()) return false;
    if (ui::Panel::FinalAlpha(node) <= 0) return false;
    if (auto* widget = node.GetComponent<ui::Widget>(); widget && widget->GetColor().a <= 0) return false;
    return true;
}

// The input is tried before the label, so a node carrying both reads as its input. On false, text
// is left as the caller passed it.
bool ReadText(const engine::Node& node, std::string& text) {
    if (auto* input = node.GetComponent<ui::Input>()) {
        // What the screen shows: a password field reads as its mask, never as the secret.
        text = input->DisplayText();
        return true;
    }
    if (auto* label = node.GetComponent<ui::Label>()) {
        text = label->PlainText();
        return true;
    }
    return false;
}

namespace {

// Far longer than any background thread's period, short enough not to slow a test.
constexpr double kSleepSettleSeconds = 1.0;

// Escapes a text so that it stays on one line of a message or dump: a"b followed by a line break
// comes out as "a\"b\n", with the break written as a backslash and an n. Other control characters,
// such as tabs, pass unchanged.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out + "\"";
}

// These names appear in failure messages and the debug log. The switch has no default, so a
// compiler that warns about unhandled enum values can point at a kind added without a name.
const char* NameOf(Command::Kind kind) {
    switch (kind) {
        case Command::Kind::Click:
            return "click";
        case Command::Kind::Type:
            return "type";
        case Command::Kind::Key:
            return "key";
        case Command::Kind::Wait:
            return "wait";
        case Command::Kind::WaitFor:
            return "wait-for";
        case Command::Kind::ExpectText:
            return "expect-text";
        case Command::Kind::ExpectVisible:
            return "expect-visible";
        case Command::Kind::ExpectHidden:
            return "expect-hidden";
        case Command::Kind::ExpectUncovered:
            return "expect-uncovered";
        case Command::Kind::Pause:
            return "pause";
        case Command::Kind::Sleep:
            return "sleep";
        case Command::Kind::Shot:
            return "shot";
        case Command::Kind::Dump:
            return "dump";
        case Command::Kind::Where:
            return "where";
        case Command::Kind::Quit:
            return "quit";
        case Command::Kind::PickImage:
            return "pick-image";
        case Command::Kind::StoreOutcome:
            return "store-outcome";
        case Command::Kind::Drag:
            return "drag";
        case Command::Kind::KeepNumber:
            return "keep-number";
        case Command::Kind::ExpectNumber:
            return "expect-number";
    }
    return "?";
}

}  // namespace

// The engine is held by reference and must outlive the driver, whose destructor still calls it.
// The hook is added last, once both streams have a target, because Step writes through them
// unchecked. Its lambda captures this, so the driver must stay at one address.
Driver::Driver(engine::Engine& engine, Script script, DriverOptions options)
    : engine_(engine), script_(std::move(script)), options_(std::move(options)) {
    if (!options_.out) options_.out = &std::cout;
    if (!options_.errors) options_.errors = &std::cerr;
    hook_ = engine_.AddHook(engine::FramePhase::Input, [this] { Step(); });
}

// Without this the engine would keep a callback into a destroyed driver.
Driver::~Driver() {
    engine_.RemoveHook(hook_);
}

// Pause and sleep wait on this value while the engine is paused, so it has to be a clock that does
// not stop with the game.
double Driver::Now() const {
    return engine_.clock().UnscaledTime();
}

void Driver::Step() {
    // The hook stays registered until the destructor runs, so Step can be called again after the
    // script has ended.
    if (done_) return;
    // A broken script never starts: every bad line was reported when it was parsed.
    if (!script_.Ok()) {
        for (const auto& e : script_.errors)
            *options_.errors << options_.scriptName << ":" << e.line << ": " << e.message << "\n";
        failed_ = true;
        failure_ = "the script has errors";
        done_ = true;
        engine_.Quit();
        return;
    }
    // Reached on the Step after the last command finished, or on the first Step of an empty
    // script. failed_ stays false, so ExitCode gives 0.
    if (index_ >= script_.commands.size()) {
        done_ = true;
        if (options_.quitWhenDone) engine_.Quit();
        return;
    }
    const Command& cmd = script_.commands[index_];
    switch (Run(cmd)) {
        case Progress::Waiting:
            return;
        case Progress::Next:
            ++index_;
            // Clearing started_ makes the next command set its own deadline when it first runs, in
            // the next Step. A waiting command leaves both index_ and started_ alone and so
            // resumes where it was.
            started_ = false;
            return;
        case Progress::Stop:
            done_ = true;
            return;
    }
}

// Returns Stop so that a command can end with a single return statement. The text joins script,
// line, command and message, as in "demo.txt:5: click Menu/Play: no such node". The engine is told
// to quit even when quitWhenDone is false.
Driver::Progress Driver::Fail(const Command& cmd, const std::string& message) {
    failed_ = true;
    failure_ = options_.scriptName + ":" + std::to_string(cmd.line) + ": " + NameOf(cmd.kind) + " " + message;
    // Printed here only: the log would say it a second time on the same console.
    *options_.errors << failure_ << std::endl;
    // The picture is taken before the quit, while the tree is still as the command left it. If it
    // cannot be written, only an extra line is printed; failure_ keeps the command's own message.
    if (options_.shotAtFailure && options_.screenshot) {
        const std::string file =
            (std::filesystem::path(options_.shotsDir) / ("failure-line" + std::to_string(cmd.line) + ".png"))
                .string();
        if (options_.screenshot(file)) {
            *options_.errors << "  the screen at the failure: " << file << std::endl;
        } else {
            *options_.errors << "  could not write the screen at the failure to " << file << std::endl;
        }
    }
    engine_.Quit();
    return Progress::Stop;
}

Driver::Progress Driver::Run(const Command& cmd) {
    using Kind = Command::Kind;
    const bool first = !started_;
    // The node is looked up afresh on each call, so a waiting command notices one created later
    // and no pointer is held across frames in which it could be destroyed. It is null both for an
    // empty path and for one that finds nothing.
    engine::Node* node = cmd.path.empty() ? nullptr : engine_.Find(cmd.path);
    if (first) {
        started_ = true;
        // Set for each command, though only the timed ones read it. A wait of 2.5 seconds begun at
        // 10 gives 12.5. Moving this out of the first-call branch would push the deadline ahead
        // each frame, and no wait of more than zero seconds would end.
        deadline_ = Now() + cmd.seconds;
        // What is typed into a password field stays off the log, as it stays off the screen.
        const auto* field = node ? node->GetComponent<ui::Input>() : nullptr;
        const bool secret = field && field->InputType() == ui::InputType::Password;
        engine::log::Debug("script line {}: {} {} {}", cmd.line, NameOf(cmd.kind), cmd.path,
                           secret ? std::string("(a password)") : cmd.text);
    }
    ui::InputSystem& input = ui::InputSystem::For(engine_);
    switch (cmd.kind) {
        case Kind::Click:
            if (!node) return Fail(cmd, cmd.path + ": no such node");
            if (!input.Click(*node))
                return Fail(cmd, cmd.path + ": not clickable (hidden, disabled or covered)");
            return Progress::Next;
        case Kind::Drag: {
            if (!node) return Fail(cmd, cmd.path + ": no such node");
            if (!IsVisible(*node)) return Fail(cmd, cmd.path + ": not shown, so it cannot be dragged");
            // Pressed at the centre, moved in two steps past the drag threshold, released at the end.
            const engine::Vec3 c = node->WorldPosition();
            // The start is copied before any event is sent, so a node that follows the pointer
            // does not shift the later points. With the centre at (20, 30), dx 100 and dy 0, the
            // moves go to (70, 30) and (120, 30), all within one Step.
            const engine::Vec2 from{c.x, c.y};
            const engine::Vec2 half{from.x + static_cast<float>(cmd.dx / 2),
                                    from.y + static_cast<float>(cmd.dy / 2)};
            const engine::Vec2 to{from.x + static_cast<float>(cmd.dx), from.y + static_cast<float>(cmd.dy)};
            input.PointerDown(from);
            input.PointerMove(half);
            input.PointerMove(to);
            input.PointerUp(to);
            return Progress::Next;
        }
        case Kind::Type:
            if (!node) return Fail(cmd, cmd.path + ": no such node");
            if (!input.Type(*node, cmd.text)) return Fail(cmd, cmd.path + ": not an input that takes text");
            return Progress::Next;
        case Kind::Key:
            input.KeyPressed(ui::Key::Back);
            return Progress::Next;
        case Kind::Wait:
            // The first call tests the deadline too, so a wait of 0 finishes in the Step that
            // starts it.
            return Now() >= deadline_ ? Progress::Next : Progress::Waiting;
        case Kind::WaitFor:
            // Visibility is tested before the deadline, so a node that appears in the very frame
            // the time runs out still passes, and a limit of 0 means visible now.
            if (node && IsVisible(*node)) return Progress::Next;
            if (Now() >= deadline_) {
                return Fail(cmd, cmd.path + ": expected it visible within " + std::to_string(cmd.seconds) +
                                     " s, it is " + (node ? "hidden" : "missing"));
            }
            return Progress::Waiting;
        case Kind::ExpectText: {
            if (!node)
                return Fail(cmd, cmd.path + ": expected text " + Quote(cmd.text) + ", there is no such node");
            std::string text;
            if (!ReadText(*node, text))
                return Fail(cmd, cmd.path + ": expected text " + Quote(cmd.text) + ", the node has no label");
            // The comparison is exact, including case, spaces and line breaks.
            if (text != cmd.text)
                return Fail(cmd, cmd.path + ": expected " + Quote(cmd.text) + ", found " + Quote(text));
            return Progress::Next;
        }
        // Both commands first need a number on the node; they differ only in storing it or
        // comparing it.
        case Kind::KeepNumber:
        case Kind::ExpectNumber: {
            std::string text;
            if (!node || !ReadText(*node, text))
                return Fail(cmd, cmd.path + ": expected a number, " +
                                     (node ? "the node has no label" : "there is no such node"));
            const auto shown = ParseShownNumber(text);
            if (!shown) return Fail(cmd, cmd.path + ": expected a number, found " + Quote(text));
            if (cmd.kind == Kind::KeepNumber) {
                // Keeping a number under a name already used replaces the old value. Numbers last
                // as long as the driver, so later commands can refer to them.
                numbers_[cmd.text] = *shown;
                return Progress::Next;
            }
            int64_t expected = 0;
            const auto terms = ParseSum(cmd.text).value_or(std::vector<SumTerm>{});  // checked when parsed
            for (const SumTerm& term : terms) {
                // A term with a name takes the kept value and ignores its literal. With gold kept
                // as 500, the terms gold and minus 120 give 0 + 500 - 120 = 380.
                int64_t value = term.literal;
                if (!term.name.empty()) {
                    const auto kept = numbers_.find(term.name);
                    if (kept == numbers_.end()) return Fail(cmd, "no number was kept as " + Quote(term.name));
                    value = kept->second;
                }
                expected += term.minus ? -value : value;
            }
            if (*shown != expected)
                return Fail(cmd, cmd.path + ": expected " + std::to_string(expected) + " (" + cmd.text +
                                     "), found " + Quote(text));
            return Progress::Next;
        }
        case Kind::ExpectVisible:
            if (!node || !IsVisible(*node))
                return Fail(cmd, cmd.path + ": expected visible, it is " + (node ? "hidden" : "missing"));
            return Progress::Next;
        case Kind::ExpectHidden:
            // A missing node counts as hidden, so this also passes once a node has been destroyed,
            // or when the path is mistyped.
            if (node && IsVisible(*node)) return Fail(cmd, cmd.path + ": expected hidden, it is visible");
            return Progress::Next;
        case Kind::ExpectUncovered: {
            if (!node || !IsVisible(*node))
                return Fail(cmd, cmd.path + ": expected uncovered, it is " + (node ? "hidden" : "missing"));
            // The message names only the last cover in the list, the one drawn on top.
            const auto covers = ui::NodesCovering(engine_, *node);
            if (!covers.empty())
                return Fail(
                    cmd, cmd.path + ": expected uncovered, " + covers.back()->Path() + " is drawn over it");
            return Progress::Next;
        }
        case Kind::Pause:
            // Pausing happens on the first call only; later calls just watch the deadline, and the
            // call that reaches it resumes the engine.
            if (first) engine_.SetPaused(true);
            if (Now() < deadline_) return Progress::Waiting;
            engine_.SetPaused(false);
            return Progress::Next;
        case Kind::Sleep:
            // In the background, the clock jumps over the time asleep at once; one more second passes
            // paused, so that work on other threads reads the jumped clock before the resume.
            if (first) {
                // Tested before pausing, so this failure does not leave the engine paused.
                if (!options_.skipTime) return Fail(cmd, "the clock of this run cannot jump");
                engine_.SetPaused(true);
                options_.skipTime(cmd.seconds);
                // Replaces the general deadline with one that includes the settling second: if
                // Now() reads 10 here, a sleep of 600 ends at 611.
                deadline_ = Now() + cmd.seconds + kSleepSettleSeconds;
            }
            if (Now() < deadline_) return Progress::Waiting;
            engine_.SetPaused(false);
            return Progress::Next;
        case Kind::Shot: {
            std::string name = cmd.text;
            // The extension is optional in the script: both "menu" and "menu.png" write menu.png.
            if (!name.ends_with(".png")) name += ".png";
            const std::string file = (std::filesystem::path(options_.shotsDir) / name).string();
            if (!options_.screenshot) return Fail(cmd, name + ": screenshots are not available in this run");
            // The picture is written before the layout check, so a shot that fails the check still
            // leaves its image to look at.
            if (!options_.screenshot(file)) return Fail(cmd, "could not write " + file);
            if (options_.layoutCheck) {
                // The name the accepted list is matched against: script "tests/demo.txt" and shot
                // "menu.png" give "demo/menu", without folders or extensions.
                const std::string shot = std::filesystem::path(options_.scriptName).stem().string() + "/" +
                                         std::filesystem::path(name).stem().string();
                std::string list;
                int count = 0;
                for (const LayoutFault& fault : CheckLayout(engine_)) {
                    if (options_.layoutCheck->Accepts(shot, fault)) continue;
                    list += "\n  " + Describe(fault);
                    ++count;
                }
                if (count > 0 && !options_.layoutRecord.empty()) {
                    // Opened for appending, so the faults of several shots gather in one file.
                    // Taking this branch is what lets the shot pass despite them.
                    std::ofstream record(options_.layoutRecord, std::ios::app);
                    for (const LayoutFault& fault : CheckLayout(engine_))
                        if (!options_.layoutCheck->Accepts(shot, fault))
                            record << shot << '\t' << Describe(fault) << '\n';
                } else if (count > 0) {
                    return Fail(cmd, fmt::format("{}: the layout check found {} fault{} (accept one in the "
                                                 "layout list only with its reason):{}",
                                                 shot, count, count == 1 ? "" : "s", list));
                }
            }
            return Progress::Next;
        }
        case Kind::Dump:
            // Lists visible labels in draw order, one a line. The result of ReadText can be
            // ignored because the label test above it guarantees a text; a node that also has an
            // input prints what the input shows.
            for (engine::Node* n : ui::NodesInDrawOrder(engine_)) {
                if (!n->GetComponent<ui::Label>() || !IsVisible(*n)) continue;
                std::string text;
                ReadText(*n, text);
                *options_.out << n->Path() << "\t" << Quote(text) << "\n";
            }
            options_.out->flush();
            return Progress::Next;
        case Kind::Where: {
            // For a driver outside the process (a window test's real mouse): where the node's centre is.
            if (!node || !IsVisible(*node))
                return Fail(cmd, cmd.path + ": expected visible, it is " + (node ? "hidden" : "missing"));
            // The line is tab-separated and flushed at once, so that a reader in another process
            // gets it while the run goes on.
            const engine::Vec3 centre = node->WorldPosition();
            *options_.out << "where\t" << cmd.path << "\t" << centre.x << "\t" << centre.y << std::endl;
            return Progress::Next;
        }
        case Kind::Quit:
            // Ends the run at this command whatever quitWhenDone says; commands after it do not
            // run, and the exit code stays 0.
            done_ = true;
            engine_.Quit();
            return Progress::Stop;
        case Kind::PickImage: {
            // What the player will choose when the game next opens the gallery; nothing named: he backs out.
            auto* picker = dynamic_cast<services::LocalPicturePicker*>(&services::Registry::Get().picker());
            // The cast gives null when the registry holds another kind of picker, and the command
            // then fails instead of being skipped silently.
            if (!picker) return Fail(cmd, "the picture picker of this run takes no file");
            picker->Choose(cmd.text);
            return Progress::Next;
        }
        case Kind::StoreOutcome: {
            // How the stand-in store answers the next purchases: complete, fail, cancel or pending.
            auto* store = dynamic_cast<services::LocalStore*>(&services::Registry::Get().store());
            if (!store) return Fail(cmd, "the store of this run is not the local stand-in");
            services::StoreOutcome outcome;
            // outcome has no value until the parse succeeds, so it may be used only after this
            // test.
            if (!services::ParseStoreOutcome(cmd.text, outcome))
                return Fail(cmd, "expected complete, fail, cancel or pending");
            store->SetOutcome(outcome);
            return Progress::Next;
        }
    }
    return Progress::Next;
}

}  // namespace automation
