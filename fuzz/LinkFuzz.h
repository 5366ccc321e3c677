// The link's fuzz entries: the frame decoder over a split stream and the message mapping over one body;
// a client peer's state machine over a hostile session.
#pragma once

#include <cstddef>
#include <cstdint>

namespace link_fuzz {

// Aborts on any fault the sanitizers do not catch themselves (a decoded message that does not encode back
// to the same bytes). Always returns 0.
int Run(const uint8_t* data, size_t size);

// Drives a client peer through a loopback session up to encryption, then feeds it the frames `data`
// describes (plain, sealed with the session key and the counts due, raw bytes, clock steps and
// acknowledgement calls). Aborts when the listener hears anything but known statuses, events and
// responses, or anything after the status that ended the link. Always returns 0.
int RunPeer(const uint8_t* data, size_t size);

}  // namespace link_fuzz
