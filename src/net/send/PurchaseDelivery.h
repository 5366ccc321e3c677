// Delivering store purchases to the game server: one at a time, oldest first, for the logged-in player
// only, and only once his session stands (after a login or a resumed session, never on a bare connection).
#pragma once

#include "core/app/PurchaseQueue.h"

namespace net {

// The application's package identity as the server knows it (a build setting).
const char* PackageName();

namespace purchases {
// The store charged a purchase: it is queued (sealed) before anything is sent.
void Purchased(core::PendingPurchase entry);
// The login answered 0, or the session was resumed: the queue may go.
void SessionStarted();
// A new connection: until its session stands nothing is sent, and what was sent is asked again.
void ConnectionStarted();
// The server's answer 5 to the purchase sent, with its return code.
void Answered(int returnCode);
// Sends the next entry when the session stands and none is with the server.
void SendNext();
}  // namespace purchases

}  // namespace net
