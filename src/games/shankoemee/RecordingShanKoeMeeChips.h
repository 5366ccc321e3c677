// A ShanKoeMeeChips that writes each call as one line, for tests: "TaoChipBanker 3 900 (-395,65)".
#pragma once

#include <string>
#include <vector>

#include "games/shankoemee/ShanKoeMeeChips.h"

namespace shankoemee {

// Turns each overridden call into text through Add and appends it to `calls`, so a test can
// compare order and arguments without nodes or tweens. Nothing clears the list here: a test that
// wants only later calls empties `calls` itself.
class RecordingShanKoeMeeChips : public ShanKoeMeeChips {
  public:
    std::vector<std::string> calls;

    void TaoListChip(int seats) override { Add("TaoListChip " + std::to_string(seats)); }
    void LocMucChip(int64_t bet) override { Add("LocMucChip " + std::to_string(bet)); }
    void HienThiTienPot(int64_t amount, bool animate) override {
        Add("HienThiTienPot " + std::to_string(amount) + (animate ? " true" : " false"));
    }
    void ResetSoPot() override { Add("ResetSoPot"); }
    void TaoChipBanker(int seat, int64_t amount, engine::Vec3 at) override {
        Add("TaoChipBanker " + std::to_string(seat) + " " + std::to_string(amount) + " " + At(at));
    }
    void TaoChipPlayer(int seat, int64_t amount, engine::Vec3 from, engine::Vec3 to) override {
        Add("TaoChipPlayer " + std::to_string(seat) + " " + std::to_string(amount) + " " + At(from) + " " +
            At(to));
    }
    void TaoChipPhinh(int seat, int64_t amount) override { Add("TaoChipPhinh", seat, amount); }
    void TaoChipTraChipVePot(int fromSeat, int toSeat, int64_t amount) override {
        Add("TaoChipTraChipVePot", fromSeat, toSeat, amount);
    }
    void TraChipVePot(int playerSeat, int toSeat) override { Add("TraChipVePot", playerSeat, toSeat); }
    void TraChip(int fromSlot, int toSeat) override { Add("TraChip", fromSlot, toSeat); }
    void TaoLaiChipBanker(int seat, int64_t amount) override { Add("TaoLaiChipBanker", seat, amount); }
    void TraTienPotChoNguoiChoi(int seat, int64_t amount) override {
        Add("TraTienPotChoNguoiChoi", seat, amount);
    }
    void RemoveChipPhinh() override { Add("RemoveChipPhinh"); }
    void XoaChipCuaGhe(int seat) override { Add("XoaChipCuaGhe", seat); }
    void ClearBetChip(int seat) override { Add("ClearBetChip", seat); }
    void XoaChipCuoc() override { Add("XoaChipCuoc"); }
    void XoaChipPhinh() override { Add("XoaChipPhinh"); }
    void XoaTatCaChip() override { Add("XoaTatCaChip"); }
    // The position is left out of the line, so two calls that differ only in their target record
    // the same text; the same holds for TraChipNhaCai.
    void TraChipVeNhaCai(int seat, engine::Vec3 /*to*/) override { Add("TraChipVeNhaCai", seat); }
    void TraChipNhaCai(int seat, engine::Vec3 /*from*/) override { Add("TraChipNhaCai", seat); }

    // The calls that start with `prefix`.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> out;
        // A match counts only at the very start of the line. "TraChip" therefore also returns the
        // TraChipVePot and TraChipNhaCai lines; "TraChip " with its trailing space returns the
        // TraChip lines alone.
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

  private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
    // Appends each number after a space, so ("TraChip", 2, 5) becomes "TraChip 2 5". The last call
    // has no numbers left and picks the plain overload above, which ends the chain.
    template <class... Numbers>
    void Add(std::string line, Numbers... numbers) {
        ((line += " " + std::to_string(numbers)), ...);
        Add(std::move(line));
    }
    // The casts cut toward zero, so -395.7 reads -395, and z is not written.
    static std::string At(engine::Vec3 v) {
        return "(" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) +
               ")";
    }
};

}  // namespace shankoemee
