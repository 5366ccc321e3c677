// Where the game link hands what arrives: the incoming dispatch installs itself here.
#pragma once

#include "platform/link/PeerListener.h"

namespace net {

class GameDispatch {
  public:
    virtual ~GameDispatch() = default;
    virtual void parse(const linklib::EventData& event) = 0;
    virtual void parse(const linklib::OperationResponse& response) = 0;

    // Null until a dispatch installs itself; what arrives meanwhile is only logged.
    static GameDispatch* Current() { return current; }
    static void Install(GameDispatch* dispatch) { current = dispatch; }

  private:
    inline static GameDispatch* current = nullptr;
};

}  // namespace net
