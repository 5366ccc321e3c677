// The mailbox: the received and sent boxes, reading, sending and deleting a mail, and the count of new
// mails that reading and deleting leave.
#include <map>
#include <set>

#include "devserver/panels/PanelFamilies.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using H = net::HanhDong;

// A box's answer: 1 the mail ids, 2 the titles, 3 the sender, 4 the receiver, 5 the time, 6 the texts.
// Box 0 is what the player received, box 1 what he sent (the mails sent in this run come first).
constexpr std::string_view kSample = R"json({"rules": [
  {"when": {"code": 80, "keys": {"1": {"u8": 1}}}, "send": [{"response": 80, "keys": {
    "1": {"str[]": []}, "2": {"str[]": []}, "3": {"str[]": []}, "4": {"str[]": []}, "5": {"str[]": []},
    "6": {"str[]": []}}}]},
  {"when": {"code": 80}, "send": [{"response": 80, "keys": {
    "1": {"str[]": ["m1", "m2"]},
    "2": {"str[]": ["Welcome to the hall", "Weekend tournament"]},
    "3": {"str[]": ["Admin", "Events"]},
    "4": {"str[]": ["$name", "$name"]},
    "5": {"str[]": ["30/12 09:00", "31/12 10:30"]},
    "6": {"str[]": ["Your first 50,000 gold are waiting in the gift code WELCOME.",
                    "Play any table this weekend and climb the rankings."]}}}]}
]}
)json";

constexpr uint8_t kSentBox = 1;
constexpr size_t kMaxTitle = 100;
constexpr size_t kMaxText = 1000;
// The send's answer: 1 sent, anything else refused.
constexpr int16_t kMailSent = 1;
constexpr int16_t kMailRefused = 2;

struct SentMail {
    std::string id, title, text;
};

class MailPanels final : public SampledFamily {
  public:
    explicit MailPanels(Panels& panels) : SampledFamily(panels, "mail", kSample) {}

    void Register(Panels& panels) override {
        panels.Add(static_cast<int32_t>(H::XemHopThu), [this](const PanelRequest& r) {
            Box(r);
            return true;
        });
        // Each arrival in the lobby sets its mail badge from the mails left new, not from a fixed sample.
        panels.Add(static_cast<int32_t>(H::VaoGame), [this](const PanelRequest& r) {
            if (r.p().GetByte(1, 0xff) == 0) TellNewMails(r);
            return false;
        });
        // A mail read is answered with the count of new mails left, which the lobby's badge shows.
        panels.Add(static_cast<int32_t>(H::DocThu), [this](const PanelRequest& r) {
            read_[r.player.uid].insert(r.p().GetString(1));
            TellNewMails(r);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::GuiThu), [this](const PanelRequest& r) {
            const std::string title = r.p().GetString(1), text = r.p().GetString(2);
            if (title.empty() || text.empty() || title.size() > kMaxTitle || text.size() > kMaxText) {
                panels_.Answer(r, kMailRefused, {});
                return true;
            }
            auto& sent = sent_[r.player.uid];
            sent.insert(sent.begin(), SentMail{"s" + std::to_string(++nextId_), title, text});
            engine::log::Info("devserver panels: user {} sent the mail \"{}\"", r.player.uid, title);
            panels_.Answer(r, kMailSent, {});
            return true;
        });
        panels.Add(static_cast<int32_t>(H::XoaThu), [this](const PanelRequest& r) {
            deleted_[r.player.uid].insert(r.p().GetString(1));
            panels_.Answer(r, 0, Params{{1, r.p().GetString(1)}});
            TellNewMails(r);
            return true;
        });
    }

  private:
    void Box(const PanelRequest& r) {
        auto messages = panels_.SampleMessages(*this, r);
        if (!messages) messages.emplace();
        ScriptedMessage* answer = &AnswerOrNew(*messages, r.code);
        Params& p = answer->params;
        std::vector<std::vector<std::string>> columns;
        for (uint8_t key = 1; key <= 6; ++key) columns.push_back(p.GetArray<std::string>(key));
        std::vector<std::vector<std::string>> kept(6);
        if (r.p().GetByte(1) == kSentBox) {
            for (const SentMail& m : sent_[r.player.uid]) {
                const std::string row[6] = {m.id, m.title, r.player.name, "Admin", "now", m.text};
                for (size_t c = 0; c < 6; ++c) kept[c].push_back(row[c]);
            }
        }
        const auto& gone = deleted_[r.player.uid];
        for (size_t i = 0; i < columns[0].size(); ++i) {
            if (gone.count(columns[0][i])) continue;
            for (size_t c = 0; c < 6; ++c) kept[c].push_back(i < columns[c].size() ? columns[c][i] : "");
        }
        for (uint8_t key = 1; key <= 6; ++key) p.Set(key, kept[key - 1]);
        panels_.Send(r, std::move(*messages));
    }

    // The received mails (box 0 of the sample) the player has neither read nor deleted (81).
    void TellNewMails(const PanelRequest& r) {
        const auto inbox = SampleAnswerOf(r, static_cast<int32_t>(H::XemHopThu));
        const auto& read = read_[r.player.uid];
        const auto& gone = deleted_[r.player.uid];
        int32_t count = 0;
        for (const std::string& id : inbox ? inbox->GetArray<std::string>(1) : std::vector<std::string>{})
            count += read.count(id) == 0 && gone.count(id) == 0 ? 1 : 0;
        panels_.Answer(r.client, static_cast<int32_t>(H::CoThuMoi), 0, Params{{1, count}});
    }

    std::map<int32_t, std::vector<SentMail>> sent_;
    std::map<int32_t, std::set<std::string>> read_;
    std::map<int32_t, std::set<std::string>> deleted_;
    int nextId_ = 0;
};

}  // namespace

std::unique_ptr<PanelFamily> MakeMailPanels(Panels& panels) {
    return std::make_unique<MailPanels>(panels);
}

}  // namespace devserver
