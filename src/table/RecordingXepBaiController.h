// An arranging controller that only records the exchanges it is told of, for tests of the cards.
#pragma once

#include <utility>
#include <vector>

#include "table/XepBaiController.h"

namespace table {

class RecordingXepBaiController : public XepBaiController {
  public:
    void ChangeCards(CardDragDrop* a, CardDragDrop* b) override { calls.emplace_back(a, b); }

    std::vector<std::pair<CardDragDrop*, CardDragDrop*>> calls;
};

}  // namespace table
